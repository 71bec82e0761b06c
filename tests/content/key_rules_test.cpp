// The rule of one key, as the editors ask for it: the same words as the log, and nothing for a good value.

#include <gtest/gtest.h>

#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_rules.h"
#include "content/modules/module.h"
#include "engine/data/templates.h"
#include "support/game_test.h"

namespace {

// One value put to one rule, and the line the editor must get back. file picks the kind of JSON
// file by the module's member that holds it.
struct Case {
    std::string KM_SO_Module::*file;
    // place is the path from the entry to the object that holds key, empty for the entry itself.
    // value is JSON text, so "0" in quotes is a text and 5 is a number. An empty problem means
    // that the value is accepted.
    const char *place, *key, *value, *problem;
};

// A list in a place may carry an index or empty brackets; the line repeats the place as given, as
// in "choice[2].target_events[1].chance".
const Case kCases[] = {
    {&KM_SO_Module::event_content_Asset, "choice[2].target_events[1]", "chance", R"("often")",
     R"("choice[2].target_events[1].chance" is "often", not a whole number: the game uses 0)"},
    {&KM_SO_Module::event_content_Asset, "choice[].target_events[]", "chance", "3", ""},
    {&KM_SO_Module::squad_data_Asset, "", "unit_count", R"("0")",
     R"("unit_count" is "0", less than 1: the game uses 1)"},
    {&KM_SO_Module::squad_data_Asset, "", "head", R"("../x")",
     R"("head" is "../x", a path, not an id: the game finds nothing by it)"},
    {&KM_SO_Module::relic_data_Asset, "", "name", "5", R"("name" is 5, not a text: the game reads it as "5")"},
    {&KM_SO_Module::relic_data_Asset, "", "naem", R"("x")",
     R"("naem" is not a key of a relic, and is left out (did you mean "name"?))"},
    {&KM_SO_Module::spell_data_Asset, "", "upgrade_to", R"(["fire"])",
     R"("upgrade_to" names the spell card itself, so the game leaves it out)"},
    {&KM_SO_Module::scenarioAsset, "sector_data[1]", "biome", "null", ""},  // The reader names a sector without biomes.
    {&KM_SO_Module::scenarioAsset, "enemy_relic[1]", "sector", "null",
     R"("enemy_relic[1].sector" is null, not a whole number: the game uses 0)"},
    {&KM_SO_Module::dialogAsset, "", "de", "[]",
     R"("de" is a list, not a single value: the game reads it as left out)"},
    {&KM_SO_Module::utility_data_Asset, "", "discard_behavior", R"("EXHAUST")", ""},
};

TEST(KeyRules, AValueIsNamedInTheWordsOfTheLoad) {
    for (const Case& c : kCases) {
        // The last argument is the id of the entry asked about: upgrade_to holding "fire" is thus
        // a card that names itself.
        EXPECT_EQ(KeyValueProblem(c.file, c.place, c.key, *Json::Parse(c.value), "fire"), c.problem) << c.key;
    }
    // Checked first, because the next line dereferences the result; a key without a rule, such as
    // "nothing", gives none.
    ASSERT_TRUE(KeyRuleOf(&KM_SO_Module::event_content_Asset, "choice[3]", "dialog"));
    EXPECT_EQ(KeyRuleOf(&KM_SO_Module::event_content_Asset, "choice[3]", "dialog")->shape,
              KeyRule::Shape::TextReference);
    EXPECT_FALSE(KeyRuleOf(&KM_SO_Module::event_content_Asset, "choice[3]", "nothing"));
}

// These tests need the game's content around them, since the ids are looked up in it and not just
// checked for their form.
class KeyLookups : public GameTest {};

TEST_F(KeyLookups, AnEditorIsToldWhatTheLoadWouldSayOfAnId) {
    const Ref<KM_EventModManager> loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    auto* module = Assets::Create<KM_SO_Module>("Marrow Fair");
    module->modName = "Marrow Fair";
    const Json entry = *Json::Parse(R"({"pool_type": "EVENT", "ability": ["nothing"], "image_id": "Book_2"})");
    const auto problem = [&](const char* key) {
        // The value goes in along with the whole entry, since the answer may hang on the entry's
        // other keys; "jugglers" is the entry's id.
        return loader->jsonManager->ValueProblem(*module, &KM_SO_Module::squad_data_Asset, "", key, entry[key], entry,
                                                 "jugglers");
    };
    EXPECT_EQ(problem("ability"), R"("ability" names no ability "nothing")");
    EXPECT_EQ(problem("image_id"), R"("image_id" names no card icon "Book_2": it is a relic icon)");
    EXPECT_EQ(problem("pool_type"), "");
}

TEST_F(KeyLookups, AnEditorIsToldWhatTheOtherKeysOfTheEntrySayOfAValue) {
    const Ref<KM_EventModManager> loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    auto* module = Assets::Create<KM_SO_Module>("Marrow Fair");
    module->modName = "Marrow Fair";
    const auto problem = [&](std::string KM_SO_Module::*file, const char* key, const char* text) {
        // Parsed afresh for each question, because these answers come from the keys that stand
        // beside the one asked about.
        const Json entry = *Json::Parse(text);
        return loader->jsonManager->ValueProblem(*module, file, "", key, entry[key], entry, "jugglers");
    };
    const auto squad = &KM_SO_Module::squad_data_Asset;
    // Either end of a range names the pair, as the least that stands above the most.
    EXPECT_EQ(problem(squad, "damage_max", R"({"damage_min":"30","damage_max":"10"})"),
              R"("damage_min" is 30, more than "damage_max" (10): the game reads the two as the range from 10 to 30)");
    // Equal ends are a proper range: 10 is not more than 10.
    EXPECT_EQ(problem(squad, "damage_max", R"({"damage_min":"10","damage_max":"10"})"), "");
    EXPECT_EQ(problem(squad, "projectile_speed", R"({"attack_type":"MELEE","projectile_speed":"9"})"),
              R"("projectile_speed" is read only when "attack_type" is RANGED, and it is MELEE, so it does nothing)");
    EXPECT_EQ(problem(squad, "projectile_speed", R"({"attack_type":"RANGED","projectile_speed":"9"})"), "");
    // The question is about "shop", but the line names "battle", the key that loses.
    EXPECT_EQ(problem(&KM_SO_Module::event_content_Asset, "shop", R"({"battle":{},"shop":{}})"),
              R"("battle" is not read, as a passage that has "shop" opens that in its place)");
}

}  // namespace
