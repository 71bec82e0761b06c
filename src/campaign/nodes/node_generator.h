#pragma once

#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/node.h"

/// Makes, places and links the nodes of a map. It draws from the shared generator as it stands.
class KM_NodeGenerator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills every row but the last. Gives the nodes of each row in the order made, leaving out the starting node.
    NodeGrid GenerateRandomNodes(NodeGrid& grid);
    /// Fills the last row; the whole row below leads there.
    Ref<KM_Node> GenerateBossNode(NodeGrid& grid);
    /// The grid must have the size of the records.
    void GenerateNodesFromSaveData(NodeGrid& grid, const NodeDataGrid& records);

    KM_MapNodeConfigurationData mapNodeConfigurationData;

private:
    std::vector<Ref<KM_Node>> CreateRandomNodesForRow(NodeGrid& grid, int row);
    Ref<KM_Node> CreateRandomNode(NodeGrid& grid, int column, int row);
    Ref<KM_Node> PlaceNode(NodeGrid& grid, std::shared_ptr<KM_NodeData> record);

    Ref<SceneObject> nodeGroup;
    Ref<KM_Node> nodePrefab;
    Ref<KM_Node> bossNodePrefab;
    float startingYPos = 0;
    float xSpacing = 1.5f;
    float ySpacing = 1.5f;
    float xOffset = 0.3f;  ///< How far a node may stray from its cell.
    float yOffset = 0.3f;
};
