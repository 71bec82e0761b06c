/*
 * Submits addresses on the closing screen of the show build and reads back the file that collects
 * them.
 */
#include "core/shell/scene_names.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

class ShowBuild : public GameTest {
protected:
    // Set in the constructor, which the test framework runs before SetUp.
    ShowBuild() { options.scene = KM_SceneNames::ENDEXPOSCENE; }
};

TEST_F(ShowBuild, EachVisitorsAddressIsKeptOnItsOwnLineAndLeavesTheField) {
    for (const char* address : {"one@example.org", "two@example.org"}) {
        Hands().Fill("EndExpoUI/Email", address);
        Hands().Tap("EndExpoUI/Submit");
        EXPECT_EQ(Player::Find("EndExpoUI/Email")->GetComponent<TextField>()->Text(), "");
    }
    // The field is empty by now, so this submit must not add a line to the file.
    Hands().Tap("EndExpoUI/Submit");
    EXPECT_EQ(Files::Read(Files::DataFolder() + "/Email/email.txt"), "one@example.org\ntwo@example.org\n");
}

}  // namespace
