#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_ui.h"
#include "campaign/nodes/map_node_manager.h"
#include "campaign/scenarios/scenario.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "campaign/world_map/world_map_view.h"
#include "core/save/game_data.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "engine/ui/ui.h"
#include "services/statistics_tracker.h"

namespace {

using NodeType = KM_NodeData::NODETYPE;

constexpr const char* DEFAULT_STARTING_PASSAGE = "event_gamestart_notutorial_1";

void SetNextNodesInteractable(const KM_Node& node, bool interactable) {
    for (const Ref<KM_Node>& next : node.m_NextNodes) next->button->SetInteractable(interactable);
}

}  // namespace

void KM_WorldMap::GoToLastNode() {
    KM_LoadingScreen::Instance()->HideLoadingInterface(false);
    const Ref<KM_Node> start = mapNodeManager->StartingNode();
    if (currentNode && currentNode != start) return MoveToNode(currentNode, false, false, true, false);
    // The start is a shop by its type: standing on it resumes the sector's beginning, never a shop.
    EnterStartingNode(false);
}

void KM_WorldMap::EnterStartingNode(bool mapIsNew) {
    const Ref<KM_Node> start = mapNodeManager->StartingNode();
    const KM_GameData& run = Run();
    const bool isRunBeginning =
        run.currentSectorNum == 1 && !run.interactedWithNode && !persistents->battlePersistents().haveDoneBattle;
    MoveToNode(start, true, true, true, false);
    if (!isRunBeginning) return;
    // Only a sector's new map stands in a default; a resumed map opens the saved passage as it stands.
    ShowPassage(mapIsNew && run.startingEventPassage.empty() ? DEFAULT_STARTING_PASSAGE : run.startingEventPassage);
    if (mapIsNew && GameData::Lables::IsTutorialRunning())
        StatisticsTracker::Instance()->SendStatisticsEvent("tutorial_3", "1");
}

void KM_WorldMap::MoveToNode(Ref<KM_Node> targetNode, bool ignoreNodeEvent, bool ignoreNodeBattle, bool ignoreNodeShop,
                             bool doMovementAnimation) {
    KM_GameData& run = Run();
    if (run.interactedWithNode && targetNode == currentNode) {
        if (targetNode != mapNodeManager->StartingNode() && targetNode->nodeData->m_NodeType == NodeType::SHOP) {
            if (!ignoreNodeShop) {
                persistents->eventPersistents().lastEventType = EventType::SHOP;
                OpenShop();
            }
            targetNode->button->SetInteractable(true);
        }
        StartRoutine(DoMoveToNode(targetNode, true, true, false));
        return;
    }
    // Also when leaving an unfinished node, such as a later sector's start: ways left open would let the commander
    // step sideways to a second node of the same row.
    if (currentNode) {
        SetNextNodesInteractable(*currentNode, false);
        currentNode->button->SetInteractable(false);
    }
    run.SetLastNodePosition(targetNode->xIndex, targetNode->yIndex);
    if (std::exchange(run.interactedWithNode, false)) SaveGame();
    StartRoutine(DoMoveToNode(targetNode, ignoreNodeEvent, ignoreNodeBattle, doMovementAnimation));
}

Routine KM_WorldMap::DoMoveToNode(Ref<KM_Node> targetNode, bool ignoreNodeEvent, bool ignoreNodeBattle,
                                  bool doMovementAnimation) {
    currentNode = targetNode;
    targetNode->SortNextNodeByXIdx();
    targetNode->SetNextNodeNavigation();
    if (doMovementAnimation) {
        isMovingToNode = true;
        KM_GameStateManager::Enter(KM_GameStateManager::State::TWEENING);
        co_await m_View->WalkTo(targetNode);
        isMovingToNode = false;
    }
    m_View->StandOn(targetNode, Run().passedNodes);
    co_await WaitFrame();
    if (isChangingScreen) co_return;

    SetNextNodesInteractable(*targetNode, true);
    finishLoadingIn = true;
    if (persistents->battlePersistents().haveDoneBattle) {
        ResolveBattle();
    } else if (targetNode == mapNodeManager->FinalNode() && Run().interactedWithNode) {
        // The game was left between the boss's defeat and the next sector.
        EndSector();
    } else if (targetNode != mapNodeManager->StartingNode()) {
        if (!ignoreNodeEvent) OpenNodeEvent();
        if (!ignoreNodeBattle) OpenNodeBattle();
    }
}

void KM_WorldMap::OpenNodeEvent() {
    KM_GameData& run = Run();
    KM_EventPersistents& event = persistents->eventPersistents();
    KM_NodeData& node = *currentNode->nodeData;
    // A node's passage is chosen on its first visit only: the seen lists hold it by then, and a reload must reopen it.
    const bool isFirstVisit = node.m_NodeEventPassageName.empty();
    event.haveDoneEvent = false;
    if (node.m_NodeType == NodeType::REST) {
        OpenRest();
    } else if (node.m_NodeType == NodeType::SHOP) {
        if (isFirstVisit) node.GenerateShopData(GetRandomBiome());
        event.lastEventType = EventType::SHOP;
        ShowPassage(node.m_NodeEventPassageName);
        currentNode->button->SetInteractable(true);
    } else if (node.m_NodeType == NodeType::EVENT) {
        const std::string pinned = Scenario().GetCampaignCustomEventFromScenarioDataIndexAndYPos(
            run.currentSectorNum, run.currentSectorDataIndex, node.m_NodeYIndex, run.commanderID);
        if (isFirstVisit) node.GenerateEventData(GetRandomBiome(), pinned, run.seenRandomEvents);
        run.AddSeenRandomEvents(node.m_NodeEventPassageName);
        event.lastEventType = EventType::EVENT;
        ShowPassage(node.m_NodeEventPassageName);
    }
}

void KM_WorldMap::OpenNodeBattle() {
    KM_NodeData& node = *currentNode->nodeData;
    const NodeType type = node.m_NodeType;
    if (type != NodeType::BATTLE && type != NodeType::ELITE && type != NodeType::BOSS) return;
    if (node.m_NodeEventPassageName.empty()) {
        if (type == NodeType::ELITE) node.GenerateEliteData();
        if (type == NodeType::BOSS) node.GenerateBossData();
    }
    // An ordinary battle's passage also stands in for an elite or boss passage that a module lacks.
    if (!EvenDataManager::Instance()->CheckIfEventWithSameIDExist(node.m_NodeEventPassageName))
        node.GenerateBattleData(GetRandomBiome(), Run().seenBattleEvents);
    if (type != NodeType::BOSS) Run().AddSeenBattleEvents(node.m_NodeEventPassageName);
    persistents->eventPersistents().lastEventType = CurrentBattleEventType();
    ShowPassage(node.m_NodeEventPassageName);
}

void KM_WorldMap::ResolveBattle() {
    KM_GameData& run = Run();
    KM_EventPersistents& event = persistents->eventPersistents();
    const bool won = persistents->battlePersistents().lastBattleResult == KM_BattlePersistents::BattleResult::WIN;
    ++run.m_BattleAmount_Count;
    if (won) ++run.m_WinBattleAmount_Count;
    if (won && currentNode->nodeData->m_NodeType == NodeType::ELITE) run.AddEliteEncountered();
    event.lastEventType = CurrentBattleEventType();
    SetHealth();

    const std::string passage = won ? event.battleWinEventID : event.battleLoseEventID;
    if (currentNode == mapNodeManager->StartingNode()) return EndEvent();
    const NodeType type = currentNode->nodeData->m_NodeType;
    if (passage.empty() && type != NodeType::BOSS) {
        // Without a result passage the rewards or the loss follow at once; the boss opens its blank one.
        if (type == NodeType::EVENT) Log::Error("EndEvent  DoMoveToNode{}", won ? 4 : 3);
        return EndEvent();
    }
    // A module should give the boss its passages.
    if (passage.empty()) Log::Warning("The boss's battle has no passage for its {}", won ? "win" : "loss");
    ShowPassage(passage);
}

void KM_WorldMap::ShowPassage(const std::string& passageName) {
    worldMapUI->ShowEvenUI([&] { StartEvent(passageName); });
}

void KM_WorldMap::StartEvent(const std::string& passageName) {
    ChangeNormalState(NormalFlowState::EVENT);
    worldMapUI->m_eventUI->StartEventByID(passageName, 0);
}

void KM_WorldMap::SaveGameAfterPassingNode() {
    KM_GameData& run = Run();
    run.interactedWithNode = true;
    ++run.worldLevel;
    run.AddPassedNode(run.lastNodePosition);
    SaveGame();
}

KM_Biome::Biome KM_WorldMap::GetRandomBiome() const {
    const ScopedSeed seeded(currentSeed);
    const auto biomes = Scenario().GetListOfBiomeForSectorData(GetCurrentSectorScenarioDataIndex());
    // Without a scenario, as when the scene is opened by itself, there is no list to draw from.
    return biomes.empty() ? KM_Biome::Biome::NONE : Random::Pick(biomes);
}
