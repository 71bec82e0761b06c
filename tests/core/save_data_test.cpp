/*
 * Checks what a run and a profile keep: how they change in play, how they are written and read
 * back, and which stored records are refused. Most cases work through the shared data holder,
 * since the managers look up the current run, the databases and the modifiers there or in
 * KM_SaveDataContainer rather than taking them as arguments. Restart drops the state held in
 * memory, so what is read after it has come from storage. Cards are owned under unique IDs handed
 * out in order, apart from their card IDs, so two copies of one card stay distinct.
 */
#include <climits>

#include "campaign/nodes/node_data.h"
#include "campaign/scenarios/game_mode.h"
#include "cards/data/deck_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/initiate_game_data_manager.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/data/serializer.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_skin_database.h"
#include "support/game_test.h"

namespace {

using Saves = KM_SaveDataManager;
using Ids = std::vector<std::string>;

class SaveData : public GameTest {
protected:
    static KM_SenceScripableDataSaver& Shared() { return *KM_SenceScripableDataSaver::Instance(); }

    template <class Card>
    static Card* MakeCard(const std::string& id) {
        Card* card = Assets::Create<Card>(id);
        card->SetCardID(id);
        return card;
    }

    // The commander goes into the shared database under its id, where later lookups find it. Its
    // health of 500 and hand of 5 are the base values for the sums in the tests.
    static KM_SO_CommanderData* AddCommander(const std::string& id) {
        auto* commander = Assets::Create<KM_SO_CommanderData>(id);
        commander->commanderID = id;
        commander->m_StartingHealth = 500;
        commander->m_CardHandSize = 5;
        Shared().commanderDatabase->m_CommanderDataList.push_back(commander);
        return commander;
    }

    // Installs a blank run as the current one and returns that same run, so changes made through
    // the reference are seen by everything that reads the container.
    static KM_GameData& StartEmptyRun() {
        KM_SaveDataContainer::Instance()->AssignGameData(std::make_shared<KM_GameData>());
        return KM_SaveDataContainer::Run();
    }
};

// A save is accepted when its version is at least the stable one. Parts compare as numbers, so
// 1.10.0 is above 1.2.0, and a missing part ranks below a zero. An empty string on either side
// lets the save through, while text, a lone number or a part too large for an int refuses it.
TEST(SaveVersions, CompareNumberByNumber) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.10.0", false}, {"1.10.0", "1.2.0", true}, {"1.0", "1.0.0", false}, {"1.1", "1.1", true},
        {"", "9.9", true},          {"1.0", "", true},         {"beta", "1.0", false},  {"9.99999999999", "1.0", false},
        {"9", "1.0", false}};
    for (const auto& [saved, stable, accepted] : cases)
        EXPECT_EQ(Saves::CompareVersion(saved, stable), accepted) << saved << " " << stable;
}

TEST_F(SaveData, AnUpgradeKeepsItsPlaceAndSeedButGetsANewId) {
    KM_GameData run;
    // The amount is read before each card is added, so the seeds are 10, 11 and 12 and the unique
    // IDs "0", "1" and "2".
    for (const char* id : {"a", "b", "a"}) run.AddSquad(MakeCard<KM_SO_SquadData>(id), 10 + run.GetDeckCardAmount());
    run.UpgradeSquad("1", MakeCard<KM_SO_SquadData>("b+"));
    EXPECT_EQ(run.GetAllOwnedSquadId(), (Ids{"a", "b+", "a"}));
    EXPECT_FALSE(run.GetSaveDataByUniqueID("1"));
    // The replacement takes the next free ID, "3", but inherits seed 11 from the card it replaced.
    EXPECT_EQ(run.GetSaveDataByUniqueID("3")->m_RandomSeed, 11);

    // Discarding by card ID removes a single copy, here the later one: the first "a" keeps its
    // place.
    run.DiscardCardByID("a");
    EXPECT_EQ(run.GetAllOwnedSquadId(), (Ids{"a", "b+"}));
}

TEST_F(SaveData, HealthIsStoredWithoutItsModifiers) {
    KM_GameData& run = StartEmptyRun();
    run.health = run.maxHealth = 500;
    Shared().m_PlayerGlobalStatsMod->SetPortalMaxHealthMod(100);
    // The stored maximum goes from 500 to 600, and the modifier of 100 is added only on reading,
    // giving 700. Health is held to that full maximum: 999 more stops at 700, and the loss of 50
    // leaves 650.
    run.AddMaxHealth(100);
    EXPECT_EQ(run.MaxHealth(), 700);
    EXPECT_EQ(run.maxHealth, 600);
    run.AddHealth(999);
    run.AddHealth(-50);
    EXPECT_EQ(run.Health(), 650);
}

TEST_F(SaveData, OnlyTheEndlessModeChoosesItsNextSector) {
    KM_GameData run;
    // Four calls leave two entries in the list. The separate count still reads 4 after the change
    // of sector has emptied the list.
    for (const int row : {0, 2, 2, 1}) run.AddPassedNode(Vec2(0, row));
    EXPECT_EQ(run.passedNodes.size(), 2u);
    // Outside the endless mode the argument is ignored and the index moves on to 2; in the endless
    // mode the same call goes to 5.
    run.ChangeSector(5);
    EXPECT_EQ(run.currentSectorDataIndex, 2);
    EXPECT_TRUE(run.passedNodes.empty());
    EXPECT_EQ(run.passedNodesCount, 4);
    run.gameMode = KM_GameMode::ENDLESS;
    run.ChangeSector(5);
    EXPECT_EQ(run.currentSectorDataIndex, 5);
}

TEST_F(SaveData, ARunComesBackWholeAfterARestart) {
    auto run = std::make_shared<KM_GameData>();
    // The name has to match the index 1 used below for loading and deleting.
    run->saveDataName = "saveData_1";
    // An empty node list is left out of the record altogether, and a last position with y = -1
    // stands for a run that has entered no node yet.
    EXPECT_FALSE(ToJson(*run).Has("currentNodeDataList"));
    EXPECT_EQ(ToJson(*run)["lastNodePosition"]["y"].AsInt(), -1);
    auto node = std::make_shared<KM_NodeData>();
    node->m_NodeXIndex = 2;
    node->m_NodeYIndex = 1;
    // The node is the first entry of the second row although its own x index is 2. The position
    // (2, 1) set below must lead to it, after loading as well.
    run->currentNodeDataList = {{}, {{node}}};
    run->mapWidth = 3;
    EXPECT_FALSE(run->GetCurrentNodeData());
    run->SetLastNodePosition(2, 1);
    run->AddSpell(MakeCard<KM_SO_SpellData>("bolt"), 77);
    Saves::SaveGameData(run);

    Restart();
    const auto loaded = Saves::LoadGameData(1, false, options.version);
    // Comparing the written form covers all stored fields at once, so a field that is written but
    // not read back shows up here.
    EXPECT_EQ(ToJson(*loaded).Dump(), ToJson(*run).Dump());
    EXPECT_EQ(loaded->GetCurrentNodeData()->m_NodeXIndex, 2);
    Saves::DeleteGameDataByIndex(1);
    // The second restart proves that the record is gone from storage and not just from memory.
    Restart();
    EXPECT_FALSE(Saves::LoadGameData(1, false, ""));
}

TEST_F(SaveData, OldRecordsLoadAndDamagedOnesDoNot) {
    GameData::Storage::Set(
        "GlobalData",
        R"({ "versionNumber": "0.9", "m_CommanderSaveData": [ { "_commanderID": "x", "_commmanderEXP": 12 } ] })");
    EXPECT_EQ(Saves::LoadGlobalData(false, options.version)->GetCommanderEXP("x"), 12);
    // A profile takes on the running version once loaded, whereas a run, as checked below, keeps
    // the version it was saved with.
    EXPECT_EQ(Saves::LoadGlobalData(false, "")->versionNumber, options.version);

    GameData::Storage::Set("saveData_1", R"({ "versionNumber": "0.9" })");
    EXPECT_EQ(Saves::LoadGameData(1, false, options.version)->versionNumber, "0.9");
    // An object without fields, a list in place of an object and a text cut short each give a null
    // run, not an exception or a half-filled record.
    for (const char* damaged : {"{}", "[1]", "{ \"versionNumber\""}) {
        GameData::Storage::Set("saveData_1", damaged);
        EXPECT_FALSE(Saves::LoadGameData(1, false, "")) << damaged;
    }
}

TEST(Profile, ACommandersExperienceStopsAtItsLimitAndNeverReadsNegative) {
    KM_GlobalData profile;
    profile.m_CommanderSaveData = {{"veteran", INT_MAX - 5}, {"beaten", -20}};
    // The plain sum would pass INT_MAX and wrap to a negative number, so the addition stops at the
    // limit. The negative record is set to 0 in the profile itself, not merely shown as 0.
    profile.AddCommanderEXP("veteran", 999999);
    EXPECT_EQ(profile.GetCommanderEXP("veteran"), INT_MAX);
    EXPECT_EQ(profile.GetCommanderEXP("beaten"), 0);
    EXPECT_EQ(profile.m_CommanderSaveData[1]._commmanderEXP, 0);
}

TEST_F(SaveData, DestroyedCardsLeaveTheDeck) {
    KM_GameData& run = StartEmptyRun();
    for (const char* id : {"a", "a", "a", "b"}) run.AddSpell(MakeCard<KM_SO_SpellData>(id), 0);
    KM_BattlePersistents& battle = Shared().persistents->battlePersistents();
    battle.battleDataID = "ambush";
    // Each entry stands for one lost copy: two entries take two of the three "a" cards and leave
    // one.
    battle.m_DestroyedCardList = {"a", "a"};
    battle.RemoveDestroyedCardsFromSaveData();
    battle.Reset();
    EXPECT_EQ(run.GetAllOwnedSpellId(), (Ids{"a", "b"}));
    // Reset keeps the battle's id, which is thus still readable after the losses are settled.
    EXPECT_EQ(battle.battleDataID, "ambush");
}

TEST_F(SaveData, TheManaCapRoundsHalvesToEvenWithinItsLimits) {
    // The cap is base * (1 + share): 2 * 1.25 = 2.5 goes to 2 and 6 * 1.25 = 7.5 to 8, each to the
    // even neighbour. 10 * -1 is raised to 0, and 20000 is lowered to 10000.
    const std::tuple<int, float, int> cases[] = {{2, 0.25f, 2}, {6, 0.25f, 8}, {10, -2, 0}, {20000, 0, 10000}};
    for (const auto& [base, share, cap] : cases) {
        Shared().gameParameters->m_MaxMana = base;
        Shared().m_EnemyGlobalStatsMod->SetMaxManaMultiplyMod(share);
        EXPECT_EQ(Shared().gameParameters->MAX_MANA(), cap);
    }
}

TEST_F(SaveData, TheRunSeedAloneDecidesTheCardSeeds) {
    AddCommander("tester");
    auto* deck = Assets::Create<KM_SO_DeckData>();
    deck->cardDataList = {MakeCard<KM_SO_SquadData>("a"), MakeCard<KM_SO_SpellData>("b")};
    const auto newRun = [&](int seed) {
        return Saves::CreateNewSaveData({.gameMode = KM_GameMode::ENDLESS,
                                         .scenarioSectorDataCount = 4,
                                         .initiateGameDataManager = Shared().initiateGameDataManager,
                                         .seed = seed,
                                         .commanderID = "tester",
                                         .starterDeck = deck});
    };
    // This copy shows what the shared generator would give next if no run were made. Making one
    // must leave the shared sequence where it was.
    RandomGenerator undisturbed = Random::State();
    const auto run = newRun(7);
    EXPECT_EQ(Random::Shared().Next(), undisturbed.Next());
    EXPECT_EQ(run->Health(), 500);
    // Starter cards get their IDs in deck order, across squads and spells alike: "a" has "0" and
    // "b" has "1".
    EXPECT_EQ(run->GetSaveDataByUniqueID("1")->m_CardID, "b");
    EXPECT_EQ(ToJson(*newRun(7)), ToJson(*run));
    EXPECT_NE(ToJson(newRun(8)->m_SquadSaveData), ToJson(run->m_SquadSaveData));
}

TEST_F(SaveData, ACommanderOrSkinAddedLaterCanStillBeUnlocked) {
    // The profile has to be made before the newcomer is added, so that it holds no entry for it.
    // Unlocking must then create the missing entries instead of only changing existing ones.
    const auto profile = Saves::CreateNewGlobalData(Shared().commanderDatabase, Shared().commanderSkinDatabase);
    AddCommander("newcomer");
    Shared().commanderSkinDatabase->baseCommanderSkinList.push_back({"newcomer", {{.skinTranslationID = "cloak"}}});
    const auto saves = KM_SaveDataContainer::Instance();
    saves->AssignGlobalData(profile);
    EXPECT_FALSE(saves->UnlockedHero("newcomer"));
    saves->SetCharacters("newcomer");
    saves->SetSkinCharacters("newcomer", "cloak");
    EXPECT_TRUE(saves->UnlockedHero("newcomer"));
    EXPECT_TRUE(saves->UnlockedHeroSkin("newcomer", "cloak"));
}

TEST_F(SaveData, TheHandSizeAddsBothSidesModifiersWithinItsLimits) {
    StartEmptyRun();
    KM_SO_Persistents& persistents = *Shared().persistents;
    Shared().m_PlayerGlobalStatsMod->SetCardHandSizeMod(2);
    // With no commander chosen the answer is 1, whatever the modifiers say.
    EXPECT_EQ(persistents.GetCardHandSize(), 1);
    persistents.SetChoosenCommanderData(AddCommander("tester"));
    // Base 5 and the player's 2 make 7. The enemy's -1 gives 6, -10 gives -3 and is raised to 1,
    // and 10 gives 17 and is lowered to 10.
    for (const auto& [enemyMod, size] : {std::pair{-1, 6}, {-10, 1}, {10, 10}}) {
        Shared().m_EnemyGlobalStatsMod->SetCardHandSizeMod(enemyMod);
        EXPECT_EQ(persistents.GetCardHandSize(), size);
    }
}

}  // namespace
