/*
 * Handles a map node in the scene: its button, its picture, its links and the look that shows the
 * player's progress. Links are held as references in both directions, while the saved record gets
 * only the cells of the next nodes. The links must be complete and the nodes placed before the
 * lines are drawn. Progress must then be set on all nodes before the links are coloured, because a
 * line's colour can depend on the node at its far end.
 */
#include "campaign/nodes/node.h"

#include "campaign/world_map/world_map.h"
#include "core/framework/extension_methods.h"
#include "core/framework/scene_components.h"
#include "engine/ui/ui.h"

namespace {

constexpr float SPENT_SATURATION = 0.15f;
constexpr float MISSED_ALPHA = 0.5f;
constexpr float SPENT_SCALE = 0.8f;
constexpr float OPEN_SCALE = 1.2f;

}  // namespace

REGISTER_TYPE(KM_Node);

void KM_Node::Describe(Fields& fields) {
    fields.Required("drawLine", drawLine).Required("button", button).Required("nodeImage", nodeImage);
    fields.Required("m_OpenMark", m_OpenMark).Required("m_PassedMark", m_PassedMark);
    fields("m_AheadColor", m_AheadColor)("m_OpenColor", m_OpenColor);
    fields("m_PassedColor", m_PassedColor)("m_MissedColor", m_MissedColor);
}

void KM_Node::OnCreated() {
    button->onClick.Add(this, [this] {
        // Switched off before the move starts, so that a second press does not ask for the same
        // move again.
        button->SetInteractable(false);
        KM_WorldMap::Instance()->MoveToNode(this, false, false, false, true);
        Log::Info("node clicked");
    });
}

void KM_Node::AssignArrayIndex(int x, int y) {
    xIndex = x;
    yIndex = y;
}

void KM_Node::AssignNodeType(KM_NodeData::NODETYPE type) {
    nodeData->m_NodeType = type;
}

void KM_Node::SetImage(Sprite* sprite) {
    // A null sprite leaves the present picture in place.
    if (sprite) nodeImage->sprite = sprite;
}

void KM_Node::AddNextNode(Ref<KM_Node> node) {
    ExtentionMethods::AddIfMissing(m_NextNodes, node);
}

void KM_Node::AddPreviousNode(Ref<KM_Node> node) {
    ExtentionMethods::AddIfMissing(m_PreviousNodes, node);
}

void KM_Node::AssignNextNodesToData() {
    // Rebuilt from scratch, so a repeated call adds no duplicates. Each entry is column first,
    // then row; a link added later is missing from the record until the next call.
    nodeData->m_NextNodesIndex.clear();
    for (const Ref<KM_Node>& next : m_NextNodes) nodeData->m_NextNodesIndex.emplace_back(next->xIndex, next->yIndex);
}

void KM_Node::DrawLineToNextNode() {
    // Lines are appended in the order of the next nodes, which is how ShowLinks pairs them by
    // index. Call this once, after the last link is added.
    for (const Ref<KM_Node>& next : m_NextNodes) {
        const Ref<SceneObject> line =
            drawLine->DrawLineConnector(Object()->LocalPosition(), next->Object()->LocalPosition());
        m_Links.push_back(line->GetComponent<Image>());
    }
}

void KM_Node::SortNextNodeByXIdx() {
    // A copy is sorted, because reordering the next nodes themselves would break their pairing
    // with the lines.
    m_SortedNextNodes = m_NextNodes;
    std::ranges::sort(m_SortedNextNodes, {}, [](const Ref<KM_Node>& node) { return node->xIndex; });
}

void KM_Node::SetNextNodeNavigation() {
    const int count = Count(m_SortedNextNodes);
    // The index wraps round: with three next nodes, -1 gives 2 and 3 gives 0, so stepping sideways
    // runs in a ring.
    const auto buttonAt = [&](int index) { return m_SortedNextNodes[(index + count) % count]->button; };
    // The next nodes lead back to this one only while its own button can be pressed.
    const Ref<Button> own = button->Interactable() ? button : nullptr;
    for (int i = 0; i < count; ++i)
        buttonAt(i)->navigation = Navigation::Explicit({}, own, buttonAt(i - 1), buttonAt(i + 1));
    if (count > 0 && own) own->navigation = Navigation::Explicit(buttonAt(0), {}, {}, {});
}

void KM_Node::SelectNextNode() {
    if (!m_NextNodes.empty()) m_NextNodes.front()->button->Select();
}

void KM_Node::ShowProgress(Progress progress) {
    m_Progress = progress;
    // Ahead and Current differ in nothing set here. Every property is written for each state, so a
    // node can change from any state to any other.
    const bool spent = progress == Progress::Passed || progress == Progress::Missed;
    m_OpenMark->SetActive(progress == Progress::Open);
    m_PassedMark->SetActive(progress == Progress::Passed);
    nodeImage->saturation = spent ? SPENT_SATURATION : 1;
    nodeImage->SetAlpha(progress == Progress::Missed ? MISSED_ALPHA : 1);
    nodeImage->Object()->SetLocalScale(Vec3(spent ? SPENT_SCALE : progress == Progress::Open ? OPEN_SCALE : 1));
}

void KM_Node::ShowLinks() {
    for (int i = 0; i < Count(m_Links); ++i) {
        // The far end matters only for a passed node: the link to a passed or current node was
        // walked and gets the passed colour, its other links the missed one. Open nodes share the
        // colour of those ahead.
        const Progress end = m_NextNodes[i]->m_Progress;
        Color& color = m_Links[i]->color;
        if (m_Progress == Progress::Current) {
            color = m_OpenColor;
        } else if (m_Progress == Progress::Passed) {
            color = end == Progress::Passed || end == Progress::Current ? m_PassedColor : m_MissedColor;
        } else {
            color = m_Progress == Progress::Missed ? m_MissedColor : m_AheadColor;
        }
    }
}
