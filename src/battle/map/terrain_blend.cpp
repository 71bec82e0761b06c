/*
 * Works out, for each terrain cell, which sides and corners of its top need a blended edge, and
 * which texels the shader reads for its mask and paints. A cell's code comes from the heights of
 * its neighbours and also from the codes already stored for its diagonal ones, so the order of
 * updates matters. The arrays must have their full size before any method here runs, as none of
 * them grows one.
 */
#include "battle/map/blend_shader.h"
#include "battle/map/grid_helper.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

// Lies beyond any ordinary code: four side bits and four corner bits reach 255 at most.
constexpr int kCliffCode = 65535;
constexpr float kHeightDiffThreshold = -3.5f;
constexpr int kMaskAtlasWidth = 4;
constexpr int kMaskTilePixels = 32;

enum Side { Left = 1, Front = 2, Right = 4, Back = 8, AllSides = 15 };

// Each quarter turn moves Left to Front, Front to Right, Right to Back and Back to Left. Left and
// Back (9) turned once become 18, and the overflowing bit wraps round to give 3, Left and Front.
// Negative turns work too, as -1 & 3 is 3.
int TurnFourBits(int bits, int quarterTurns) {
    const int shifted = (bits & AllSides) << (quarterTurns & 3);
    return (shifted | shifted >> 4) & AllSides;
}

/// One side for a straight step, two for a diagonal one.
int SidesFacing(Vec2 step) {
    return (step.x < 0 ? Left : 0) | (step.x > 0 ? Right : 0) | (step.y < 0 ? Front : 0) | (step.y > 0 ? Back : 0);
}

// Expects the two sides of a diagonal step. The bits are numbered so that TurnFourBits turns
// corners in step with sides: one turn takes left-back (1) to left-front (2).
int CornerBetween(int sides) {
    if (sides & Left) return sides & Back ? 1 : 2;
    return sides & Front ? 4 : 8;
}

bool IsCliff(const KM_GridData& cell, const std::vector<Vec3>& vertices) {
    return KM_GridHelper::GetGridVerticesHeightDiff(cell, vertices) <= kHeightDiffThreshold;
}

// Compares exactly, so two vertices count as one spot just when their coordinates are identical.
bool IsSameXZPos(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.z == b.z;
}

bool IsSameHeight(const Vec3& a, const Vec3& b) {
    // The tolerance grows with the height, about 0.000002 at height 2. It must be <= for two
    // heights of 0 to match.
    return std::abs(a.y - b.y) <= 1e-6f * std::max(std::abs(a.y), std::abs(b.y));
}

// A diagonal direction collects two edges. A vertex on both is listed twice, which merely repeats
// a comparison.
std::vector<int> GetApproachingGridSideVertexIndexes(const KM_GridData& cell, Vec2 direction) {
    std::vector<int> edges;
    const auto add = [&edges](const std::vector<int>& edge) { edges.insert(edges.end(), edge.begin(), edge.end()); };
    if (direction.x < 0) add(cell.GetLeftTopVertexIndexes());
    if (direction.x > 0) add(cell.GetRightTopVertexIndexes());
    if (direction.y > 0) add(cell.GetBackTopVertexIndexes());
    if (direction.y < 0) add(cell.GetFrontTopVertexIndexes());
    return edges;
}

bool IsApproachingGridSidesSameHeight(const std::vector<Vec3>& vertices, const KM_GridData& cell,
                                      const KM_GridData& neighbour, Vec2 toNeighbour) {
    // The neighbour is asked for the edge that looks back at this cell. Vertices at different
    // spots are skipped, so for a diagonal neighbour the touching corner decides.
    const std::vector<int> theirEdge = GetApproachingGridSideVertexIndexes(neighbour, -toNeighbour);
    for (const int own : GetApproachingGridSideVertexIndexes(cell, toNeighbour)) {
        for (const int theirs : theirEdge) {
            if (IsSameXZPos(vertices[own], vertices[theirs]) && !IsSameHeight(vertices[own], vertices[theirs]))
                return false;
        }
    }
    return true;
}

int BlendCodeOf(const std::vector<KM_GridData>& cells, const std::vector<Vec3>& vertices,
                const std::vector<float>& codes, int widthX, int widthZ, int index) {
    const KM_GridData& cell = cells.at(index);
    if (IsCliff(cell, vertices)) return kCliffCode;
    int sides = 0;
    int corners = 0;
    for (const int other : KM_GridHelper::GetAdjacentGridIndexes(index, widthX, widthZ)) {
        if (other == index) continue;
        const KM_GridData& neighbour = cells[other];
        const Vec2 step = KM_GridHelper::IndexToGridPos(other, widthX) - KM_GridHelper::IndexToGridPos(index, widthX);
        const int facing = SidesFacing(step);
        const bool level = IsApproachingGridSidesSameHeight(vertices, cell, neighbour, step);
        const bool cliff = IsCliff(neighbour, vertices);
        if (step.x == 0 || step.y == 0) {
            if (!level || cliff) sides |= facing;
        } else if (level) {
            // The stored code is in the neighbour's paint frame, so it is turned back to map
            // directions first; the mask in TurnFourBits drops its corner bits. A cliff is taken
            // to have an edge on every side, whatever code it holds.
            const int theirs =
                cliff ? AllSides : TurnFourBits(static_cast<int>(codes[other]), -neighbour.m_TopPaintRotation);
            // An edge of the neighbour that ends at the shared corner must be continued here. For
            // a neighbour to the right and back, that is its Left or Front side, and corner 8 is
            // marked.
            if (theirs & SidesFacing(-step)) corners |= CornerBetween(facing);
        } else if (!(sides & facing)) {
            corners |= CornerBetween(facing);
        }
    }
    // Both halves are turned into the frame of the cell's own paint. Left (1) and corner 4 with
    // one turn become 2 and 8, and the code is 2 + 8 * 16 = 130.
    return TurnFourBits(sides, cell.m_TopPaintRotation) | TurnFourBits(corners, cell.m_TopPaintRotation) << 4;
}

Vec4 TexelRect(const PaintPalette& palette, int tile) {
    // Unturned, corner 0 is the tile's lowest point and corner 2 its highest.
    const std::array<Vec2, 4> corners = palette.GetTextureUVCoords(tile, 0);
    const Vec2 low = palette.ConvertUVtoTextureCoord(corners[0]);
    const Vec2 high = palette.ConvertUVtoTextureCoord(corners[2]);
    return {low.x, high.x, low.y, high.y};
}

}  // namespace

// Gives low x, high x, low y, high y. Code 130 with 4 tiles across and 32 pixels a tile is column
// 2, row 32: x 64 to 96, y 1024 to 1056.
Vec4 TerrainBlend::IndexToRectCoord(int index, int tilesAcross, int tilePixels) {
    const int x = index % tilesAcross * tilePixels;
    const int y = index / tilesAcross * tilePixels;
    return Vec4(x, x + tilePixels, y, y + tilePixels);
}

void TerrainBlend::GenerateGridMaskBlendData(int mapWidthX, int mapWidthZ) {
    for (int index = 0; index < mapWidthX * mapWidthZ; ++index) {
        m_GridMaskBlendArray.at(index) = 0;
        m_GridMaskBlendUVForShader.at(index) = IndexToRectCoord(0, kMaskAtlasWidth, kMaskTilePixels);
    }
}

void TerrainBlend::UpdateGridMaskBlend(const std::vector<KM_GridData>& cells, const std::vector<Vec3>& vertices,
                                       int mapWidthX, int mapWidthZ, const std::vector<int>& editedCells) {
    for (const int edited : editedCells) {
        for (const int near : KM_GridHelper::GetAdjacentGridIndexes(edited, mapWidthX, mapWidthZ)) {
            // An edit can change the sides of the cells next to it, and those sides feed the
            // corners of cells one step further, hence two rounds of neighbours. A cell can come
            // up repeatedly, later passes reading the codes that earlier ones stored.
            for (const int index : KM_GridHelper::GetAdjacentGridIndexes(near, mapWidthX, mapWidthZ)) {
                ChangeGridMaskBlendData(cells, vertices, mapWidthX, mapWidthZ, index);
            }
        }
    }
}

void TerrainBlend::ChangeGridMaskBlendData(const std::vector<KM_GridData>& cells, const std::vector<Vec3>& vertices,
                                           int mapWidthX, int mapWidthZ, int gridIndex) {
    const int code = BlendCodeOf(cells, vertices, m_GridMaskBlendArray, mapWidthX, mapWidthZ, gridIndex);
    m_GridMaskBlendArray.at(gridIndex) = static_cast<float>(code);
    m_GridMaskBlendUVForShader.at(gridIndex) = IndexToRectCoord(code, kMaskAtlasWidth, kMaskTilePixels);
}

void TerrainBlend::FetchUVsForShader(const std::vector<KM_GridData>& cells, const PaintPalette& sidePaints,
                                     const PaintPalette& topPaints) {
    for (int index = 0; index < Count(cells); ++index) {
        m_GridSideUVForShader.at(index) = TexelRect(sidePaints, cells[index].m_SidePaintIndex);
        m_GridTopUVForShader.at(index) = TexelRect(topPaints, cells[index].m_TopPaintIndex);
    }
}

}  // namespace Kesh::Qyv::LevelEditor
