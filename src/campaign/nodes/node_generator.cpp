/*
 * Creates the nodes of a map from the bottom up, links them and places them in the scene. A new
 * map begins with one node in the middle column; each further row grows out of the links drawn
 * from the row below, and the boss is made last, because it ties itself to the finished row
 * beneath it. A saved map skips the draws and is rebuilt from its records. Both ways create nodes
 * through PlaceNode, which also enters them in the grid.
 */
#include "campaign/nodes/node_generator.h"

#include "cards/data/lists.h"
#include "core/framework/min_max.h"
#include "engine/ui/selectable.h"

namespace {

using Row = std::vector<Ref<KM_Node>>;

Row WithoutGaps(Row row) {
    std::erase_if(row, [](const Ref<KM_Node>& node) { return !node; });
    return row;
}

void Link(Ref<KM_Node> from, Ref<KM_Node> to) {
    // Both directions are set together, since the typing of nodes looks at the neighbours below as
    // well as above.
    from->AddNextNode(to);
    to->AddPreviousNode(from);
}

/// The columns that a node can lead to without crossing a link that a neighbour has made.
std::vector<int> CandidateColumns(const Row& row, int column) {
    // A step sideways is barred when the neighbour on that side already leads to this node's
    // column. If the node in column 3 leads to column 2, the one in column 2 may not lead to
    // column 3, as the two lines would cross. A gap has no links to cross.
    const auto isFree = [&](int step) {
        const int side = column + step;
        if (side < 0 || side >= Count(row)) return false;
        return !row[side] || std::ranges::none_of(row[side]->m_NextNodes,
                                                  [&](const Ref<KM_Node>& next) { return next->xIndex == column; });
    };
    std::vector<int> columns;
    if (isFree(-1)) columns.push_back(column - 1);
    // Straight up is always possible, so the list is never empty.
    columns.push_back(column);
    if (isFree(1)) columns.push_back(column + 1);
    return columns;
}

}  // namespace

REGISTER_TYPE(KM_NodeGenerator);

void KM_NodeGenerator::Describe(Fields& fields) {
    fields.Required("nodeGroup", nodeGroup)
        .Required("nodePrefab", nodePrefab)
        .Required("bossNodePrefab", bossNodePrefab);
    fields("startingYPos", startingYPos)("xSpacing", xSpacing)("ySpacing", ySpacing)("xOffset", xOffset)("yOffset",
                                                                                                         yOffset);
}

NodeGrid KM_NodeGenerator::GenerateRandomNodes(NodeGrid& grid) {
    CreateRandomNode(grid, Count(grid[0]) / 2, 0);
    // The empty first row stands for the starting row, so that an index here equals the row index
    // in the grid, which the typing by row relies on.
    NodeGrid created(1);
    for (int row = 1; row < Count(grid) - 1; ++row) created.push_back(CreateRandomNodesForRow(grid, row));
    return created;
}

Row KM_NodeGenerator::CreateRandomNodesForRow(NodeGrid& grid, int row) {
    // The link count belongs to the row that the links leave, not to the row being filled.
    const KM_MinMax links = mapNodeConfigurationData.GetConnectedNodeForYIndex(row - 1);
    const Row below = WithoutGaps(grid[row - 1]);
    Row created;
    // Each draw is made when its turn comes, between the draws of the nodes it creates, so a seed gives one map.
    for (Row pending = below; !pending.empty();) {
        const Ref<KM_Node> previous = CardLists::TakeOne(pending);
        // This needs the row with its gaps, because it is indexed by column.
        std::vector<int> candidates = CandidateColumns(grid[row - 1], previous->xIndex);
        // The minimum is capped by the columns available, and the upper bound is kept from falling
        // below it. With a minimum of 2 and a maximum of 4, two or three links are drawn; a node
        // at the left edge has at most two candidates, so a draw of three ends after two.
        const int fewest = std::min(Count(candidates), static_cast<int>(links.minValue));
        const int count = Random::Range(fewest, std::max(static_cast<int>(links.maxValue), fewest));
        for (int link = 0; link < count && !candidates.empty(); ++link) {
            const int column = CardLists::TakeOne(candidates);
            // The cell may already hold a node that another link has made. The paths then meet
            // there, and the node is not listed a second time.
            if (!grid[row][column]) created.push_back(CreateRandomNode(grid, column, row));
            Link(previous, grid[row][column]);
        }
        // Only now are all links of this node known and their targets placed, which both calls
        // need.
        previous->AssignNextNodesToData();
        previous->DrawLineToNextNode();
    }
    return created;
}

Ref<KM_Node> KM_NodeGenerator::CreateRandomNode(NodeGrid& grid, int column, int row) {
    auto record = std::make_shared<KM_NodeData>();
    record->m_NodeXIndex = column;
    record->m_NodeYIndex = row;
    // The offsets are kept in the record, so a loaded map puts each node in the same spot.
    record->m_NodeXOffset = Random::Range(-xOffset, xOffset);
    record->m_NodeYOffset = Random::Range(-yOffset, yOffset);
    record->GenerateRandomSeeds();
    return PlaceNode(grid, std::move(record));
}

Ref<KM_Node> KM_NodeGenerator::GenerateBossNode(NodeGrid& grid) {
    auto record = std::make_shared<KM_NodeData>();
    // The type must be set before PlaceNode, which chooses the prefab and the position by it.
    record->m_NodeType = KM_NodeData::NODETYPE::BOSS;
    record->m_NodeXIndex = Count(grid[0]) / 2;
    record->m_NodeYIndex = Count(grid) - 1;
    record->GenerateRandomSeeds();
    const Ref<KM_Node> boss = PlaceNode(grid, std::move(record));
    // The boss takes links from the whole row, regardless of columns and of the configured link
    // counts.
    for (const Ref<KM_Node>& previous : WithoutGaps(grid[boss->yIndex - 1])) {
        Link(previous, boss);
        previous->AssignNextNodesToData();
        previous->DrawLineToNextNode();
    }
    return boss;
}

void KM_NodeGenerator::GenerateNodesFromSaveData(NodeGrid& grid, const NodeDataGrid& records) {
    Row placed;
    for (const auto& row : records)
        for (const auto& record : row)
            if (record) placed.push_back(PlaceNode(grid, record));
    // Linking waits until every node is placed, because links lead to rows that come later in the
    // records. The record already holds the cells, so it is not written again.
    for (const Ref<KM_Node>& node : placed) {
        for (const Vec2& cell : node->nodeData->m_NextNodesIndex)
            Link(node, grid.at(static_cast<int>(cell.y)).at(static_cast<int>(cell.x)));
        node->DrawLineToNextNode();
    }
}

Ref<KM_Node> KM_NodeGenerator::PlaceNode(NodeGrid& grid, std::shared_ptr<KM_NodeData> record) {
    const int column = record->m_NodeXIndex;
    const int row = record->m_NodeYIndex;
    const bool isBoss = record->m_NodeType == KM_NodeData::NODETYPE::BOSS;
    // Centres the middle column: with 7 columns and a spacing of 1.5 the first lies at -4.5,
    // column 3 at 0 and column 6 at 4.5, before the offsets.
    const float startingXPos = -(xSpacing * static_cast<float>(Count(grid[0]) / 2));
    // The boss is drawn higher than its grid row: in a grid of 8 rows it is stored in row 7 but
    // stands at the height of row 9.
    const Vec2 cell = isBoss ? Vec2(0, Count(grid) + 1) : Vec2(column, row);

    const Ref<KM_Node> node = Instantiate(isBoss ? bossNodePrefab : nodePrefab, nodeGroup);
    node->Object()->SetName(fmt::format("Node_{}_{}", row, column));
    node->Object()->SetLocalPosition({isBoss ? 0.f : startingXPos + xSpacing * cell.x + record->m_NodeXOffset,
                                      startingYPos + ySpacing * cell.y + record->m_NodeYOffset, 0});
    // The record is moved away here, so anything read from it has to be read above.
    node->nodeData = std::move(record);
    node->AssignArrayIndex(column, row);
    // A new node cannot be pressed until other code enables its button.
    node->button->SetInteractable(false);
    return grid[row][column] = node;
}
