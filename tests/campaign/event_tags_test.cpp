/*
 * Exercises the text tags that campaign events use for commands and requirements: how they are
 * parsed, worded, changed by stat modifiers, checked against the run and joined into the text of a
 * choice. The fixture prepares a run with 100 souls, and the requirement tests lean on that
 * number. Most checks go through the tag manager of the shared data instance, so modifiers and
 * modes set on it last until they are set back.
 */
#include "battle/flow/practice_battle.h"
#include "campaign/events/command_tag.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_tag_list.h"
#include "campaign/events/event_tag_manager.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "support/game_test.h"

class EventTags : public GameTest {
protected:
    // The souls are written last, onto the run that the practice battle has prepared.
    void SetUp() override {
        GameTest::SetUp();
        PracticeBattle{}.Prepare();
        KM_SaveDataContainer::Run().souls = 100;
    }
    static ScripableDataSaver& Data() { return *ScripableDataSaver::Instance(); }
    static KM_EventTagManager& Tags() { return *Data().eventTagManager; }
    static std::string Describe(const std::string& tag) { return Tags().GetCommandTagDesc(tag, "", false, 1); }
};

TEST_F(EventTags, AreDescribedWithTheirAmountsOrAsErrors) {
    // There are three kinds of answer: a text, "error" for a known command with unusable
    // arguments, and an empty string for a tag that is not recognised. Amounts keep their written
    // form behind the added plus, hence "+05" and "++7", while a negative one gets no plus. Case
    // is ignored in "souls" and "FLAT" but not in "get".
    const std::pair<const char*, const char*> cases[] = {{"GET_Souls_Flat_50", "+50 souls"},
                                                         {"GETFORCED_souls_FLAT_50", "+50 souls"},
                                                         {"GET_Souls_RandomRatio_-25_50", "-25 to +50 souls"},
                                                         {"GET_Health_Flat_-10", "-10 health"},
                                                         {"GET_MaxHealth_RandomFlat_05_+7", "+05 to ++7 max health"},
                                                         {"GET_Squad_RandomShown", "Gain RANDOMSQUAD_SHOWN"},
                                                         {"GET_Squad_Draft_x", "Choose a squad"},
                                                         {"GET_Squad_Random_Tier", "error"},
                                                         {"GET_Souls_Flat_many", "error"},
                                                         {"GET_Souls_RandomFlat_1", "error"},
                                                         {"GET_Spell_Preset_nothing", "error"},
                                                         {"GET_Relic_RandomShown_x", "error"},
                                                         {"GET_Squad_Bogus", ""},
                                                         {"GET_Spell_draft", ""},
                                                         {"GET_Spell_Random_x", ""},
                                                         {"get_Souls_Flat_1", ""},
                                                         {"", ""}};
    for (const auto& [tag, text] : cases) EXPECT_EQ(Describe(tag), text) << tag;
}

TEST_F(EventTags, EveryOfferedCommandParsesAndHasAText) {
    for (const std::string& name : KM_EventTagList::commandList) {
        // Listed commands are patterns, so X and Y are filled with 1 and 2 before parsing. The
        // parsed tag must still carry the pattern as its name, since the translation is looked up
        // by that.
        const CommandTag tag = CommandTag::Parse(ReplaceAll(ReplaceAll(name, "_X", "_1"), "_Y", "_2"));
        EXPECT_EQ(tag.status, CommandTag::Status::Valid) << name;
        EXPECT_EQ(tag.name, name);
        EXPECT_TRUE(KM_Localizer::GetEventTagTranslation_Term(name)) << name;
    }
}

TEST_F(EventTags, ModifiersChangeShownGainsButNotCosts) {
    // The modifier is added rather than multiplied: 50 + 10 gives 60, in the colour for a raised
    // gain.
    Data().PlayerStatsMod->SetSoulGainIncreaseMod(10);
    EXPECT_EQ(Describe("GET_Souls_Flat_50"), "+<color=#6FCF7A>60</color> souls");
    // 50 - 60 would be -10, but a gain stops at 0 and then loses its plus sign.
    Data().PlayerStatsMod->SetSoulGainIncreaseMod(-60);
    EXPECT_EQ(Describe("GET_Souls_Flat_50"), "<color=#E0524D>0</color> souls");
    // Cleared first, so that the next zero comes from the ban on gaining souls alone.
    Data().PlayerStatsMod->SetSoulGainIncreaseMod(0);
    Data().EnemyStatsMod->SetCanGainSoul(false);
    EXPECT_EQ(Describe("GET_Souls_Flat_50"), "<color=#E0524D>0</color> souls");
    EXPECT_EQ(Describe("GET_Souls_Flat_-50"), "-50 souls");
}

TEST_F(EventTags, RequirementsFollowTheRunAndAnOwnedRelicIsShownAsTheFiller) {
    // More includes the number itself, as 100 souls pass More_100. A tag without its amount does
    // not block.
    EXPECT_TRUE(Tags().CheckRequirementTag({"HAVE_Souls_More_100", "HAVE_Luck_More_3", "HAVE_Souls_Less"}));
    // One failing tag is enough to refuse the list. Less is strict, so 100 souls fail Less_100.
    EXPECT_FALSE(Tags().CheckRequirementTag({"HAVE_Souls_More_1", "HAVE_Souls_Less_100"}));
    EXPECT_FALSE(Tags().CheckRequirementTag({"HAVE_Relic_Preset_RelicID_001"}));

    KM_SaveDataContainer::Run().AddRelic(Tags().GetCommandRelicResult("GET_Relic_Preset_RelicID_001", 0));
    EXPECT_TRUE(Tags().CheckRequirementTag({"HAVE_Relic_Preset_RelicID_001"}));
    // The same command that gave the relic now yields the filler, because the run owns it.
    EXPECT_EQ(Tags().GetCommandRelicResult("GET_Relic_Preset_RelicID_001", 0), Data().relicDatabase->fillerRelic);
}

TEST_F(EventTags, AChoiceListsItsOutcomesWithTheirOdds) {
    const auto loot = std::make_shared<KM_Event>(), ambush = std::make_shared<KM_Event>();
    loot->event_id = "loot";
    loot->eventCommands = {"GET_Souls_Flat_50"};
    ambush->event_id = "ambush";
    // A passage with a battle is shown as "Battle" in place of a list of commands.
    ambush->battle.emplace();
    for (const auto& passage : {loot, ambush}) EvenDataManager::Instance()->AddEventPassage(passage);

    KM_Event::EventChoice choice;
    choice.requirementTags = {"HAVE_Souls_More_5"};
    const auto text = [&] { return Tags().GetChoiceContent("[REQUIRE] [COMMAND]", choice, 0, 0, "").choiceTextString; };
    // The weights add up to 4, so loot gets 1/4 = 25% and ambush 3/4 = 75%.
    choice.targetEvents = {{"loot", 1}, {"ambush", 3}};
    EXPECT_EQ(
        text(),
        "<color=red>[Needs 5 souls.]</color> <color=orange>[25%: +50 souls][75%: <color=red>Battle</color>]</color>");
    // A negative weight is none, in the odds as in the draw.
    const std::string odds = text();
    // Added in as it stands, the -1 would bring the total down to 3 and the shares to 33% and
    // 100%.
    choice.targetEvents = {{"loot", 1}, {"ambush", 3}, {"loot", -1}};
    EXPECT_EQ(text(), odds);
    // With no weight at all the percentages go away, and an id that names no passage adds nothing
    // to the text.
    choice.targetEvents = {{"loot", 0}, {"missing", 0}};
    EXPECT_TRUE(text().ends_with("<color=orange>[+50 souls]</color>"));
}

TEST_F(EventTags, APresetThatNamesNothingIsNotOfferedInARunButShowsAsAnErrorInTheEditor) {
    const auto gift = std::make_shared<KM_Event>();
    gift->event_id = "gift";
    gift->eventCommands = {"GET_Spell_Preset_nothing", "GET_Souls_Flat_50"};
    EvenDataManager::Instance()->AddEventPassage(gift);
    KM_Event::EventChoice choice;
    choice.targetEvents = {{"gift", 1}};
    const auto text = [&] { return Tags().GetChoiceContent("[COMMAND]", choice, 0, 0, "").choiceTextString; };
    // In a run the bad preset is dropped without leaving empty brackets, and the command after it
    // still shows.
    EXPECT_EQ(text(), "<color=orange>[+50 souls]</color>");
    Tags().Init(true);
    EXPECT_EQ(text(), "<color=orange>[error][+50 souls]</color>");
    // Switches editor mode off again, as the manager hangs on a shared instance.
    Tags().Init(false);
}
