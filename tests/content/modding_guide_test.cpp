// The modding guide tells of the keys exactly what the loader holds a module to.

#include <gtest/gtest.h>

#include <regex>

#include "content/loading/module_rules.h"
#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"

namespace {

constexpr std::string_view kBegin =
    "<!-- The tables below are made from the loader's rules; change those, not these. -->\n";
constexpr std::string_view kEnd = "<!-- End of the tables made from the loader's rules. -->";

/// Tests run in the folder of the sources.
std::string Guide() {
    return Files::Read("docs/modding.md").value_or("");
}

TEST(ModdingGuide, ItsKeyTablesAreTheLoadersRules) {
    const std::string guide = Guide();
    const size_t begin = guide.find(kBegin);
    const size_t end = guide.find(kEnd);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string written = guide.substr(begin + kBegin.size(), end - begin - kBegin.size());
    // On a change of the rules, this prints the tables to put in the guide.
    EXPECT_EQ(written, KeyTables() + "\n") << KeyTables();
}

/// Keys that the guide's own tables name in their first column, for the kind of file of the heading above them.
TEST(ModdingGuide, EveryKeyThatItsOtherTablesNameIsARuleOfThatFile) {
    const std::string guide = Guide();
    const std::string prose = guide.substr(0, guide.find(kBegin));
    const std::map<std::string, std::string KM_SO_Module::*> headings = {
        {"## event_content.json and event_title.json", &KM_SO_Module::event_content_Asset},
        {"## scenario_base.json", &KM_SO_Module::scenarioAsset}};
    int named = 0;
    for (const auto& [heading, file] : headings) {
        const size_t at = prose.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        const std::string section = prose.substr(at, prose.find("\n## ", at + 1) - at);
        for (const std::string& line : Split(section, '\n')) {
            if (!line.starts_with("| `")) continue;
            const std::string first = line.substr(2, line.find(" |", 2) - 2);
            const std::regex key("`([a-zA-Z_]+)`");
            for (auto match = std::sregex_iterator(first.begin(), first.end(), key); match != std::sregex_iterator();
                 ++match) {
                EXPECT_TRUE(KeyRuleOf(file, "", (*match)[1].str()) ||
                            KeyRuleOf(file, "sector_data[]", (*match)[1].str()))
                    << heading << ": " << (*match)[1].str();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 10);
}

}  // namespace
