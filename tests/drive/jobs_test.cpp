#include "drive/command.h"

namespace {

char* volatile lostBlock;

}  // namespace

// Each job ends by _exit, out of sight of the leak checker's report at exit, so the jobs look for leaks themselves.
TEST(DriveJobs, AJobThatLosesABlockFails) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the sanitize preset checks for leaks";
#endif
    Json figures = SumFigures(RunJobs("jobs", 2, 1, [](int index) {
        if (index == 1) {
            lostBlock = new char[40];
            lostBlock = nullptr;
        }
        return Json::Object();
    }));
    EXPECT_EQ(figures["errors"].AsInt(), 1);
}
