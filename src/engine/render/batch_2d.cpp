#include "engine/render/batch_2d.h"

#include "engine/render/quad_run.h"
#include "engine/render/texture.h"

#include <cstring>

namespace {

/// How many draw calls back a shape may move to join others of its texture.
constexpr size_t kLookBack = 24;

/// Each shape lies this much nearer than the one before, so that the depth test can leave out what a solid shape
/// drawn later covers. A 24-bit depth buffer tells them apart.
constexpr float kDepthStep = 1.0f / (1 << 20);

struct Area {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    bool operator==(const Area&) const = default;
    Area Joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Area Cut(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Overlaps(const Area& other) const { return !Cut(other).IsEmpty(); }
};

/// What one call to add painted: its triangles are drawn together, and compared with the last frame as one.
struct Shape {
    /// Sums up all that it paints but the texels of its texture.
    uint64_t looks = 0;
    const Texture* texture = nullptr;
    /// `looks` with the texels, as they were when compared.
    uint64_t key = 0;
    Area clip;
    /// On the screen, within the clip.
    Area area;
    uint32_t layer = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstCorner = 0, cornerCount = 0;
    int corners = 4;
    /// Every pixel of its area gets an opaque colour that owes nothing to what lay there.
    bool solid = false;
    /// Wholly under a solid shape drawn later.
    bool hidden = false;
};

/// The pixels whose middles a rectangle may touch: first and last column, first and last row.
glm::ivec4 PixelsTouched(const Area& area) {
    return {glm::ceil(area.min - 0.5f), glm::floor(area.max - 0.5f)};
}

/// The pixels whose middles lie inside a rectangle, whatever the rasteriser makes of its edges.
glm::ivec4 PixelsInside(const Area& area) {
    return {glm::floor(area.min - 0.5f) + 1.0f, glm::ceil(area.max - 0.5f) - 1.0f};
}

bool IsUprightRectangle(std::span<const Vertex2D> corners) {
    if (corners.size() != 4) return false;
    const Vec2 low = glm::min(glm::min(corners[0].position, corners[1].position),
                              glm::min(corners[2].position, corners[3].position));
    const Vec2 high = glm::max(glm::max(corners[0].position, corners[1].position),
                               glm::max(corners[2].position, corners[3].position));
    // In order around it, each corner shares one coordinate with the next and the other with the one before.
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 at = corners[i].position, next = corners[(i + 1) % 4].position;
        const bool onCorner = (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y);
        if (!onCorner || (at.x != next.x && at.y != next.y)) return false;
    }
    return low.x < high.x && low.y < high.y;
}

struct Layer {
    QuadRun run;
    Area clip;
    Area whole;
    /// Into the batch's shapes, in order.
    std::vector<uint32_t> shapes;
};

/// Folds bytes into a running sum, eight at a time, each step stirring the high bits down into the low ones.
void Fold(uint64_t& sum, const void* bytes, size_t size) {
    const auto* byte = static_cast<const uint8_t*>(bytes);
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), byte += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, byte, sizeof(word));
        sum = (sum ^ word) * 0x9e3779b97f4a7c15ull;
        sum ^= sum >> 32;
    }
    for (; size > 0; --size, ++byte) {
        sum = (sum ^ *byte) * 0x100000001b3ull;
    }
}

template <typename T>
void Fold(uint64_t& sum, const T& value) {
    Fold(sum, &value, sizeof(value));
}

/// The screen in tiles, marked where something changed.
class TileGrid {
public:
    explicit TileGrid(Vec2 screen)
        : m_Screen(screen),
          m_Columns(static_cast<int>(std::ceil(screen.x / Batch2D::kTileSide))),
          m_Rows(static_cast<int>(std::ceil(screen.y / Batch2D::kTileSide))),
          m_Marked(static_cast<size_t>(m_Columns) * m_Rows, false) {}

    void MarkAll() { m_Marked.assign(m_Marked.size(), true); }

    /// Every tile that a rectangle of the screen may touch.
    void MarkArea(const Area& area) {
        constexpr float kSlack = 0.5f;
        const IVec2 low = glm::max(IVec2(glm::floor((area.min - kSlack) / float(Batch2D::kTileSide))), 0);
        const IVec2 high =
            glm::min(IVec2(glm::ceil((area.max + kSlack) / float(Batch2D::kTileSide))), IVec2(m_Columns, m_Rows));
        for (int row = low.y; row < high.y; ++row) {
            std::fill_n(m_Marked.begin() + static_cast<ptrdiff_t>(row) * m_Columns + low.x, std::max(high.x - low.x, 0),
                        true);
        }
    }

    /// Every tile that a triangle may touch within the clip, but those wholly inside one of the rectangles of pixels.
    void MarkTriangle(const Vec2 (&corner)[3], const Area& clip, std::span<const glm::ivec4> covers) {
        // Half a pixel more on every side spares the rounding of the rasteriser.
        constexpr float kSlack = 0.5f;
        Area box;
        for (const Vec2& point : corner) {
            box = box.Joined({point, point});
        }
        box = Area{box.min - kSlack, box.max + kSlack}.Cut(clip);
        const float turn = Cross(corner[1] - corner[0], corner[2] - corner[0]);
        if (box.IsEmpty() || turn == 0) {
            return;
        }
        const float side = turn > 0 ? 1.0f : -1.0f;
        const IVec2 low = glm::max(IVec2(glm::floor(box.min / float(Batch2D::kTileSide))), 0);
        const IVec2 high = glm::min(IVec2(glm::ceil(box.max / float(Batch2D::kTileSide))), IVec2(m_Columns, m_Rows));
        for (int row = low.y; row < high.y; ++row) {
            for (int column = low.x; column < high.x; ++column) {
                const Vec2 tileMin = Vec2(column, row) * float(Batch2D::kTileSide) - kSlack;
                const Vec2 tileMax = tileMin + float(Batch2D::kTileSide) + 2 * kSlack;
                if (Touches(corner, side, tileMin, tileMax) && !IsCovered(column, row, covers)) {
                    m_Marked[static_cast<size_t>(row) * m_Columns + column] = true;
                }
            }
        }
    }

    /// The marked tiles as rectangles apart from one another: runs along each row, stacked where rows agree.
    std::vector<Rect> Rectangles() const {
        std::vector<Rect> done;
        std::vector<IVec2> open, runs;  // first and last column + 1, of each rectangle still growing
        std::vector<int> openSince;
        for (int row = 0; row <= m_Rows; ++row) {
            runs.clear();
            for (int column = 0; row < m_Rows && column < m_Columns; ++column) {
                if (!IsMarked(column, row)) continue;
                if (runs.empty() || runs.back().y != column) runs.emplace_back(column, column);
                runs.back().y = column + 1;
            }
            std::vector<IVec2> stillOpen;
            std::vector<int> stillSince;
            for (size_t i = 0; i < open.size(); ++i) {
                if (std::ranges::find(runs, open[i]) != runs.end()) {
                    stillOpen.push_back(open[i]);
                    stillSince.push_back(openSince[i]);
                } else {
                    done.push_back(InPixels(open[i], openSince[i], row));
                }
            }
            for (const IVec2& run : runs) {
                if (std::ranges::find(stillOpen, run) == stillOpen.end()) {
                    stillOpen.push_back(run);
                    stillSince.push_back(row);
                }
            }
            open = std::move(stillOpen);
            openSince = std::move(stillSince);
        }
        return done;
    }

private:
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    /// Whether the triangle and the box meet: no edge of the triangle has the whole box on its outer side.
    static bool Touches(const Vec2 (&corner)[3], float side, Vec2 boxMin, Vec2 boxMax) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 from = corner[i], along = corner[(i + 1) % 3] - from;
            const Vec2 inward = side * Vec2(-along.y, along.x);
            const Vec2 deepest(inward.x > 0 ? boxMax.x : boxMin.x, inward.y > 0 ? boxMax.y : boxMin.y);
            if (glm::dot(deepest - from, inward) < 0) return false;
        }
        return true;
    }

    bool IsCovered(int column, int row, std::span<const glm::ivec4> covers) const {
        const IVec2 low = IVec2(column, row) * Batch2D::kTileSide;
        const IVec2 high = glm::min(low + Batch2D::kTileSide, IVec2(m_Screen)) - 1;
        return std::ranges::any_of(covers, [&](const glm::ivec4& cover) {
            return low.x >= cover.x && low.y >= cover.y && high.x <= cover.z && high.y <= cover.w;
        });
    }

    bool IsMarked(int column, int row) const { return m_Marked[static_cast<size_t>(row) * m_Columns + column]; }

    Rect InPixels(IVec2 columns, int fromRow, int toRow) const {
        const Vec2 low = Vec2(columns.x, fromRow) * float(Batch2D::kTileSide);
        const Vec2 high = glm::min(Vec2(columns.y, toRow) * float(Batch2D::kTileSide), m_Screen);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Vec2 m_Screen;
    int m_Columns, m_Rows;
    std::vector<bool> m_Marked;
};

/// Pairs the shapes of two frames that look alike, keeping their order, and reports where each shape left over stands:
/// only those can make a pixel differ, as every other pixel is painted by the same shapes in the same order.
template <typename Report>
void Unpaired(const std::vector<const Shape*>& before, const std::vector<const Shape*>& after, Report report) {
    using Place = std::pair<uint64_t, uint32_t>;
    const auto placesOf = [](const std::vector<const Shape*>& shapes) {
        std::vector<Place> places;
        places.reserve(shapes.size());
        for (uint32_t i = 0; i < shapes.size(); ++i) places.emplace_back(shapes[i]->key, i);
        std::ranges::sort(places);
        return places;
    };
    const std::vector<Place> placesBefore = placesOf(before), placesAfter = placesOf(after);
    // The next place from `from` on where a shape of that key stands.
    const auto next = [](const std::vector<Place>& places, uint64_t key, size_t from) -> std::optional<size_t> {
        const auto found = std::ranges::lower_bound(places, Place{key, static_cast<uint32_t>(from)});
        return found != places.end() && found->first == key ? std::optional<size_t>(found->second) : std::nullopt;
    };
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i]->key == after[j]->key) {
            ++i, ++j;
            continue;
        }
        const std::optional<size_t> laterBefore = next(placesBefore, after[j]->key, i);
        const std::optional<size_t> laterAfter = next(placesAfter, before[i]->key, j);
        if (!laterBefore && !laterAfter) {
            report(i++, true);
            report(j++, false);
        } else if (!laterAfter || (laterBefore && *laterBefore - i <= *laterAfter - j)) {
            while (i < *laterBefore) report(i++, true);
        } else {
            while (j < *laterAfter) report(j++, false);
        }
    }
    while (i < before.size()) report(i++, true);
    while (j < after.size()) report(j++, false);
}

}  // namespace

struct Batch2D::State {
    Area screen;
    Area clip;
    std::vector<Layer> layers;
    std::vector<Shape> shapes;
    std::vector<Vec2> corners;
    std::vector<Vertex3D> scratch;
    std::optional<GpuGeometry> buffers;

    /// The batch last compared, and whether this one has been.
    std::vector<Shape> lastShapes;
    std::vector<Vec2> lastCorners;
    std::optional<Area> lastScreen;
    /// The first shape kept apart, in this batch and in the one last compared.
    uint32_t apartFrom = 0, lastApartFrom = 0;
    bool compared = false;
    bool hiddenFound = false;

    std::vector<uint32_t> partIndices;
    std::vector<QuadRun::Part> parts;

    Layer& LayerFor(const Area& area, const Texture* texture) {
        for (size_t back = 1; back <= std::min(layers.size(), kLookBack); ++back) {
            Layer& layer = layers[layers.size() - back];
            if (layer.run.Uses(texture) && layer.clip == clip) {
                return layer;
            }
            if (Covers(layer, area)) {
                break;
            }
        }
        layers.emplace_back().clip = clip;
        return layers.back();
    }

    bool Covers(const Layer& layer, const Area& area) const {
        return layer.whole.Overlaps(area) &&
               std::ranges::any_of(layer.shapes, [&](uint32_t shape) { return shapes[shape].area.Overlaps(area); });
    }

    /// Marks the shapes that solid ones drawn later hide, and tells whether any are left to draw in each layer.
    /// Readies the shapes and the screen's projection for drawing any of them.
    void BeginDrawing() {
        FindHidden();
        if (!buffers) {
            buffers.emplace();
        }
        FrameUniforms frame;
        frame.viewProjection = glm::ortho(0.0f, screen.max.x, 0.0f, screen.max.y);
        Service<GpuDevice>().SetFrame(frame);
    }

    void FindHidden() {
        if (std::exchange(hiddenFound, true)) return;
        std::vector<glm::ivec4> solids;
        for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
            const glm::ivec4 touched = PixelsTouched(shape->area);
            shape->hidden = std::ranges::any_of(solids, [&](const glm::ivec4& solid) {
                return touched.x >= solid.x && touched.y >= solid.y && touched.z <= solid.z && touched.w <= solid.w;
            });
            if (!shape->hidden && IsLargeSolid(*shape)) {
                solids.push_back(PixelsInside(shape->area));
            }
        }
    }

    static std::vector<const Shape*> Shown(const std::vector<Shape>& shapes, uint32_t from) {
        std::vector<const Shape*> shown;
        for (size_t at = std::min<size_t>(from, shapes.size()); at < shapes.size(); ++at) {
            if (!shapes[at].hidden) shown.push_back(&shapes[at]);
        }
        return shown;
    }

    enum class Which { Solid, Blended, All };

    /// Some of its shapes, each part within its own rectangle.
    void DrawLayer(const Layer& layer, std::span<const Rect> within, Which which, uint32_t from = 0,
                   uint32_t to = std::numeric_limits<uint32_t>::max()) {
        partIndices.clear();
        parts.clear();
        for (const Rect& rect : within) {
            const Area box = layer.clip.Cut({rect.Min(), rect.Max()});
            if (!box.Overlaps(layer.whole)) continue;
            const auto first = static_cast<uint32_t>(partIndices.size());
            for (const uint32_t index : layer.shapes) {
                const Shape& shape = shapes[index];
                const bool wanted =
                    (which == Which::All || shape.solid == (which == Which::Solid)) && index >= from && index < to;
                if (wanted && !shape.hidden && shape.area.Overlaps(box)) {
                    const auto from = layer.run.indices.begin() + shape.firstIndex;
                    partIndices.insert(partIndices.end(), from, from + shape.indexCount);
                }
            }
            const IVec2 corner = box.min, size = box.max - box.min;
            const auto count = static_cast<uint32_t>(partIndices.size()) - first;
            if (count > 0) parts.push_back({glm::ivec4(corner, size), first, count});
        }
        if (!parts.empty()) {
            layer.run.DrawParts(*buffers, partIndices, parts);
        }
    }

    /// Only large solids are worth comparing every shape with: backgrounds and panels.
    static bool IsLargeSolid(const Shape& shape) {
        constexpr int kLeastSolidSide = 64;
        const glm::ivec4 inside = PixelsInside(shape.area);
        return shape.solid && inside.z - inside.x >= kLeastSolidSide && inside.w - inside.y >= kLeastSolidSide;
    }

    /// Marks what the changed shapes of one frame touch, but where a solid shape that did not change covers it
    /// later: everything drawn from that one on is the same in both frames.
    static void MarkChanged(TileGrid& grid, const std::vector<const Shape*>& shown, const std::vector<bool>& changed,
                            const std::vector<Vec2>& corners) {
        std::vector<glm::ivec4> coveredLater;
        for (size_t at = shown.size(); at-- > 0;) {
            if (changed[at]) {
                Mark(grid, *shown[at], corners, coveredLater);
            } else if (IsLargeSolid(*shown[at])) {
                coveredLater.push_back(PixelsInside(shown[at]->area));
            }
        }
    }

    static void Mark(TileGrid& grid, const Shape& shape, const std::vector<Vec2>& corners,
                     std::span<const glm::ivec4> covers) {
        const Vec2* first = corners.data() + shape.firstCorner;
        for (uint32_t at = 0; at + shape.corners <= shape.cornerCount; at += shape.corners) {
            const Vec2* polygon = first + at;
            for (int corner = 2; corner < shape.corners; ++corner) {
                const Vec2 triangle[3] = {polygon[0], polygon[corner - 1], polygon[corner]};
                grid.MarkTriangle(triangle, shape.clip, covers);
            }
        }
    }
};

Batch2D::Batch2D() : m_State(std::make_unique<State>()) {}

Batch2D::~Batch2D() = default;

void Batch2D::SetClip(const std::optional<Rect>& clip) {
    m_State->clip = m_State->screen;
    if (clip) {
        const Vec2 corner(clip->x, clip->y);
        m_State->clip = m_State->screen.Cut({glm::round(corner), glm::round(corner + Vec2(clip->width, clip->height))});
    }
}

void Batch2D::AddQuads(std::span<const Vertex2D> vertices, const Paint& paint) {
    Add(vertices, 4, paint);
}

void Batch2D::AddTriangles(std::span<const Vertex2D> vertices, const Paint& paint) {
    Add(vertices, 3, paint);
}

void Batch2D::Add(std::span<const Vertex2D> vertices, int corners, const Paint& paint) {
    State& state = *m_State;
    Area area;
    bool visible = false;
    state.scratch.clear();
    const float depth = static_cast<float>(state.shapes.size() + 1) * kDepthStep - 1;
    for (const Vertex2D& vertex : vertices) {
        area = area.Joined({vertex.position, vertex.position});
        visible = visible || vertex.color.a > 0;
        state.scratch.push_back({Vec3(vertex.position, depth), vertex.uv, vertex.color});
    }
    area = area.Cut(state.clip);
    if (!visible || area.IsEmpty()) {
        return;
    }
    Shape shape{.looks = 0xcbf29ce484222325ull, .texture = paint.texture, .clip = state.clip, .area = area};
    shape.solid = (paint.opaque || !paint.texture) && !paint.additive && paint.mode == PaintMode::Picture &&
                  IsUprightRectangle(vertices) &&
                  std::ranges::all_of(vertices, [](const Vertex2D& vertex) { return vertex.color.a >= 1; });
    uint64_t& sum = shape.looks;
    Fold(sum, vertices.data(), vertices.size_bytes());
    Fold(sum, corners);
    Fold(sum, state.clip);
    Fold(sum, paint.texture);
    Fold(sum, paint.mode);
    Fold(sum, paint.additive);
    Fold(sum, shape.solid);
    Fold(sum, paint.accent);
    Fold(sum, paint.saturation);
    Fold(sum, paint.outlineWidth);
    Fold(sum, paint.weight);

    Layer& layer = state.LayerFor(area, paint.texture);
    shape.layer = static_cast<uint32_t>(&layer - state.layers.data());
    shape.firstIndex = static_cast<uint32_t>(layer.run.indices.size());
    layer.run.Add(state.scratch, corners, paint);
    shape.indexCount = static_cast<uint32_t>(layer.run.indices.size()) - shape.firstIndex;
    shape.firstCorner = static_cast<uint32_t>(state.corners.size());
    shape.cornerCount = static_cast<uint32_t>(vertices.size());
    shape.corners = corners;
    for (const Vertex2D& vertex : vertices) {
        state.corners.push_back(vertex.position);
    }
    layer.whole = layer.whole.Joined(area);
    layer.shapes.push_back(static_cast<uint32_t>(state.shapes.size()));
    state.shapes.push_back(shape);
}

void Batch2D::Clear(Vec2 screenSize) {
    State& state = *m_State;
    if (state.compared) {
        std::swap(state.lastShapes, state.shapes);
        std::swap(state.lastCorners, state.corners);
        state.lastScreen = state.screen;
        state.lastApartFrom = state.apartFrom;
        state.compared = false;
    }
    state.hiddenFound = false;
    state.apartFrom = 0;
    state.layers.clear();
    state.shapes.clear();
    state.corners.clear();
    state.clip = state.screen = {Vec2(0), screenSize};
}

std::vector<Rect> Batch2D::Changes() {
    State& state = *m_State;
    for (Shape& shape : state.shapes) {
        shape.key = shape.looks;
        Fold(shape.key, shape.texture ? shape.texture->Revision() : 0);
    }
    state.FindHidden();
    TileGrid grid(state.screen.max);
    if (state.lastScreen != state.screen) {
        grid.MarkAll();
    } else {
        const std::vector<const Shape*> before = State::Shown(state.lastShapes, state.lastApartFrom),
                                        after = State::Shown(state.shapes, state.apartFrom);
        std::vector<bool> changedBefore(before.size(), false), changedAfter(after.size(), false);
        Unpaired(before, after,
                 [&](size_t at, bool inBefore) { (inBefore ? changedBefore : changedAfter)[at] = true; });
        State::MarkChanged(grid, before, changedBefore, state.lastCorners);
        State::MarkChanged(grid, after, changedAfter, state.corners);
    }
    state.compared = true;
    return grid.Rectangles();
}

std::vector<Rect> Batch2D::Painted() {
    State& state = *m_State;
    state.FindHidden();
    TileGrid grid(state.screen.max);
    for (const Shape* shape : State::Shown(state.shapes, state.apartFrom)) {
        grid.MarkArea(shape->area);
    }
    return grid.Rectangles();
}

void Batch2D::KeepApartFromFirstLarge() {
    State& state = *m_State;
    constexpr float kLeastLargeSide = 64;
    const auto large = std::ranges::find_if(state.shapes, [](const Shape& shape) {
        return glm::all(glm::greaterThanEqual(shape.area.max - shape.area.min, Vec2(kLeastLargeSide)));
    });
    state.apartFrom = static_cast<uint32_t>(large - state.shapes.begin());
}

void Batch2D::DrawLeading() {
    State& state = *m_State;
    if (state.apartFrom == 0) return;
    state.BeginDrawing();
    const Rect whole{0, 0, state.screen.max.x, state.screen.max.y};
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const Layer& layer : state.layers) {
        state.DrawLayer(layer, std::span(&whole, 1), State::Which::All, 0, state.apartFrom);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Batch2D::DrawApart(std::span<const Rect> within) {
    State& state = *m_State;
    state.BeginDrawing();
    // What a solid shape hides is left out all the same; the rest is blended in order, which for a solid shape gives
    // its own colour, as drawing it without blending would.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const Layer& layer : state.layers) {
        state.DrawLayer(layer, within, State::Which::All, state.apartFrom);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Batch2D::Draw() {
    const Rect whole{0, 0, m_State->screen.max.x, m_State->screen.max.y};
    Draw(std::span(&whole, 1));
}

void Batch2D::Draw(std::span<const Rect> within) {
    State& state = *m_State;
    state.BeginDrawing();
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    for (const Rect& rect : within) {
        glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
                  static_cast<GLsizei>(rect.height));
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    // Solid shapes first, nearest first, and without blending, as they cover whatever they are drawn over. Then the
    // others in order, where no solid shape drawn later covers them.
    glDisable(GL_BLEND);
    for (auto layer = state.layers.rbegin(); layer != state.layers.rend(); ++layer) {
        state.DrawLayer(*layer, within, State::Which::Solid);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Layer& layer : state.layers) {
        state.DrawLayer(layer, within, State::Which::Blended);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}
