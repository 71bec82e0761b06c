#include "engine/render/batch_2d.h"

#include "engine/render/quad_run.h"
#include "engine/render/texture.h"

namespace {

/// How many draw calls back a shape may move to join others of its texture.
constexpr size_t kLookBack = 24;

struct Area {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    bool operator==(const Area&) const = default;
    Area Joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Area Cut(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Overlaps(const Area& other) const { return !Cut(other).IsEmpty(); }
};

struct Layer {
    QuadRun run;
    Area clip;
    Area whole;
    std::vector<Area> shapes;

    bool Covers(const Area& area) const {
        return whole.Overlaps(area) &&
               std::ranges::any_of(shapes, [&](const Area& shape) { return shape.Overlaps(area); });
    }
};

/// Folds bytes into a running FNV-1a sum.
void Fold(uint64_t& sum, const void* bytes, size_t size) {
    for (const auto* byte = static_cast<const uint8_t*>(bytes); size > 0; --size, ++byte) {
        sum = (sum ^ *byte) * 0x100000001b3ull;
    }
}

template <typename T>
void Fold(uint64_t& sum, const T& value) {
    Fold(sum, &value, sizeof(value));
}

}  // namespace

struct Batch2D::State {
    Area screen;
    Area clip;
    uint64_t signature = 0;
    std::vector<Layer> layers;
    std::vector<Vertex3D> scratch;
    std::optional<GpuGeometry> buffers;

    Layer& LayerFor(const Area& area, const Texture* texture) {
        for (size_t back = 1; back <= std::min(layers.size(), kLookBack); ++back) {
            Layer& layer = layers[layers.size() - back];
            if (layer.run.Uses(texture) && layer.clip == clip) {
                return layer;
            }
            if (layer.Covers(area)) {
                break;
            }
        }
        layers.emplace_back().clip = clip;
        return layers.back();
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
    Area area;
    bool visible = false;
    m_State->scratch.clear();
    for (const Vertex2D& vertex : vertices) {
        area = area.Joined({vertex.position, vertex.position});
        visible = visible || vertex.color.a > 0;
        m_State->scratch.push_back({Vec3(vertex.position, 0), vertex.uv, vertex.color});
    }
    area = area.Cut(m_State->clip);
    if (!visible || area.IsEmpty()) {
        return;
    }
    uint64_t& sum = m_State->signature;
    Fold(sum, vertices.data(), vertices.size_bytes());
    Fold(sum, corners);
    Fold(sum, m_State->clip);
    Fold(sum, paint.texture);
    Fold(sum, paint.texture ? paint.texture->Revision() : 0);
    Fold(sum, paint.mode);
    Fold(sum, paint.additive);
    Fold(sum, paint.accent);
    Fold(sum, paint.saturation);
    Fold(sum, paint.outlineWidth);
    Fold(sum, paint.weight);

    Layer& layer = m_State->LayerFor(area, paint.texture);
    layer.run.Add(m_State->scratch, corners, paint);
    layer.whole = layer.whole.Joined(area);
    layer.shapes.push_back(area);
}

void Batch2D::Clear(Vec2 screenSize) {
    m_State->layers.clear();
    m_State->clip = m_State->screen = {Vec2(0), screenSize};
    m_State->signature = 0xcbf29ce484222325ull;
    Fold(m_State->signature, screenSize);
}

uint64_t Batch2D::Signature() const {
    return m_State->signature;
}

void Batch2D::Draw() {
    if (!m_State->buffers) {
        m_State->buffers.emplace();
    }
    FrameUniforms frame;
    frame.viewProjection = glm::ortho(0.0f, m_State->screen.max.x, 0.0f, m_State->screen.max.y);
    Service<GpuDevice>().SetFrame(frame);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Layer& layer : m_State->layers) {
        const IVec2 corner = layer.clip.min;
        const IVec2 size = layer.clip.max - layer.clip.min;
        glScissor(corner.x, corner.y, size.x, size.y);
        layer.run.Draw(*m_State->buffers, false);
    }
    glDisable(GL_SCISSOR_TEST);
}
