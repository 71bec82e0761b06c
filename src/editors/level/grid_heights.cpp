/*
 * Works out which terrain vertices a height brush moves and has the map builder move them. A
 * stroke starts from the cells and vertices already highlighted, and ends in FinishHeightEdit,
 * which refreshes what depends on the heights and records one snapshot. A slope carries along the
 * neighbours' vertices that meet the selection, while an extrusion moves the highlighted vertices
 * alone. Flattening takes its height from a reference vertex that must be chosen beforehand.
 */
#include "battle/map/grid_helper.h"
#include "battle/map/map_builder.h"
#include "editors/level/brush_intensity_ui.h"
#include "editors/level/grid_manager.h"
#include "editors/level/random_slider.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

// Keeps the order of first insertion. Each call searches the whole list, so the cost grows with
// its length.
void AddOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

void KM_GridManager::AdjustVertexHeight(int vertexIndex, float heightChange) {
    Builder().AdjustVertexHeight(vertexIndex, heightChange);
}

// Expects the highlighted cells to be a full rectangle listed row by row, because the spans come
// from the first and last entries alone. The output list is cleared even when nothing is selected.
std::vector<int> KM_GridManager::GetVertexIndexesForSlopeBrush(std::vector<int>& affectedGridIndexes) const {
    affectedGridIndexes.clear();
    const std::vector<int>& block = m_HighlightedGridIndex;
    if (block.empty() || !HasGrid()) return {};
    const int width = m_MapWidthX;
    const int columnSpan = std::abs(block.back() % width - block.front() % width);
    const int rowSpan = std::abs(block.back() / width - block.front() / width);
    const int perRow = columnSpan + 1;
    const int count = Count(block);

    // The block and the ring of cells around it, by index arithmetic that pays no heed to the ends of rows.
    std::vector<int> candidates = block;
    // With a width of 10 and block 33, 34, 43, 44, both spans are 1 and perRow is 2. Cell 33 then
    // adds 32, 22 and 23, cell 34 adds 35, 25 and 24, cell 43 adds 42, 52 and 53, and cell 44 adds
    // 45, 55 and 54.
    for (int position = 0; position < count; ++position) {
        const int cell = block[position];
        if (position % perRow == 0) {
            candidates.push_back(cell - 1);
            if (position == 0) candidates.insert(candidates.end(), {cell - width - 1, cell - width});
            if (position == rowSpan * perRow) candidates.insert(candidates.end(), {cell - 1 + width, cell + width});
        }
        if (position % perRow == columnSpan) {
            candidates.push_back(cell + 1);
            if (position < perRow) candidates.insert(candidates.end(), {cell + 1 - width, cell - width});
            if (position == count - 1) candidates.insert(candidates.end(), {cell + 1 + width, cell + width});
        }
        if (position > 0 && position < columnSpan) candidates.push_back(cell - width);
        if (position > rowSpan * perRow) candidates.push_back(cell + width);
    }
    const int cellCount = Count(GridDataList());
    for (const int candidate : candidates) {
        // A single cell names the cells above and below it twice, so duplicates are dropped here.
        // Only indexes outside the map are rejected; one that ran over a row's end stays in the
        // list.
        if (candidate >= 0 && candidate < cellCount) AddOnce(affectedGridIndexes, candidate);
    }

    const std::vector<Vec3>& vertices = Vertices();
    std::vector<int> result;
    for (const int cell : affectedGridIndexes) {
        for (const int vertex : GridDataList()[cell].m_TopVertexIndexes) {
            // Positions are compared with height included. A neighbour's corner at the same x and
            // z but on another level is not picked up, so an existing step stays a step.
            const bool touches = std::ranges::any_of(
                m_HighlightedVertexIndexes, [&](int selected) { return vertices[selected] == vertices[vertex]; });
            if (touches) AddOnce(result, vertex);
        }
    }
    return result;
}

void KM_GridManager::AdjustSelectedVertexHeight(bool positiveDirection, bool slope, bool makeEqualFirst) {
    if (!HasGrid()) return;
    std::vector<int> affected;
    std::vector<int> working = slope ? GetVertexIndexesForSlopeBrush(affected) : m_HighlightedVertexIndexes;
    if (!slope) affected = m_HighlightedGridIndex;
    // Leaving here avoids recording a snapshot for a stroke that moves nothing.
    if (working.empty()) return;
    const float direction = positiveDirection ? 1.f : -1.f;
    const float cellSize = static_cast<float>(m_GridSize);

    if (m_BrushIntesityUI->IsUsingRandomHeight()) {
        // Every vertex at one spot moves by the same amount, so no seam opens.
        for (const int selected : m_HighlightedVertexIndexes) {
            const float change = m_BrushIntesityUI->RandomSlider()->GetRandomValue() * cellSize * direction;
            // This must be a copy: the vertex itself is moved below, and a reference would follow
            // it, so the other vertices at the old spot would no longer match.
            const Vec3 spot = Vertices().at(selected);
            // Runs backwards so that erasing an entry does not shift those still to be visited.
            // Erased vertices cannot be moved again by a later selected vertex from the same spot.
            for (int entry = Count(working) - 1; entry >= 0; --entry) {
                if (Vertices()[working[entry]] != spot) continue;
                AdjustVertexHeight(working[entry], change);
                working.erase(working.begin() + entry);
            }
        }
    } else {
        // The intensity counts in cell sizes: 0.5 with cells of 60 gives 30 upwards, or -30 when
        // lowering.
        Builder().MoveVertices(working, m_BrushIntesityUI->SlopeIntensity() * cellSize * direction, makeEqualFirst);
    }
    for (const int cell : m_HighlightedGridIndex) AddOnce(affected, cell);
    FinishHeightEdit(affected);
}

std::vector<int> KM_GridManager::GetVerticesIndexBetweenTwoPoints(int pointA, int pointB) {
    const Vec3 a = Vertices().at(pointA);
    const Vec3 b = Vertices().at(pointB);
    // The y of these two vectors holds the map's z; height plays no part in the test.
    const Vec2 low(std::min(a.x, b.x), std::min(a.z, b.z));
    const Vec2 high(std::max(a.x, b.x), std::max(a.z, b.z));
    std::vector<int> inside;
    for (const KM_GridData& cell : GridDataList()) {
        bool any = false;
        for (const int vertex : cell.m_TopVertexIndexes) {
            const Vec3& position = Vertices()[vertex];
            // The bounds are inclusive, so a cell that merely touches the rectangle's edge with a
            // top vertex is selected as well.
            if (position.x < low.x || position.x > high.x || position.z < low.y || position.z > high.y) continue;
            inside.push_back(vertex);
            any = true;
        }
        // Adds to the present selection without clearing it, so a caller who wants a fresh one
        // must empty it first.
        if (any) AddOnce(m_HighlightedGridIndex, cell.m_GridIndex);
    }
    return inside;
}

void KM_GridManager::FlattenSelectedVertex() {
    // The reference is an index kept from an earlier pick, and the map may have been replaced by a
    // smaller one since then.
    if (!HasGrid() || m_VertexIndexForFlattenRef < 0 || m_VertexIndexForFlattenRef >= Count(Vertices())) return;
    if (m_HighlightedVertexIndexes.empty()) return;
    Builder().Flatten(m_HighlightedVertexIndexes, Vertices()[m_VertexIndexForFlattenRef].y);
    FinishHeightEdit(m_HighlightedGridIndex);
}

void KM_GridManager::ApplyFlatten() {
    FlattenSelectedVertex();
    // Reset even if the flatten did nothing.
    m_IsFlattenRefSelected = false;
}

}  // namespace Kesh::Qyv::LevelEditor
