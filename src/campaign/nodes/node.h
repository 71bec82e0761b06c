#pragma once

#include "campaign/nodes/node_data.h"

class Button;
class Image;
class KM_DrawLine;
class Sprite;

/// A node of the world map as the player sees and taps it.
class KM_Node final : public Component {
public:
    /// Where a node lies on the player's way through the sector.
    enum class Progress { Ahead, Open, Current, Passed, Missed };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void AssignArrayIndex(int x, int y);
    void AssignNodeType(KM_NodeData::NODETYPE type);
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

    void ShowProgress(Progress progress);
    Progress ShownProgress() const { return m_Progress; }
    /// Colours the paths that leave the node, once all nodes show their progress.
    void ShowLinks();

    std::shared_ptr<KM_NodeData> nodeData = std::make_shared<KM_NodeData>();
    Ref<KM_DrawLine> drawLine;
    std::vector<Ref<KM_Node>> m_PreviousNodes;
    std::vector<Ref<KM_Node>> m_NextNodes;
    std::vector<Ref<KM_Node>> m_SortedNextNodes;
    int xIndex = 0;
    int yIndex = 0;
    Ref<Button> button;
    Ref<Image> nodeImage;

private:
    Ref<SceneObject> m_OpenMark;
    Ref<SceneObject> m_PassedMark;
    Color m_AheadColor;
    Color m_OpenColor;
    Color m_PassedColor;
    Color m_MissedColor;
    std::vector<Ref<Image>> m_Links;  ///< One for each of `m_NextNodes`.
    Progress m_Progress = Progress::Ahead;
};

/// Rows of cells, from the starting row up. An empty cell holds nothing.
using NodeGrid = std::vector<std::vector<Ref<KM_Node>>>;
using NodeDataGrid = std::vector<std::vector<std::shared_ptr<KM_NodeData>>>;
