#pragma once

#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/node.h"

class KM_NodeGenerator;

/// Owns the node grid of the open world map.
class KM_MapNodeManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const KM_MapNodeConfigurationData& config);
    /// The same seed and configuration always give the same map.
    void GenerateNodeArrayInit(int randomSeed);
    /// The new nodes share the given records.
    void GenerateNodeArrayFromSavedata(const NodeDataGrid& records);
    /// One line per row, from the top down.
    std::string DebugCurrentNodeArray() const;

    /// Every node, from the starting row up.
    std::vector<Ref<KM_Node>> AllNodes() const;
    /// Empty for a gap, or a cell outside the grid.
    Ref<KM_Node> NodeAt(Vec2 cell) const;
    Ref<KM_Node> StartingNode() const { return m_StartingNode; }
    Ref<KM_Node> FinalNode() const { return m_FinalNode; }

    KM_MapNodeConfigurationData mapNodeConfigurationData;
    NodeGrid nodeArray;

private:
    void ResetGrid(int columns, int rows);
    /// Finds the start and the boss, and gives every node its icon.
    void FinishGrid();

    Ref<KM_NodeGenerator> nodeGenerator;
    Sprite* startingNodeIcon = nullptr;
    Sprite* shopNodeIcon = nullptr;
    Sprite* battleNodeIcon = nullptr;
    Sprite* eliteNodeIcon = nullptr;
    Sprite* eventNodeIcon = nullptr;
    Sprite* restNodeIcon = nullptr;
    Ref<KM_Node> m_StartingNode;
    Ref<KM_Node> m_FinalNode;
};
