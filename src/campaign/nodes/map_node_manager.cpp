/*
 * Builds the node grid of a map, either from a seed and a configuration or from saved records, and
 * answers lookups in it. Both ways share a frame: the old nodes are destroyed and the grid is
 * sized, the node generator fills it, then icons are set and the two end nodes are found. For a
 * new map the types are dealt out after the random rows and before the boss is made, so the boss
 * stays outside the quotas. Init has to come before a map is made from a seed.
 */
#include "campaign/nodes/map_node_manager.h"

#include <ranges>

#include "battle/flow/boss.h"
#include "campaign/nodes/node_generator.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/lists.h"
#include "engine/render/sprite.h"

namespace {

using NodeType = KM_NodeData::NODETYPE;
using Config = KM_MapNodeConfigurationData;
using Row = std::vector<Ref<KM_Node>>;

/// A start and a boss.
constexpr int FEWEST_ROWS = 2;

/// Gives the nodes of one new map their types: whole rows by chance, then the rest by quota while it lasts.
class NodeTyper {
public:
    explicit NodeTyper(const Config& config) : m_Config(config) {
        // Each quota becomes that many copies of its type in one list, so using one up means
        // erasing one element. A minimum of 2 and a maximum of 4 give two or three copies. The
        // lower bound of 0 keeps a negative amount from turning into a huge unsigned count.
        for (const Config::NodeInfoAmount& quota : config.randomNodeTypesToAssign)
            m_Quota.insert(m_Quota.end(), std::max(0, Random::Range(quota.minAmount, quota.maxAmount)), quota.nodeType);
    }

    void AssignTypes(NodeGrid untyped) {
        for (const Config::NodeChancesAtY& row : m_Config.nodeChancesAtY) {
            // The grid passed in ends below the boss row: with 8 map rows it has indices 0 to 6,
            // so an entry for row 7 is skipped like any other outside the range.
            if (row.yIndex < 0 || row.yIndex >= Count(untyped)) continue;
            // A node is drawn, then typed, before the next one is drawn.
            for (Row pending = std::exchange(untyped[row.yIndex], {}); !pending.empty();) {
                const Ref<KM_Node> node = CardLists::TakeOne(pending);
                AssignFromQuota(*node, DrawType(row.nodeChances));
            }
        }
        // Rows with an entry of their own were emptied when they were typed, so only the nodes of
        // the other rows are gathered here and none is typed twice.
        Row remaining;
        for (const Row& row : untyped) remaining.insert(remaining.end(), row.begin(), row.end());
        while (!remaining.empty()) AssignRemaining(*CardLists::TakeOne(remaining));
    }

private:
    // A weighted draw: with weights 3 and 1 the total is 4, so 0 to 2 give the first type, while 3
    // is lowered by 3 to 0 and gives the second.
    static NodeType DrawType(const std::vector<Config::NodeChances>& chances) {
        int total = 0;
        for (const Config::NodeChances& entry : chances) total += entry.chances;
        int drawn = Random::Range(0, total);
        for (const Config::NodeChances& entry : chances) {
            if (drawn < entry.chances) return entry.nodeType;
            drawn -= entry.chances;
        }
        // An empty list ends here, for instance when the neighbours rule out every remaining
        // entry.
        return NodeType::BATTLE;
    }

    /// A neighbour without a type yet counts as a shop.
    bool IsAllowed(const KM_Node& node, NodeType type) const {
        const auto hasType = [type](const Ref<KM_Node>& other) { return other->nodeData->m_NodeType == type; };
        // Both directions are checked because nodes are typed in random order, so a node above may
        // have its type before the one below. The starting node is never typed and keeps the
        // default SHOP, which counts against the nodes it leads to.
        return std::ranges::count(m_Config.nonConsecutiveNodeTypes, type) == 0 ||
               (std::ranges::none_of(node.m_NextNodes, hasType) && std::ranges::none_of(node.m_PreviousNodes, hasType));
    }

    void AssignFromQuota(KM_Node& node, NodeType type) {
        node.AssignNodeType(type);
        // A type drawn for a whole row also uses up the quota, but is not limited by it: with two
        // elites in the quota and three drawn by rows, the third finds nothing to erase and stays
        // an elite.
        if (const auto entry = std::ranges::find(m_Quota, type); entry != m_Quota.end()) m_Quota.erase(entry);
    }

    void AssignRemaining(KM_Node& node) {
        // Quota entries that do not suit this node stay in the list for later nodes. The chances
        // are used only when no entry suits.
        const auto allowed = CardLists::Where(m_Quota, [&](NodeType type) { return IsAllowed(node, type); });
        if (!allowed.empty()) return AssignFromQuota(node, Random::Pick(allowed));
        const auto isAllowed = [&](const Config::NodeChances& entry) { return IsAllowed(node, entry.nodeType); };
        node.AssignNodeType(DrawType(CardLists::Where(m_Config.remainingRandomNodeChances, isAllowed)));
    }

    const Config& m_Config;
    std::vector<NodeType> m_Quota;
};

}  // namespace

REGISTER_TYPE(KM_MapNodeManager);

void KM_MapNodeManager::Describe(Fields& fields) {
    fields.Required("nodeGenerator", nodeGenerator).Required("startingNodeIcon", startingNodeIcon);
    fields.Required("shopNodeIcon", shopNodeIcon)
        .Required("restNodeIcon", restNodeIcon)
        .Required("eventNodeIcon", eventNodeIcon);
    fields.Required("battleNodeIcon", battleNodeIcon).Required("eliteNodeIcon", eliteNodeIcon);
}

void KM_MapNodeManager::Init(const KM_MapNodeConfigurationData& config) {
    // The generator reads link counts from its own copy, while this class reads the size and the
    // types from the other, so both must be set together.
    mapNodeConfigurationData = nodeGenerator->mapNodeConfigurationData = config;
}

void KM_MapNodeManager::GenerateNodeArrayInit(int randomSeed) {
    // The seed must be in force before the typer exists, since its constructor already draws the
    // quotas. It holds through the boss, whose seeds are drawn last. Moving or adding a draw in
    // between can change the map that a seed gives.
    const ScopedSeed seeded(randomSeed);
    // A size of 0 by 0 becomes one column and two rows, the least that the generator can work
    // with: it reads the first row and the row below the boss.
    ResetGrid(std::max(mapNodeConfigurationData.mapSizeX, 1), std::max(mapNodeConfigurationData.mapSizeY, FEWEST_ROWS));
    NodeTyper typer(mapNodeConfigurationData);
    typer.AssignTypes(nodeGenerator->GenerateRandomNodes(nodeArray));
    nodeGenerator->GenerateBossNode(nodeArray);
    FinishGrid();
}

void KM_MapNodeManager::GenerateNodeArrayFromSavedata(const NodeDataGrid& records) {
    // All rows get the width of the first record row. An empty record grid throws here, before any
    // old node is destroyed.
    ResetGrid(Count(records.at(0)), Count(records));
    nodeGenerator->GenerateNodesFromSaveData(nodeArray, records);
    FinishGrid();
}

void KM_MapNodeManager::ResetGrid(int columns, int rows) {
    // This has to precede the assign, because the old nodes are found through the grid.
    for (const Ref<KM_Node>& node : AllNodes()) Destroy(node->Object());
    nodeArray.assign(rows, Row(columns));
}

void KM_MapNodeManager::FinishGrid() {
    const KM_SO_Boss* boss = KM_WorldMap::Instance()->GetCurrentSectorBossData();
    // The order follows the values of NODETYPE, from SHOP at 0 to BOSS at 5; a new type without an
    // entry here would make the lookup below throw. Without boss data the entry is null, and the
    // boss keeps the picture it has.
    const std::array iconsByType = {shopNodeIcon,   restNodeIcon,  eventNodeIcon,
                                    battleNodeIcon, eliteNodeIcon, boss ? boss->BossSprite() : nullptr};
    const Row nodes = AllNodes();
    for (const Ref<KM_Node>& node : nodes) node->SetImage(iconsByType.at(static_cast<int>(node->nodeData->m_NodeType)));
    // Nodes are listed row by row from the bottom, so the first is the start and the last is the
    // boss. The starting icon must come after the loop, which has just given that node the icon of
    // its type.
    m_StartingNode = nodes.at(0);
    m_StartingNode->SetImage(startingNodeIcon);
    m_FinalNode = nodes.back();
}

Row KM_MapNodeManager::AllNodes() const {
    Row nodes;
    for (const Row& row : nodeArray)
        for (const Ref<KM_Node>& node : row)
            if (node) nodes.push_back(node);
    return nodes;
}

Ref<KM_Node> KM_MapNodeManager::NodeAt(Vec2 cell) const {
    const IVec2 index(cell);
    // The row is checked first, because the column check reads the length of that row.
    const bool inside =
        index.y >= 0 && index.y < Count(nodeArray) && index.x >= 0 && index.x < Count(nodeArray[index.y]);
    return inside ? nodeArray[index.y][index.x] : nullptr;
}

std::string KM_MapNodeManager::DebugCurrentNodeArray() const {
    std::string picture;
    // Reversed, so that the boss row is printed first.
    for (const Row& row : nodeArray | std::views::reverse) {
        for (const Ref<KM_Node>& node : row) picture += !node ? "[0]" : node == m_FinalNode ? "[2]" : "[1]";
        picture += '\n';
    }
    return picture;
}
