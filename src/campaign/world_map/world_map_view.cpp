/*
 * Draws the sector's sheet and shows where the commander stands on it. Draw sizes the sheet and
 * inks the land around nodes, links and title. WalkTo animates a move, and StandOn then sets the
 * same scroll and marker position outright and marks the progress of all nodes. Both take the
 * scroll from ScrollPositionFor, so the view does not jump between them.
 */
#include "campaign/world_map/world_map_view.h"

#include "campaign/nodes/map_node_manager.h"
#include "campaign/world_map/map_land.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float SCROLL_SECONDS = 0.6f;
constexpr float WALK_SECONDS = 1;

Vec2 PlaceOf(const KM_Node& node) {
    return Vec2(node.Object()->LocalPosition());
}

}  // namespace

REGISTER_TYPE(WorldMapView);

void WorldMapView::Describe(Fields& fields) {
    fields.Required("m_Nodes", m_Nodes).Required("m_Scroll", m_Scroll).Required("m_Paper", m_Paper);
    fields.Required("m_LandName", m_LandName).Required("m_Scenery", m_Scenery).Required("charaObject", charaObject);
    fields("m_Lands", m_Lands)("m_RoomAboveBoss", m_RoomAboveBoss);
}

void WorldMapView::Draw(KM_Biome::Biome biome, int seed) {
    const auto found = std::ranges::find(m_Lands, KM_Biome::GetIDByBiome(biome), &MapLand::biome);
    // A biome without a land of its own takes the first, so the list must hold at least one.
    const MapLand& land = found == m_Lands.end() ? *m_Lands.at(0) : **found;
    UiRect& sheet = *m_Scroll->content;
    sheet.SetSize({sheet.Width(), PlaceOf(*m_Nodes->FinalNode()).y + m_RoomAboveBoss});
    m_Paper->color = land.paperColor;
    m_LandName->SetTerm(land.nameTerm);

    std::vector<MapLand::Clearing> clearings;
    const auto onScenery = [this](const Component& part) {
        return Vec2(m_Scenery->InverseTransformPoint(part.Object()->Position()));
    };
    // Clears a capsule around a rectangle. One of 300 by 100 gives ends 100 to either side of the
    // middle and a radius of 50, which spans the full 300. One taller than wide gets a circle of
    // half its height.
    const auto keepClear = [&](const UiRect& rect) {
        const Vec2 reach(std::max(0.0f, rect.Width() - rect.Height()) / 2, 0);
        clearings.push_back({onScenery(rect) - reach, onScenery(rect) + reach, rect.Height() / 2});
    };
    for (const Ref<KM_Node>& node : m_Nodes->AllNodes()) {
        keepClear(node->button->GetRect());
        for (const Ref<KM_Node>& next : node->m_NextNodes) clearings.push_back({onScenery(*node), onScenery(*next)});
    }
    keepClear(m_LandName->GetRect());
    land.Ink(m_Scenery, clearings, seed);
}

/// The node comes to where the starting node is when the sheet is at its lowest, unless the nodes it leads to would
/// then be under the bar at the top: those come no higher than the boss stands when the sheet is at its highest.
float WorldMapView::ScrollPositionFor(const KM_Node& node) const {
    // With 1000 in view, a sheet of 2300, 300 of room, the start at 200 and the node at 600, the
    // scroll is 400. A next node at 1500 raises it to 1500 + 300 - 1000 = 800. The result is -800,
    // as the sheet moves down to show what is higher.
    const float seen = m_Scroll->GetRect().Height();
    const float range = std::max(0.0f, m_Scroll->content->Height() - seen);
    float scroll = PlaceOf(node).y - PlaceOf(*m_Nodes->StartingNode()).y;
    for (const Ref<KM_Node>& next : node.m_NextNodes)
        scroll = std::max(scroll, PlaceOf(*next).y + m_RoomAboveBoss - seen);
    return -std::clamp(scroll, 0.0f, range);
}

Routine WorldMapView::WalkTo(Ref<KM_Node> node) {
    // Stops any scrolling still under way, which would work against the tween.
    m_Scroll->StopMovement();
    co_await Tween::AnchoredMoveY(m_Scroll->content, ScrollPositionFor(*node), SCROLL_SECONDS);
    co_await Tween::LocalMove(charaObject, node->Object()->LocalPosition(), WALK_SECONDS);
}

void WorldMapView::StandOn(Ref<KM_Node> node, const std::vector<Vec2>& passedCells) {
    using enum KM_Node::Progress;
    m_Scroll->content->SetAnchoredPosition({0, ScrollPositionFor(*node)});
    charaObject->SetLocalPosition(node->Object()->LocalPosition());

    // Reads the progress already shown on earlier nodes, so AllNodes must list a node after those
    // that lead to it. Open spreads as Ahead from row to row; a node reached only from Passed or
    // Missed ones is Missed.
    const auto leadsOn = [](const Ref<KM_Node>& before) {
        return before->ShownProgress() == Open || before->ShownProgress() == Ahead;
    };
    const auto progressOf = [&](const Ref<KM_Node>& other) {
        // Tested first, because the starting node is in row 0 and would otherwise show as Passed
        // while the commander stands on it.
        if (other == node) return Current;
        if (other->yIndex == 0 || std::ranges::count(passedCells, Vec2(other->xIndex, other->yIndex)) > 0)
            return Passed;
        if (std::ranges::count(node->m_NextNodes, other) > 0) return Open;
        return std::ranges::any_of(other->m_PreviousNodes, leadsOn) ? Ahead : Missed;
    };
    const std::vector<Ref<KM_Node>> nodes = m_Nodes->AllNodes();
    for (const Ref<KM_Node>& each : nodes) each->ShowProgress(progressOf(each));
    // A second loop, so that links are drawn when the nodes at both ends have their new progress.
    for (const Ref<KM_Node>& each : nodes) each->ShowLinks();
}
