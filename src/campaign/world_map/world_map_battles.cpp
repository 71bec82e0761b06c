/*
 * Picks the battle for the current node, hands it to the battle scene through the shared
 * persistents, and settles the result afterwards. ScoutBattle and StartBattle both go through
 * GetTargetBattleData and draw with NodeSeed(), so looking first does not change what is fought.
 * StartBattle fills the battle and event records before it leaves the scene. EndEvent reads the
 * same records to tell a battle from a plain passage and a win from a loss, and passes a won
 * battle on to OfferVictoryRewards.
 */
#include "battle/flow/battle_data.h"
#include "battle/flow/boss.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/map/map_database.h"
#include "campaign/events/event_ui.h"
#include "campaign/nodes/node.h"
#include "campaign/nodes/node_tier_manager.h"
#include "campaign/scenarios/scenario.h"
#include "campaign/stops/world_map_enemy_info_ui.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "core/save/game_data.h"
#include "core/save/stored_values.h"
#include "core/shell/scene_names.h"
#include "core/shell/window_type.h"
#include "progression/commanders/commander_database.h"
#include "services/statistics_tracker.h"

namespace {

constexpr const char* RANDOM_BATTLE = "random";
constexpr int ANY_TIER = 0;
constexpr int BOSS_HEAL_PERCENT = 50;

}  // namespace

// Works from the node's row, yIndex, and the run's map height, so currentNode must be set; it is
// empty before the first arrival.
int KM_WorldMap::GetCurrentRandomNodeTier() const {
    return nodeTierManager->GetCurrentRandomNodeTierNumber(nodeTierManager->GetMaxRandomBattleTierNumber(),
                                                           currentNode->yIndex, Run().mapHeight);
}

int KM_WorldMap::GetCurrentBossNodeTier() const {
    return nodeTierManager->GetCurrentBossNodeTierNumber(nodeTierManager->GetMaxBossBattleTierNumber(), 1);
}

KM_SO_Boss* KM_WorldMap::GetCurrentSectorBossData() const {
    return bossDatabase->GetBossDataByID(Scenario().GetCurrentSectorBossID(GetCurrentSectorScenarioDataIndex()));
}

KM_WorldMap::EventType KM_WorldMap::CurrentBattleEventType() const {
    const KM_NodeData::NODETYPE type = currentNode->nodeData->m_NodeType;
    if (type == KM_NodeData::NODETYPE::BOSS) return EventType::BOSS_BATTLE;
    return type == KM_NodeData::NODETYPE::ELITE ? EventType::ELITE_BATTLE : EventType::NORMAL_BATTLE;
}

// A named battle is looked up directly. An empty id or "random" leads to PickRandomBattle for a
// normal battle and to the sector's boss for an elite or boss one. Null comes back only when such
// an id meets an event type that is no battle; PickRandomBattle throws rather than return null.
KM_SO_BattleData* KM_WorldMap::GetTargetBattleData(EventType battleEventType, const std::string& battleID) const {
    std::string id = battleID;
    if (id.empty() || id == RANDOM_BATTLE) {
        if (battleEventType == EventType::NORMAL_BATTLE) return PickRandomBattle();
        if (battleEventType != EventType::ELITE_BATTLE && battleEventType != EventType::BOSS_BATTLE) return nullptr;
        if (const KM_SO_Boss* boss = GetCurrentSectorBossData())
            id = battleEventType == EventType::BOSS_BATTLE
                     ? boss->GetRandomBossBattle(NodeSeed())
                     : boss->GetRandomEliteBattle(NodeSeed(), GetCurrentRandomNodeTier());
    }
    if (KM_SO_BattleData* battle = battleDatabase->GetBattleDataByID(id)) return battle;
    Log::Warning("There is no battle \"{}\" here: an ordinary one takes its place", id);
    return PickRandomBattle();
}

/// A module may name a land without battles, so the search widens until it finds one.
KM_SO_BattleData* KM_WorldMap::PickRandomBattle() const {
    // The sector's own biome goes first and comes round again in the full list. With four biomes
    // and the sector in number 2, the order is 2, 0, 1, 2, 3.
    std::vector<KM_Biome::Biome> biomes = {GetRandomBiome()};
    for (int biome = 0; biome < KM_Biome::BIOME_COUNT; ++biome) biomes.push_back(static_cast<KM_Biome::Biome>(biome));
    // The nesting decides what is given up first: the biome, then the node's tier, and last the
    // wish not to repeat the previous battle. A node of tier 3 tries tier 3 in each biome, then
    // ANY_TIER in each biome, and only then starts over with lastBattleID allowed.
    for (const std::string& avoided : {Run().lastBattleID, std::string()})
        for (const int tier : {GetCurrentRandomNodeTier(), ANY_TIER})
            for (const KM_Biome::Biome biome : biomes)
                if (KM_SO_BattleData* battle = battleDatabase->GetRandomBattleData(NodeSeed(), tier, biome, avoided))
                    return battle;
    throw std::runtime_error("There are no random battles");
}

std::vector<KM_SO_RelicData*> KM_WorldMap::GetAllEnemyRelicForCurrentBattle(
    const KM_SO_BattleData& targetBattleData) const {
    std::vector<std::string> ids = Scenario().GetEnemyRelicListForSector(GetCurrentSectorNum());
    // An entry with a count of 2 adds its id twice. A negative count has to become 0, as insert
    // takes an unsigned size and would read -1 as a huge one.
    for (const KM_SO_BattleData::Relic& entry : targetBattleData.RelicDataList())
        if (entry.RelicData()) ids.insert(ids.end(), std::max(entry.RelicCount(), 0), entry.RelicData()->RelicID());
    Relics relics;
    for (const std::string& id : ids) {
        // Skipped, as the scouting window groups relics by id and cannot hold an empty one; an id that names no
        // enemy relic is named once, when its module loads, and not at every battle.
        if (KM_SO_RelicData* relic = relicDatabase->GetRelicDataByID_Enemy(id)) relics.push_back(relic);
    }
    return relics;
}

void KM_WorldMap::ScoutBattle(const KM_Event::Battle& battle) {
    // The dereference holds because CurrentBattleEventType yields only the three battle types, for
    // which GetTargetBattleData returns a battle or throws.
    const KM_SO_BattleData& data = *GetTargetBattleData(CurrentBattleEventType(), battle._battleID);
    const auto window =
        worldMapUI->OpenWindow<KM_WorldMapEnemyInfoUI>(KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
    if (!window) return;
    if (const KM_SO_EnemyArmyData* army = data.GetRandomArmyData(NodeSeed()))
        window->AssignEnemySquad(army->SquadList());
    window->AssignEnemyRelic(GetAllEnemyRelicForCurrentBattle(data));
    window->AssignObjective(data.ObjectiveList());
    // Holds the battle by value, as the button may be pressed long after this call has returned.
    window->AssignOnStartBattle([this, battle] { PrepareBattle(battle); });
    window->Show();
}

void KM_WorldMap::PrepareBattle(const KM_Event::Battle& battle) {
    StartBattle(CurrentBattleEventType(), battle._battleID, battle._winID, battle._loseID);
}

void KM_WorldMap::StartBattle(EventType battleEventType, const std::string& battleID,
                              const std::string& battleWinEventID, const std::string& battleLoseEventID) {
    const KM_SO_BattleData* data = GetTargetBattleData(battleEventType, battleID);
    // While the scene is already being left, a second start must not overwrite the records written
    // below.
    if (!data || isChangingScreen) return;
    persistents->SetChoosenCommanderData(commanderDatabase->GetCommanderByID(Run().commanderID));

    KM_BattlePersistents& battle = persistents->battlePersistents();
    battle.battleDataID = data->BattleID();
    battle.enemyArmyData = data->GetRandomArmyData(NodeSeed());
    battle.enemySpawnPattern = data->GetRandomSpawnPattern(NodeSeed());
    battle.currentMapData = data->GetRandomMapData(NodeSeed(), Run().lastMapID);
    battle.battleObjectives = data->ObjectiveList();
    battle.m_ShowTutorialInBattle = false;
    SetBattlePersistents();

    KM_EventPersistents& event = persistents->eventPersistents();
    event.battleWinEventID = battleWinEventID;
    event.battleLoseEventID = battleLoseEventID;
    event.lastEventType = battleEventType;

    // Relics and stat changes of an earlier enemy are cleared before the new ones are added, or
    // they would carry over into this battle.
    enemyRelicPersistents->Reset();
    m_EnemyGlobalStatsMod->ResetData();
    for (KM_SO_RelicData* relic : GetAllEnemyRelicForCurrentBattle(*data)) enemyRelicPersistents->AddRelic(relic, true);

    LeaveFor(KM_SceneNames::BATTLESCENE);
    if (GameData::Lables::IsTutorialRunning()) StatisticsTracker::Instance()->SendStatisticsEvent("tutorial_4", "1");
}

void KM_WorldMap::SetBattlePersistents() {
    Cards& cards = persistents->battlePersistents().playerDeckList;
    cards.clear();
    for (const DeckEntry& entry : Deck()) cards.push_back(entry.card);
}

void KM_WorldMap::EndEvent() {
    KM_EventPersistents& event = persistents->eventPersistents();
    KM_BattlePersistents& battle = persistents->battlePersistents();
    // Copied, because event.Reset() runs before the type is handed to OfferVictoryRewards.
    const EventType type = event.lastEventType;
    const bool wasBattle =
        type == EventType::NORMAL_BATTLE || type == EventType::ELITE_BATTLE || type == EventType::BOSS_BATTLE;
    if (type == EventType::END_SECTOR_EVENT) return ChangeSector();
    // Any result other than WIN counts as a loss, and the run ends here before anything below is
    // recorded or reset.
    if (wasBattle && battle.lastBattleResult != KM_BattlePersistents::BattleResult::WIN) return GameOverLose();

    if (const auto window = std::exchange(worldMapUI->m_eventUI, {})) window->HideUI();
    if (!wasBattle) {
        event.haveDoneEvent = true;
        SaveGameAfterPassingNode();
        return ChangeNormalState(NormalFlowState::WORLD);
    }
    // Recorded before the rewards: a lone reward line is taken at once, and taking it saves the run.
    Run().lastBattleID = battle.battleDataID;
    if (battle.currentMapData) Run().lastMapID = battle.currentMapData->MapName();
    // The battle record is used up before it is reset: its id, its map and its destroyed cards are
    // dealt with first.
    battle.RemoveDestroyedCardsFromSaveData();
    battle.Reset();
    event.Reset();
    OfferVictoryRewards(type);
}

// A normal battle offers souls and cards, an elite one adds a relic, and a boss adds both the
// relic and a heal of half the maximum health, which is 40 for a maximum of 80.
void KM_WorldMap::OfferVictoryRewards(EventType battleEventType) {
    ResetRewardUI();
    GetBattleSoulsReward(battleEventType, true, 0);
    DraftRandomCards(battleEventType, true, 0, false);
    if (battleEventType != EventType::NORMAL_BATTLE) DraftRandomRelicByTierRewards(battleEventType, true, 0, false);
    if (battleEventType == EventType::BOSS_BATTLE) {
        AddHealthRatio(true, BOSS_HEAL_PERCENT, true, false);
        return CheckRewardUI([this] { EndSector(); });
    }
    CheckRewardUI([this] {
        SaveGameAfterPassingNode();
        ChangeNormalState(NormalFlowState::WORLD);
    });
}
