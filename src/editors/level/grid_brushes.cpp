/*
 * Finds the ground point under the pointer, works out which corners and cells the current brush
 * covers, marks them, and starts the edit from the mouse buttons. UpdateDefault is the entry point
 * and picks one SelectFor method by m_BrushMode; keys and the panel's buttons change that mode
 * through ChangeBrushMode. The selection is kept in m_HighlightedVertexIndexes and
 * m_HighlightedGridIndex, from which the markers are drawn, so it has to be refreshed before the
 * markers are shown or an edit is made.
 */
#include "battle/map/grid_helper.h"
#include "battle/map/grid_marker.h"
#include "battle/map/map_builder.h"
#include "editors/level/brush_buttons_ui.h"
#include "editors/level/brush_intensity_ui.h"
#include "editors/level/grid_manager.h"
#include "editors/level/grid_paint_texture_selector.h"
#include "editors/level/models/model_viewer_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

/// The digit keys 1 to 8, in the order in which they are tried.
constexpr std::array<std::pair<Key, KM_BrushMode>, 8> kBrushKeys{{
    {Key::Digit1, KM_BrushMode::SLOPE},
    {Key::Digit2, KM_BrushMode::EXTRUDE},
    {Key::Digit3, KM_BrushMode::FLATTEN},
    {Key::Digit4, KM_BrushMode::PAINT},
    {Key::Digit5, KM_BrushMode::PLACE_PROPS},
    {Key::Digit6, KM_BrushMode::DELETE_PROPS},
    {Key::Digit7, KM_BrushMode::PLACE_ADD_ENTITIES},
    {Key::Digit8, KM_BrushMode::DELETE_SPAWN_POINT},
}};

/// Where the nearest-vertex search starts.
constexpr float kFarAway = 1000;

const char* LabelOf(KM_BrushMode mode) {
    switch (mode) {
        case KM_BrushMode::SLOPE: return "BRUSH MODE : NORMAL";
        case KM_BrushMode::FLATTEN: return "BRUSH MODE : FLATTEN";
        case KM_BrushMode::EXTRUDE: return "BRUSH MODE : EXTRUDE";
        case KM_BrushMode::PAINT: return "BRUSH MODE : PAINT";
        case KM_BrushMode::PLACE_PROPS: return "BRUSH MODE : PLACE PROPS";
        case KM_BrushMode::DELETE_PROPS: return "BRUSH MODE : DELETE PROPS";
        case KM_BrushMode::PLACE_ADD_ENTITIES: return "BRUSH MODE : PLACE SPAWN POINT";
        case KM_BrushMode::DELETE_SPAWN_POINT: return "BRUSH MODE : DELETE SPAWN POINT";
        case KM_BrushMode::NONE: break;
    }
    return nullptr;
}

}  // namespace

std::optional<Vec3> KM_GridManager::PointerHit() const {
    // A pointer over the interface counts as no hit, so a click on a panel does not also edit the
    // ground behind it.
    if (!m_MainCamera || Ui::IsPointerOverInterface()) return std::nullopt;
    const Ray ray = m_MainCamera->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::kUnbounded, m_GridLayerMask);
    if (!hit) return std::nullopt;
    return hit->point;
}

Vec3 KM_GridManager::CellCentreUnder(const Vec3& point) const {
    // A hit on the far wall of the last column or row belongs to that cell, not to the next row.
    const int column = Clamp(TruncateToInt(point.x) / m_GridSize, 0, std::max(m_MapWidthX - 1, 0));
    // With cells of size 2 in a map 10 cells deep, z = 7.3 truncates to 7 and gives row 3, whose
    // centre is at 7. z = 20 would give row 10 and is held to row 9, with its centre at 19. The
    // inner max keeps the range valid for a map of depth 0.
    const int row = Clamp(TruncateToInt(point.z) / m_GridSize, 0, std::max(m_MapWidthZ - 1, 0));
    return {(column + 0.5f) * m_GridSize, point.y, (row + 0.5f) * m_GridSize};
}

void KM_GridManager::UpdateDefault() {
    // The camera rig may come alive after the grid editor.
    if (!m_MainCamera) m_MainCamera = Camera::Main();
    const std::optional<Vec3> hit = HasGrid() ? PointerHit() : std::nullopt;
    if (!hit) {
        ClearVertexMarker();
    } else {
        switch (m_BrushMode) {
            case KM_BrushMode::SLOPE: SelectForHeightBrush(*hit, true); break;
            case KM_BrushMode::EXTRUDE: SelectForHeightBrush(*hit, false); break;
            case KM_BrushMode::FLATTEN: SelectForFlatten(*hit); break;
            case KM_BrushMode::PAINT: SelectForPaint(*hit); break;
            case KM_BrushMode::PLACE_PROPS: SelectForPlacing(*hit, true); break;
            case KM_BrushMode::PLACE_ADD_ENTITIES: SelectForPlacing(*hit, false); break;
            case KM_BrushMode::DELETE_PROPS: SelectForDeleting(*hit, true); break;
            case KM_BrushMode::DELETE_SPAWN_POINT: SelectForDeleting(*hit, false); break;
            case KM_BrushMode::NONE: break;
        }
    }
    ReadBrushKeys();
}

void KM_GridManager::ReadBrushKeys() {
    // Only the first digit key found counts when several are pressed in one frame, and below the
    // period wins over the comma.
    for (const auto& [key, mode] : kBrushKeys) {
        if (Input::Pressed(key)) {
            ChangeBrushMode(mode);
            break;
        }
    }
    if (Input::Pressed(Key::Period)) {
        IncreaseBrushSize();
    } else if (Input::Pressed(Key::Comma)) {
        DecreaseBrushSize();
    }
    // A step forward and a step back in one frame both apply, and so cancel out.
    if (Input::Pressed(Key::Space) || Input::Pressed(Key::RightBracket)) RotateBrush(1);
    if (Input::Pressed(Key::LeftBracket)) RotateBrush(-1);
}

void KM_GridManager::RotateBrush(int step) {
    switch (m_BrushMode) {
        case KM_BrushMode::PLACE_ADD_ENTITIES: RotateAddEntityToPlace(step); break;
        case KM_BrushMode::PLACE_PROPS: RotatePropToPlace(step); break;
        case KM_BrushMode::PAINT: RotatePaint(step); break;
        default: break;
    }
}

void KM_GridManager::IncreaseBrushSize() {
    // A step past the limit is dropped, not clamped: with a maximum of 3.5, size 3 stays 3.
    if (m_BrushSize + 1 <= m_BrushSizeLimit.maxValue) ++m_BrushSize;
}

void KM_GridManager::DecreaseBrushSize() {
    if (m_BrushSize - 1 >= m_BrushSizeLimit.minValue) --m_BrushSize;
}

void KM_GridManager::ChangeBrushMode(KM_BrushMode brushMode) {
    // Set first, as ShowBrushPanels reads it. The panels and models of the brushes are hidden
    // before those of the new one are shown, so it does not matter which brush was active before.
    m_BrushMode = brushMode;
    ClearVertexMarker();
    m_BrushIntesityUI->Hide();
    m_TopGridPaints->HideTextureSelector();
    m_SideGridPaints->HideTextureSelector();
    if (m_PropsViewerManager) m_PropsViewerManager->HideUI();
    if (m_AddEntityViewerManager) m_AddEntityViewerManager->HideUI();
    if (m_PropToPlace) m_PropToPlace->SetActive(false);
    if (m_AddEntityToPlace) m_AddEntityToPlace->SetActive(false);
    if (const char* label = LabelOf(brushMode)) m_BrushModeText->SetText(label);
    ShowBrushPanels();
    m_BrushUI->MarkBrush(brushMode);
}

// Only shows, and relies on ChangeBrushMode having hidden the rest. Flattening, the two deleting
// brushes and NONE have no panel of their own.
void KM_GridManager::ShowBrushPanels() {
    switch (m_BrushMode) {
        case KM_BrushMode::SLOPE:
        case KM_BrushMode::EXTRUDE: m_BrushIntesityUI->Show(); break;
        case KM_BrushMode::PAINT:
            m_TopGridPaints->ShowTextureSelector();
            m_SideGridPaints->ShowTextureSelector();
            break;
        case KM_BrushMode::PLACE_PROPS:
            if (m_PropsViewerManager) m_PropsViewerManager->ShowUI();
            if (m_PropToPlace) m_PropToPlace->SetActive(true);
            break;
        case KM_BrushMode::PLACE_ADD_ENTITIES:
            if (m_AddEntityViewerManager) m_AddEntityViewerManager->ShowUI();
            if (m_AddEntityToPlace) m_AddEntityToPlace->SetActive(true);
            break;
        default: break;
    }
}

void KM_GridManager::SetGridManagerUI(bool show) {
    m_BrushModeHolder->SetActive(show);
    if (show) {
        m_BrushUI->Show();
        m_BrushIntesityUI->Show();
        ChangeBrushMode(KM_BrushMode::SLOPE);
    } else {
        m_BrushUI->Hide();
        m_BrushIntesityUI->Hide();
        // ChangeBrushMode clears only the vertex markers, so the cell markers are cleared here.
        ClearGridMarker();
        ChangeBrushMode(KM_BrushMode::NONE);
    }
}

// Gives the top vertices the brush covers and, as a side effect, leaves the covered cells in
// m_HighlightedGridIndex. That list is emptied first, so after an early return both are empty.
// Size 0 picks one corner, 1 a whole cell, and more than 1 the cells found around it; a size
// between 0 and 1 selects nothing.
std::vector<int> KM_GridManager::GetNearbyVertexIndexes(const Vec3& point, float brushSize) {
    m_HighlightedGridIndex.clear();
    if (!HasGrid()) return {};
    const std::vector<KM_GridData>& cells = GridDataList();
    const Vec3 centre = CellCentreUnder(point);
    const int cell = GetGridIndexFromPoint(centre);
    if (cell < 0 || cell >= Count(cells)) return {};
    const std::vector<Vec3>& vertices = Vertices();
    std::vector<int> found;
    if (brushSize == 0) {
        int nearest = -1;
        float best = kFarAway;
        for (const int vertex : cells[cell].m_TopVertexIndexes) {
            // Only a strictly nearer vertex replaces the best one, so the first of several equally
            // near is kept. A vertex 1000 or more away is never chosen.
            if (const float distance = Distance(vertices[vertex], point); distance < best) {
                best = distance;
                nearest = vertex;
            }
        }
        if (nearest < 0) return {};
        // One corner can be stored as several vertices, for instance once for each triangle that
        // meets there. Those with an equal position are returned together, so that the surface
        // does not tear when the corner is moved.
        for (const int vertex : cells[cell].m_TopVertexIndexes) {
            if (vertices[vertex] == vertices[nearest]) found.push_back(vertex);
        }
        m_HighlightedGridIndex.push_back(cell);
    } else if (brushSize == 1) {
        found = cells[cell].m_TopVertexIndexes;
        m_HighlightedGridIndex.push_back(cell);
    } else if (brushSize > 1) {
        m_HighlightedGridIndex =
            KM_GridHelper::GetNearbyGridIndex(m_MapWidthX, m_MapWidthZ, m_GridSize, centre, brushSize, brushSize);
        for (const int block : m_HighlightedGridIndex) {
            const std::vector<int>& top = cells[block].m_TopVertexIndexes;
            found.insert(found.end(), top.begin(), top.end());
        }
    }
    return found;
}

void KM_GridManager::ShowVertexMarker(const std::vector<int>& vertexIndexes) {
    ClearVertexMarker();
    std::vector<Vec3> shown;
    for (const int vertex : vertexIndexes) {
        const Vec3& position = Vertices().at(vertex);
        // Vertices at one position share a marker: where four cells meet at the same height, one
        // marker is shown, not four.
        if (std::ranges::find(shown, position) != shown.end()) continue;
        shown.push_back(position);
        const Ref<SceneObject> marker = m_VertexMarkerPooler.GetPooledObject();
        marker->SetPosition(position);
        marker->SetActive(true);
        m_ActiveVertexMarker.push_back(marker);
    }
    // Runs after the loop because the colour is applied through m_ActiveVertexMarker. A pooled
    // marker may still have the colour of an earlier brush, and modes not listed here leave it so.
    switch (m_BrushMode) {
        case KM_BrushMode::SLOPE: ChangeVertexMarkerColor(m_DefMarkerColor); break;
        case KM_BrushMode::FLATTEN: ChangeVertexMarkerColor(m_MarkerFlattenColor); break;
        case KM_BrushMode::EXTRUDE: ChangeVertexMarkerColor(m_MarkerExtrudeColor); break;
        case KM_BrushMode::PAINT: ChangeVertexMarkerColor(m_MarkerPaintColor); break;
        default: break;
    }
}

void KM_GridManager::ShowGridMarker(const std::vector<int>& gridIndexes) {
    ClearGridMarker();
    std::vector<Vec2> uvs;
    // Texture coordinates are passed only for the paint brush with a texture chosen, turned by
    // m_PaintRotation. Otherwise the markers get an empty list.
    if (m_BrushMode == KM_BrushMode::PAINT && m_TopGridPaints->RefreshActiveGridPaintIndex() >= 0) {
        const std::array<Vec2, 4> corners = m_TopGridPaints->GetSelectedTextureUVCoord(m_PaintRotation);
        uvs.assign(corners.begin(), corners.end());
    }
    for (const int cell : gridIndexes) {
        const Ref<KM_GridMarker> marker = m_GridMarkerPooler.GetPooled<KM_GridMarker>();
        m_ActiveGridMarker.push_back(marker);
        marker->InitGridMarker(GridDataList().at(cell).TopCorners(Vertices()), uvs, -1);
        marker->ShowGridMarker(true);
        marker->Object()->SetActive(true);
        marker->ChangeMarkerColor(m_ValidGridMarkerColor);
    }
}

void KM_GridManager::ClearVertexMarker() {
    for (const Ref<SceneObject>& marker : m_ActiveVertexMarker) {
        // Markers are switched off rather than destroyed, so that the pooler can hand them out
        // again. The test passes over one that no longer exists.
        if (marker) marker->SetActive(false);
    }
    m_ActiveVertexMarker.clear();
}

void KM_GridManager::ClearGridMarker() {
    for (const Ref<KM_GridMarker>& marker : m_ActiveGridMarker) {
        if (marker) marker->Object()->SetActive(false);
    }
    m_ActiveGridMarker.clear();
}

void KM_GridManager::ChangeVertexMarkerColor(const Color& color) {
    for (const Ref<SceneObject>& marker : m_ActiveVertexMarker) {
        if (const Ref<MeshRenderer> renderer = marker->GetComponentInChildren<MeshRenderer>()) renderer->color = color;
    }
}

void KM_GridManager::ChangeActiveGridMarkerColor(const Color& color) {
    for (const Ref<KM_GridMarker>& marker : m_ActiveGridMarker) marker->ChangeMarkerColor(color);
}

void KM_GridManager::SelectForHeightBrush(const Vec3& point, bool slope) {
    m_HighlightedVertexIndexes = GetNearbyVertexIndexes(point, m_BrushSize);
    ShowVertexMarker(m_HighlightedVertexIndexes);
    ShowGridMarker(m_HighlightedGridIndex);
    // Holding the left Shift turns makeEqualFirst off for this click. If both buttons go down in
    // one frame, the left one is taken.
    const bool makeEqualFirst = !Input::Held(Key::LeftShift);
    if (Input::Pressed(Key::MouseLeft)) {
        AdjustSelectedVertexHeight(true, slope, makeEqualFirst);
    } else if (Input::Pressed(Key::MouseRight)) {
        AdjustSelectedVertexHeight(false, slope, makeEqualFirst);
    }
}

void KM_GridManager::SelectForFlatten(const Vec3& point) {
    // A stroke spans several calls: pressing fixes the reference corner, holding stretches the
    // selection from it to the corner under the pointer, and releasing flattens. Until the press,
    // the nearest corner is shown as the candidate.
    if (!m_IsFlattenRefSelected) {
        if (std::vector<int> corner = GetNearbyVertexIndexes(point, 0); !corner.empty()) {
            m_HighlightedVertexIndexes = std::move(corner);
        }
        ShowVertexMarker(m_HighlightedVertexIndexes);
        ShowGridMarker(m_HighlightedGridIndex);
    }
    if (Input::Pressed(Key::MouseLeft) && !m_HighlightedVertexIndexes.empty()) {
        m_VertexIndexForFlattenRef = m_HighlightedVertexIndexes.front();
        m_IsFlattenRefSelected = true;
    }
    // Not an else of the press above: the call that fixes the reference can already make a
    // selection, so a click without a drag has something to flatten.
    if (Input::Held(Key::MouseLeft) && m_IsFlattenRefSelected) {
        if (const std::vector<int> corner = GetNearbyVertexIndexes(point, 0); !corner.empty()) {
            m_HighlightedVertexIndexes = GetVerticesIndexBetweenTwoPoints(m_VertexIndexForFlattenRef, corner.front());
            ShowVertexMarker(m_HighlightedVertexIndexes);
            ShowGridMarker(m_HighlightedGridIndex);
        }
    }
    if (Input::Released(Key::MouseLeft) && m_IsFlattenRefSelected) {
        FlattenSelectedVertex();
        m_IsFlattenRefSelected = false;
    }
}

void KM_GridManager::SelectForPaint(const Vec3& point) {
    // Painting works on whole cells, so a brush of size 0, which would pick a single corner, is
    // raised to 1.
    m_HighlightedVertexIndexes = GetNearbyVertexIndexes(point, std::max(m_BrushSize, 1.f));
    ShowVertexMarker(m_HighlightedVertexIndexes);
    ShowGridMarker(m_HighlightedGridIndex);
    if (!Input::Pressed(Key::MouseLeft) || m_HighlightedGridIndex.empty()) return;
    PaintTopGrids();
    PaintSideGrids();
    FinishPaint();
}

void KM_GridManager::SelectForDeleting(const Vec3& point, bool props) {
    const float size = std::max(m_BrushSize, 1.f);
    // The deleting brushes need cells only, so the list is filled directly and the vertex
    // selection stays as it was. A size of 0 counts as 1 here too.
    m_HighlightedGridIndex =
        KM_GridHelper::GetNearbyGridIndex(m_MapWidthX, m_MapWidthZ, m_GridSize, CellCentreUnder(point), size, size);
    ShowGridMarker(m_HighlightedGridIndex);
    if (!Input::Pressed(Key::MouseLeft)) return;
    if (props) {
        DeletePropsOnSelectedGrids(m_HighlightedGridIndex, true);
    } else {
        DeleteAddEntityOnSelectedGrid(m_HighlightedGridIndex, true);
    }
}

}  // namespace Kesh::Qyv::LevelEditor
