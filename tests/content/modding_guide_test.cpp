// The modding guide tells of the keys exactly what the loader holds a module to.

#include <gtest/gtest.h>

#include <regex>
#include <set>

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

/// The further keys of relics and cards, row by row: each is a rule of its file, and the required ones of a squad are
/// those that its rules need.
TEST(ModdingGuide, TheFurtherKeysOfRelicsAndCardsAreRulesOfTheirFiles) {
    const std::pair<const char*, std::string KM_SO_Module::*> rows[] = {
        {"| `relic_data.json` |", &KM_SO_Module::relic_data_Asset},
        {"| every card |", &KM_SO_Module::utility_data_Asset},
        {"| `spell_data.json` |", &KM_SO_Module::spell_data_Asset},
        {"| `squad_data.json`, under", &KM_SO_Module::squad_data_Asset},
        {"| required of a squad |", &KM_SO_Module::squad_data_Asset},
        {"| of a ranged squad |", &KM_SO_Module::squad_data_Asset}};
    const std::string guide = Guide();
    for (const auto& [row, file] : rows) {
        const size_t at = guide.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        std::string keys = guide.substr(at, guide.find('\n', at) - at);
        keys = keys.substr(keys.find(" | ") + 3);
        // What stands in brackets tells of values, not keys.
        keys = std::regex_replace(keys, std::regex(R"(\([^)]*\))"), "");
        std::set<std::string> named;
        const std::regex key("`([a-z_]+)`");
        for (auto match = std::sregex_iterator(keys.begin(), keys.end(), key); match != std::sregex_iterator();
             ++match) {
            EXPECT_TRUE(KeyRuleOf(file, "", (*match)[1].str())) << row << " " << (*match)[1].str();
            named.insert((*match)[1].str());
        }
        EXPECT_GT(named.size(), 2u) << row;
        if (std::string_view(row) != "| required of a squad |") continue;
        std::set<std::string> required;
        for (const KeyRule& rule : RulesOf(file).objects.front().keys) {
            if (rule.isRequired && std::string_view(rule.key) != "pool_type") required.insert(rule.key);
        }
        EXPECT_EQ(named, required);
    }
}

}  // namespace
