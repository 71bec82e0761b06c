#pragma once

#include "campaign/nodes/node_data.h"

class Button;
class Image;
class KM_DrawLine;
class Sprite;

/// A node of the world map as the player sees and taps it.
class KM_Node final : public Component {
public:
    void Describe(Fields& fields) override;

    void AssignArrayIndex(int x, int y);
    void AssignIndexToData(int x, int y);
    void AssignPositionOffsetToData(float x, float y);
    void AssignNodeType(KM_NodeData::NODETYPE type);
    void AssignRandomSeedsToData();
    void SetImage(Sprite* sprite);

    /// Neither adds a node twice.
    void AddNextNode(Ref<KM_Node> node);
    void AddPreviousNode(Ref<KM_Node> node);
    void AssignNextNodesToData();
    void DrawLineToNextNode();

    void SortNextNodeByXIdx();
    /// Links the next nodes for keys and pads; call `SortNextNodeByXIdx` first.
    void SetNextNodeNavigation();
    void SelectNextNode();

    std::shared_ptr<KM_NodeData> nodeData = std::make_shared<KM_NodeData>();
    Ref<KM_DrawLine> drawLine;
    std::vector<Ref<KM_Node>> m_PreviousNodes;
    std::vector<Ref<KM_Node>> m_NextNodes;
    std::vector<Ref<KM_Node>> m_SortedNextNodes;
    int xIndex = 0;
    int yIndex = 0;
    Ref<Button> button;
    Ref<Image> nodeImage;
};

/// Rows of cells, from the starting row up. An empty cell holds nothing.
using NodeGrid = std::vector<std::vector<Ref<KM_Node>>>;
using NodeDataGrid = std::vector<std::vector<std::shared_ptr<KM_NodeData>>>;
