#pragma once

#include "engine/render/drawable.h"
#include "engine/render/quad_run.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <variant>

class Camera;

/// A drawable as it stands in the frame being drawn.
struct Staged {
    Drawable* drawable;
    Bounds bounds;
    int layerBit;
};

/// The picture and depth of a camera's solids and background, from a frame in which all of them were what a
/// signature sums up. Solids whose shader reads the clock are left out, as they change with every frame.
class StillSolids {
public:
    /// A run of solids: what tells it from the others, and what it looks like in this frame.
    struct Part {
        uint64_t identity;
        uint64_t looks;
    };

    /// For each part, whether it has looked the same for long enough to be kept. What moves now and then is drawn
    /// anew in every frame for a while, rather than costing a new picture each time.
    std::vector<bool> StandingStill(std::span<const Part> parts);
    /// Whether the kept picture shows exactly that, in a picture of that shape.
    bool Holds(uint64_t signature, const GpuTarget::Layout& shape) const;
    /// Copies the kept picture and its depth into the bound framebuffer.
    void Restore() const;
    /// Binds the kept picture, made in that shape, which must have colour and depth textures, to be painted anew
    /// with what the signature sums up.
    void Repaint(uint64_t signature, const GpuTarget::Layout& shape);
    /// Lets the picture go, and what has stood still.
    void Forget();

private:
    /// Copies a picture with its depth into the bound framebuffer. It runs as a shader over the whole screen, which a
    /// software rasteriser shares out over its threads, where a framebuffer blit is one thread's copy.
    static void CopyInto(GpuTarget& from);

    static constexpr int kFramesToStandStill = 30;

    struct History {
        uint64_t looks;
        int framesSame;
    };

    std::unordered_map<uint64_t, History> m_History;
    std::optional<uint64_t> m_Signature;
    std::unique_ptr<GpuTarget> m_Copy;
};

/// Gathers, sorts and draws what one camera sees in one frame.
class CameraView final : public DrawList {
public:
    CameraView(const Camera& camera, std::span<const Staged> stage);

    const Camera& Source() const { return m_Camera; }
    bool HasMeshes() const { return !m_Solids.empty(); }
    /// Whether it shows nothing but its background.
    bool IsEmpty() const { return m_Solids.empty() && m_Blended.empty(); }
    /// Draws into the bound framebuffer. `frame` brings the light; the camera's own part is filled in here.
    void Draw(FrameUniforms frame, bool paintBackground, GpuGeometry& quadBuffers) const;
    /// The same with the background, into the framebuffer that `bindTarget` binds, which must have depth and be of
    /// the shape `shape`. The solids that stand still are copied from `still`, whose picture is painted anew, straight,
    /// whenever something about them has changed. `extra` sums up whatever else they depend on, such as the shadows.
    void Draw(FrameUniforms frame, GpuGeometry& quadBuffers, StillSolids& still, const GpuTarget::Layout& shape,
              const std::function<void()>& bindTarget, uint64_t extra) const;

    /// Sums up the picture that `Draw` would paint with the background, in this light: two equal sums stand for the
    /// same picture. None when something in it reads the clock, as it then changes with every frame.
    std::optional<uint64_t> Looks(const FrameUniforms& frame) const;

    void AddQuads(std::span<const Vertex3D> vertices, const Paint& paint) override;
    void AddMesh(Mesh& mesh, Material& material, const Mat4& toWorld, const Color& tint) override;

private:
    struct MeshRun {
        Mesh* mesh;
        Material* material;
        bool mirrored;
        std::vector<MeshInstance> instances;
        /// Of solids: the drawable's order, then the distance of the nearest instance's middle.
        std::pair<int, float> rank{};
    };

    std::vector<Drawable*> VisibleInOrder(std::span<const Staged> stage) const;
    /// With the camera's own part filled in.
    FrameUniforms Framed(FrameUniforms frame) const;
    void Clear(bool paintBackground, bool depth) const;
    void DrawSolids(bool shadows, const std::function<bool(size_t)>& chosen) const;
    /// With the frame as `Framed` gives it.
    void DrawBlended(const FrameUniforms& frame, GpuGeometry& quadBuffers, bool depthTest = true) const;
    void DrawSky() const;
    static std::string Defines(const Material& material, bool blended, bool shadows);
    static bool Moves(const MeshRun& run, bool shadows);
    static StillSolids::Part PartOf(const MeshRun& run);
    static void DrawMeshes(const MeshRun& run, bool blended, bool shadows);

    const Camera& m_Camera;
    Mat4 m_ViewProjection;
    float m_DepthBias = 0;
    int m_Order = 0;
    std::vector<MeshRun> m_Solids;
    std::vector<std::variant<QuadRun, MeshRun>> m_Blended;
    std::vector<Vertex3D> m_Biased;
};
