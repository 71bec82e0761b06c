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
    /// Sums up its shapes: equal sums over the same picture draw the same.
    uint64_t signature = 0xcbf29ce484222325ull;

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

/// The screen as it was after the bottom layers of an earlier frame, over the same picture of the cameras.
struct KeptLayers {
    std::unique_ptr<GpuTarget> picture;
    uint64_t beneath = 0;
    std::vector<uint64_t> layers;
};

struct Batch2D::State {
    /// Layers that have looked the same for this many frames, with all below them, are kept in a picture.
    static constexpr int kFramesToStandStill = 30;

    Area screen;
    Area clip;
    uint64_t signature = 0;
    std::vector<Layer> layers;
    std::vector<Vertex3D> scratch;
    std::optional<GpuGeometry> buffers;
    KeptLayers kept;
    /// For each layer from the bottom, of the last frame drawn: its sum, and for how many frames it and all below it
    /// have looked the same.
    std::vector<std::pair<uint64_t, int>> history;
    std::optional<uint64_t> lastBeneath;
    /// So many layers from the bottom take no shapes that come after them: those that stood still in the last frame,
    /// and the one over them, in case it changed only by what joined it.
    size_t settled = 0;

    Layer& LayerFor(const Area& area, const Texture* texture) {
        // Joining one of the bottom layers that stand still would make it change with what moves over it.
        const size_t open = layers.size() - std::min(layers.size(), settled);
        for (size_t back = 1; back <= std::min(open, kLookBack); ++back) {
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
    uint64_t sum = 0xcbf29ce484222325ull;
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

    Fold(m_State->signature, sum);

    Layer& layer = m_State->LayerFor(area, paint.texture);
    Fold(layer.signature, sum);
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

size_t Batch2D::StandingStill(std::optional<uint64_t> beneath) {
    std::vector<std::pair<uint64_t, int>>& history = m_State->history;
    const std::vector<Layer>& layers = m_State->layers;
    const bool sameBeneath = beneath && beneath == m_State->lastBeneath;
    m_State->lastBeneath = beneath;
    size_t same = 0;
    while (sameBeneath && same < std::min(history.size(), layers.size()) &&
           history[same].first == layers[same].signature) {
        ++same;
    }
    history.resize(layers.size());
    size_t still = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        history[i] = {layers[i].signature, i < same ? history[i].second + 1 : 0};
        still += still == i && history[i].second >= State::kFramesToStandStill;
    }
    return still;
}

void Batch2D::Draw(std::optional<uint64_t> beneath) {
    State& state = *m_State;
    if (!state.buffers) {
        state.buffers.emplace();
    }
    // The bottom layers of a menu often stand still under a few that move, as embers over a picture: once they have
    // for a while, the screen is kept as it is after them, and later frames start from that copy.
    const size_t still = StandingStill(beneath);
    GLint screen = 0;
    GLint samples = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    glGetIntegerv(GL_SAMPLES, &samples);
    const IVec2 size = state.screen.max;
    KeptLayers& kept = state.kept;
    if (still == 0 || samples > 0) {
        kept = {};
    }
    size_t first = 0;
    const auto keptStillShows = [&] {
        if (!kept.picture || kept.picture->Shape().size != size || kept.beneath != beneath ||
            kept.layers.size() > still) {
            return false;
        }
        for (size_t i = 0; i < kept.layers.size(); ++i) {
            if (kept.layers[i] != state.layers[i].signature) {
                return false;
            }
        }
        return true;
    };
    if (keptStillShows()) {
        kept.picture->CopyTo(screen, GL_COLOR_BUFFER_BIT);
        first = kept.layers.size();
    }

    FrameUniforms frame;
    frame.viewProjection = glm::ortho(0.0f, state.screen.max.x, 0.0f, state.screen.max.y);
    Service<GpuDevice>().SetFrame(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const auto drawLayers = [&](size_t from, size_t to) {
        glEnable(GL_SCISSOR_TEST);
        for (size_t i = from; i < to; ++i) {
            const Layer& layer = state.layers[i];
            const IVec2 corner = layer.clip.min;
            const IVec2 clipSize = layer.clip.max - layer.clip.min;
            glScissor(corner.x, corner.y, clipSize.x, clipSize.y);
            layer.run.Draw(*state.buffers);
        }
        glDisable(GL_SCISSOR_TEST);
    };
    if (still > first && samples == 0) {
        drawLayers(first, still);
        GpuTarget& picture = GpuTarget::Keep(kept.picture, {.size = size, .depth = false});
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.Id());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        kept.beneath = *beneath;
        kept.layers.clear();
        for (size_t i = 0; i < still; ++i) {
            kept.layers.push_back(state.layers[i].signature);
        }
        first = still;
    }
    drawLayers(first, state.layers.size());
    state.settled = beneath && samples == 0 ? still + 1 : 0;
}
