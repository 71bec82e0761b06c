/*
 * Sets up a battle without a campaign by filling the same shared persistents and run data that the
 * battle scene's graph works with. Battle and commander are both looked up before anything is
 * reset, so an unknown id throws while the current run is still intact. After that the order
 * matters: reset, enemy relics, new run, and finally the hand-off. One seed goes into the run and
 * into the picks of army, spawn pattern and map.
 */
#include "battle/flow/practice_battle.h"

#include "battle/flow/battle_data.h"
#include "battle/flow/battle_objective.h"
#include "cards/data/deck_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

namespace {

constexpr int kNoSaveSlot = -1;

bool IsPlainSiege(const KM_SO_BattleData* battle) {
    const std::vector<KM_SO_BattleObjective*>& objectives = battle->ObjectiveList();
    // The size is tested before the element, so an empty objective list is never indexed. A battle
    // with BO_DB_00 and a second objective does not count.
    return battle->IsRandomBattle() && objectives.size() == 1 && objectives[0]->ObjectiveID() == "BO_DB_00";
}

const KM_SO_BattleData& FindBattle(const KM_SO_BattleDataList& battles, const std::string& id) {
    // Database order decides: an empty id takes the first plain siege, any other id the first
    // exact match.
    for (const KM_SO_BattleData* battle : battles.DataList())
        if (id.empty() ? IsPlainSiege(battle) : battle->BattleID() == id) return *battle;
    throw std::invalid_argument("Unknown battle " + id);
}

void BeginRun(const KM_SenceScripableDataSaver& holder, const KM_SO_CommanderData& commander, int seed) {
    KM_SaveDataManager::SaveDataConfiguration configuration;
    configuration.saveDataIndex = kNoSaveSlot;
    configuration.initiateGameDataManager = holder.initiateGameDataManager;
    configuration.seed = seed;
    configuration.commanderID = commander.commanderID;
    configuration.commanderSkinID = commander.commanderID + "_" + KM_GameData::DEFAULT_SKIN_ID;
    // A commander needs at least one deck, because at(0) throws on an empty list; having no relics
    // is accepted below.
    configuration.starterDeck = commander.commanderDeckList.at(0).deck;
    // Creates the list even when it stays empty, so a commander without relics hands over an empty
    // list instead of an unset one.
    configuration.starterRelicList.emplace();

    // Both resets come before AddRelic, or the starter relic would be cleared along with the old
    // ones.
    holder.m_PlayerRelicPersistents->Reset();
    holder.m_PlayerGlobalStatsMod->ResetData();
    if (!commander.commanderRelicList.empty()) {
        KM_SO_RelicData* relic = commander.commanderRelicList.front().relicData;
        configuration.starterRelicList->push_back(relic);
        holder.m_PlayerRelicPersistents->AddRelic(relic, false);
    }

    KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    // A profile already in memory is kept. Otherwise one is loaded, and a new one is created only
    // if loading yields nothing.
    if (!saves.IsGlobalDataLoaded()) {
        const std::shared_ptr<KM_GlobalData> profile = KM_SaveDataManager::LoadGlobalData(false, "");
        saves.AssignGlobalData(
            profile ? profile
                    : KM_SaveDataManager::CreateNewGlobalData(holder.commanderDatabase, holder.commanderSkinDatabase));
    }
    saves.AssignGameData(KM_SaveDataManager::CreateNewSaveData(configuration));
    holder.persistents->battlePersistents().playerDeckList = configuration.starterDeck->CardDataList();
}

void ArmEnemy(const KM_SenceScripableDataSaver& holder, const KM_SO_BattleData& battle) {
    holder.m_EnemyRelicPersistents->Reset();
    holder.m_EnemyGlobalStatsMod->ResetData();
    // A count of 3 adds the same relic three times; a count of 0 adds none.
    for (const KM_SO_BattleData::Relic& relic : battle.RelicDataList())
        for (int i = 0; i < relic.RelicCount(); ++i) holder.m_EnemyRelicPersistents->AddRelic(relic.RelicData(), true);
}

}  // namespace

void PracticeBattle::Prepare() const {
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    const KM_SO_BattleData& battle = FindBattle(*holder.battleDatabase, battleID);
    const std::string id = commanderID.empty() ? KM_SaveDataManager::FIRST_COMMANDER_ID : commanderID;
    KM_SO_CommanderData* commander = holder.commanderDatabase->GetCommanderByID(id);
    if (!commander) throw std::invalid_argument("Unknown commander " + id);

    KM_SO_Persistents& persistents = *holder.persistents;
    // Must come before BeginRun, which already writes the player's deck into these persistents.
    persistents.ResetPersistents();
    ArmEnemy(holder, battle);
    BeginRun(holder, *commander, seed);
    persistents.SetChoosenCommanderData(commander);
    // KM_SO_PlayBattleMusic reads this type, so a practice battle gets the normal track.
    persistents.eventPersistents().lastEventType = KM_EventPersistents::EVENTTYPE::NORMAL_BATTLE;

    KM_BattlePersistents& handOff = persistents.battlePersistents();
    handOff.battleDataID = battle.BattleID();
    handOff.battleObjectives = battle.ObjectiveList();
    handOff.enemyArmyData = battle.GetRandomArmyData(seed);
    handOff.enemySpawnPattern = battle.GetRandomSpawnPattern(seed);
    handOff.currentMapData = battle.GetRandomMapData(seed, "");
}

void PracticeBattle::Start() const {
    Prepare();
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::BATTLESCENE);
}
