/*
 * Applies the rules for the record of one run: health, souls, module order, progress through the
 * sectors and the stored map. Health and maximum health are stored without the modifiers of the
 * two attached stats mods; the getters add them and the setters take them out, so the methods that
 * change health go through both. SaveNodeData flattens a map into rows of nodes, and GetNodeData
 * rebuilds it from the nodes' own indices and checks it. ChangeSector empties that map, so a new
 * one has to be stored before a node can be looked up again.
 */
#include "core/save/game_data.h"

#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/node.h"
#include "campaign/scenarios/game_mode.h"
#include "cards/data/global_stats_mod.h"
#include "content/text_content.h"
#include "core/framework/extension_methods.h"
#include "services/statistics_tracker.h"

namespace {

// Upper bound of what MaxHealth reports, whatever is stored or added by the modifiers.
constexpr int HEALTH_LIMIT = 999999;

// Sorts its own copy, so the saved list keeps its order. Modules with equal numbers stay as
// listed: a, b, c with orders 2, 1, 1 give b, c, a.
std::vector<std::string> ModuleIdsInOrder(std::vector<KM_GameData::ModuleData> modules) {
    std::ranges::stable_sort(modules, {}, &KM_GameData::ModuleData::moduleOrder);
    std::vector<std::string> ids;
    for (const KM_GameData::ModuleData& entry : modules) ids.push_back(entry.moduleId);
    return ids;
}

/// Wider than any map is made.
constexpr int WIDEST_MAP = 64;
// Types from 0 up to this one are accepted, so a type declared after BOSS would make its map
// unsound until this constant moves.
constexpr int LAST_NODE_TYPE = static_cast<int>(KM_NodeData::NODETYPE::BOSS);

bool IsInside(const KM_GameData::NodeGrid& grid, int column, int row) {
    // The row is tested first, because the column is measured against that row's own length.
    return row >= 0 && row < std::ssize(grid) && column >= 0 && column < std::ssize(grid[row]);
}

bool IsNode(const KM_GameData::NodeGrid& grid, Vec2 cell) {
    // A fractional cell such as 2.5 names no node, and NaN fails here too, as it equals nothing.
    const bool isWhole = cell.x == std::floor(cell.x) && cell.y == std::floor(cell.y);
    const bool inside = cell.y >= 0 && cell.y < std::ssize(grid) && cell.x >= 0 && cell.x < WIDEST_MAP;
    // The range tests stand first in the chain, because casting a floating-point value that does
    // not fit an int is undefined.
    return isWhole && inside && IsInside(grid, static_cast<int>(cell.x), static_cast<int>(cell.y)) &&
           grid[static_cast<int>(cell.y)][static_cast<int>(cell.x)];
}

/// A map can be drawn when it has a node, and each of its nodes is of a known type and leads only to nodes.
bool IsSound(const KM_GameData::NodeGrid& grid) {
    bool hasNode = false;
    for (const auto& row : grid) {
        for (const auto& node : row) {
            if (!node) continue;
            hasNode = true;
            // Compared as a number, since a loaded value need not match any enumerator.
            const int type = static_cast<int>(node->m_NodeType);
            if (type < 0 || type > LAST_NODE_TYPE) return false;
            // A node without links passes; a single link to a gap or outside the grid refuses the
            // whole map.
            if (!std::ranges::all_of(node->m_NextNodesIndex, [&](Vec2 cell) { return IsNode(grid, cell); }))
                return false;
        }
    }
    return hasNode;
}

}  // namespace

void KM_GameData::ModuleData::Describe(Fields& fields) {
    fields("moduleOrder", moduleOrder);
    fields("moduleId", moduleId);
}

void KM_GameData::NodeDataColumn::Describe(Fields& fields) {
    fields("nodeDataList", nodeDataList);
}

// A member has to be listed here to be saved. The text is its name in the save, so changing it
// cuts the field off from existing saves.
void KM_GameData::Describe(Fields& fields) {
    fields("saveDataName", saveDataName);
    fields("originalVersionNumber", originalVersionNumber);
    fields("versionNumber", versionNumber);
    fields("worldLevel", worldLevel);
    fields("dlcModuleList", dlcModuleList);
    fields("modModuleList", modModuleList);
    fields("commanderID", commanderID);
    fields("souls", souls);
    fields("health", health);
    fields("maxHealth", maxHealth);
    fields("ascensionLevel", ascensionLevel);
    fields("commanderSkinID", commanderSkinID);
    fields("showTutorial", showTutorial);
    fields("startingEventPassage", startingEventPassage);
    fields("gameMode", gameMode);
    fields("currentScenarioID", currentScenarioID);
    fields("currentScenarioTitleTextContent", currentScenarioTitleTextContent);
    fields("currentSectorNum", currentSectorNum);
    fields("currentSectorDataIndex", currentSectorDataIndex);
    fields("mapDataSectorNum", mapDataSectorNum);
    fields("eliteEventEncountered", eliteEventEncountered);
    fields("m_SquadSaveData", m_SquadSaveData);
    fields("m_SpellSaveData", m_SpellSaveData);
    fields("m_UtilitySaveData", m_UtilitySaveData);
    fields("m_RelicSaveData", m_RelicSaveData);
    fields("mapNodeConfigurationData", mapNodeConfigurationData);
    fields("currentNodeDataList", currentNodeDataList);
    fields("seenRandomEvents", seenRandomEvents);
    fields("seenBattleEvents", seenBattleEvents);
    fields("lastBattleID", lastBattleID);
    fields("lastMapID", lastMapID);
    fields("lastNodePosition", lastNodePosition);
    fields("randomSeed", randomSeed);
    fields("interactedWithNode", interactedWithNode);
    fields("passedNodes", passedNodes);
    fields("passedNodesCount", passedNodesCount);
    fields("mapWidth", mapWidth);
    fields("mapHeight", mapHeight);
    fields("m_PlayTime", m_PlayTime);
    fields("m_BattleAmount_Count", m_BattleAmount_Count);
    fields("m_WinBattleAmount_Count", m_WinBattleAmount_Count);
    fields("m_RestAmount_Count", m_RestAmount_Count);
    fields("m_UpgradesDone_Count", m_UpgradesDone_Count);
    fields("m_ChosenStartingRelicID", m_ChosenStartingRelicID);
    fields("m_ChosenStartingDeckName", m_ChosenStartingDeckName);
    fields("m_UnlockedDraftableSquadCardId", m_UnlockedDraftableSquadCardId);
    fields("m_UnlockedDraftableSpellCardId", m_UnlockedDraftableSpellCardId);
    fields("m_UnlockedDraftableUtilityCardId", m_UnlockedDraftableUtilityCardId);
    fields("m_UnlockedDraftableRelicCardId", m_UnlockedDraftableRelicCardId);
    fields("m_DraftedSquadCardId", m_DraftedSquadCardId);
    fields("m_DraftedSpellCardId", m_DraftedSpellCardId);
    fields("m_DraftedUtilityCardId", m_DraftedUtilityCardId);
    fields("lastDeckCardAcquiredOrderNumber", lastDeckCardAcquiredOrderNumber);
    fields("isSurrendered", isSurrendered);
    fields("isCampaignWin", isCampaignWin);
}

// A mod that is not attached counts as 0.
int KM_GameData::HealthModifier() const {
    int sum = 0;
    for (const KM_SO_GlobalStatsMod* hub : {m_PlayerGlobalStatsMod, m_EnemyGlobalStatsMod})
        if (hub) sum += hub->PortalMaxHealthMod();
    return sum;
}

// Turns a shown value into the stored one: with modifiers of 10 and -3, a shown 40 is stored as
// 33. Unless both mods are attached, the value is stored unchanged.
int KM_GameData::WithoutHealthModifier(int value) const {
    return m_PlayerGlobalStatsMod && m_EnemyGlobalStatsMod ? value - HealthModifier() : value;
}

// MaxHealth is at least 0, which keeps the bounds given to clamp in order. SetHealth does not
// clamp, so a stored excess is cut here, on reading.
int KM_GameData::Health() const {
    return std::clamp(health + HealthModifier(), 0, MaxHealth());
}

void KM_GameData::SetHealth(int value) {
    health = WithoutHealthModifier(value);
}

int KM_GameData::MaxHealth() const {
    return std::clamp(maxHealth + HealthModifier(), 0, HEALTH_LIMIT);
}

void KM_GameData::SetMaxHealth(int value) {
    maxHealth = WithoutHealthModifier(value);
}

// Starts from the clamped value, so an excess does not build up. With a maximum of 50 and no
// modifiers, 50 plus 10 stores 60 but reads as 50, and a loss of 5 then gives 45.
void KM_GameData::AddHealth(int amount) {
    SetHealth(Health() + amount);
}

// Raising 40 of 50 by 10 gives 50 of 60. A loss leaves the stored health alone, and the clamp in
// Health does the rest: 45 of 50 less 10 reads as 40 of 40.
void KM_GameData::AddMaxHealth(int amount) {
    SetMaxHealth(MaxHealth() + amount);
    if (amount > 0) AddHealth(amount);
}

// The total stops at 0, but the event carries the amount asked for: taking 8 from 5 leaves 0 and
// reports -8. An amount of 0 is reported as a cost.
void KM_GameData::AddSouls(int amount) {
    souls = std::max(souls + amount, 0);
    StatisticsTracker::Instance()->SendStatisticsEvent(
        amount > 0 ? StatisticsTrackerType::GetCoin : StatisticsTrackerType::CostCoin, std::to_string(amount));
}

std::vector<std::string> KM_GameData::GetDLCModuleList() const {
    return ModuleIdsInOrder(dlcModuleList);
}

std::vector<std::string> KM_GameData::GetModModuleList() const {
    return ModuleIdsInOrder(modModuleList);
}

void KM_GameData::AddSeenRandomEvents(const std::string& eventID) {
    ExtentionMethods::AddIfMissing(seenRandomEvents, eventID);
}

void KM_GameData::AddSeenBattleEvents(const std::string& eventID) {
    ExtentionMethods::AddIfMissing(seenBattleEvents, eventID);
}

void KM_GameData::ChangeSector(int newSectorDataIndex) {
    ++currentSectorNum;
    const bool useGivenIndex = gameMode == KM_GameMode::ENDLESS && newSectorDataIndex != -1;
    // From sector 1, an endless run given index 5 moves to sector 2 with definition 5; with -1, or
    // in another mode, both become 2.
    currentSectorDataIndex = useGivenIndex ? newSectorDataIndex : currentSectorNum;
    interactedWithNode = false;
    eliteEventEncountered = 0;
    SetLastNodePosition(-1, -1);
    seenRandomEvents.clear();
    seenBattleEvents.clear();
    // The path starts afresh, while passedNodesCount runs on across sectors.
    passedNodes.clear();
    // Leaves an empty list rather than an absent one, which GetNodeData returns as a grid without
    // rows.
    currentNodeDataList.emplace();
}

void KM_GameData::AddPassedNode(Vec2 nodeIndex) {
    // A node joins the path only when its row lies beyond the last one kept, but the count rises
    // regardless: (2, 3) followed by (4, 3) keeps the first and counts 2.
    if (passedNodes.empty() || nodeIndex.y > passedNodes.back().y) passedNodes.push_back(nodeIndex);
    ++passedNodesCount;
}

void KM_GameData::SaveNodeData(const std::vector<std::vector<Ref<KM_Node>>>& nodeArray, int nodeDataSectorNum) {
    mapDataSectorNum = nodeDataSectorNum;
    // The first row sets the width for the whole map, and GetNodeData drops nodes that lie beyond
    // it.
    mapWidth = nodeArray.empty() ? 0 : static_cast<int>(nodeArray.front().size());
    mapHeight = static_cast<int>(nodeArray.size());
    currentNodeDataList.emplace();
    for (const auto& row : nodeArray) {
        NodeDataColumn& storedRow = currentNodeDataList->emplace_back();
        // Gaps are dropped here, so a node's own indices must match its place in the array:
        // GetNodeData has nothing else to put it back by.
        for (const Ref<KM_Node>& node : row)
            if (node) storedRow.nodeDataList.push_back(node->nodeData);
    }
}

std::optional<KM_GameData::NodeGrid> KM_GameData::GetNodeData() const {
    if (!currentNodeDataList) return std::nullopt;
    // A damaged stored grid gives none, so that the world map draws the sector again from its seed.
    if (mapWidth > WIDEST_MAP) return std::nullopt;
    // The number of rows comes from the stored list, not from mapHeight. A negative width is
    // raised to 0, as it would otherwise turn into a huge unsigned size.
    NodeGrid grid(currentNodeDataList->size(), NodeGrid::value_type(std::max(mapWidth, 0)));
    // Entries that are null or outside the grid are skipped, and a link to a cell left empty that
    // way makes IsSound refuse the map. Of two nodes with the same indices, the later one stays.
    for (const NodeDataColumn& storedRow : *currentNodeDataList)
        for (const auto& node : storedRow.nodeDataList)
            if (node && IsInside(grid, node->m_NodeXIndex, node->m_NodeYIndex))
                grid[node->m_NodeYIndex][node->m_NodeXIndex] = node;
    // A grid without rows is let through, because IsSound would refuse it for having no node.
    if (!grid.empty() && !IsSound(grid)) return std::nullopt;
    return grid;
}

// Rebuilds and checks the whole grid on each call, so keep the result rather than asking
// repeatedly. The position (-1, -1) falls outside the grid and gives null.
std::shared_ptr<KM_NodeData> KM_GameData::GetCurrentNodeData() const {
    const std::optional<NodeGrid> grid = GetNodeData();
    const int column = static_cast<int>(lastNodePosition.x);
    const int row = static_cast<int>(lastNodePosition.y);
    return grid && IsInside(*grid, column, row) ? (*grid)[row][column] : nullptr;
}
