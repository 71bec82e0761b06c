#pragma once

#include "engine/render/drawable.h"
#include "engine/render/quad_run.h"

#include <variant>

class Camera;

/// A drawable as it stands in the frame being drawn.
struct Staged {
    Drawable* drawable;
    Bounds bounds;
    int layerBit;
};

/// Gathers, sorts and draws what one camera sees in one frame.
class CameraView final : public DrawList {
public:
    CameraView(const Camera& camera, std::span<const Staged> stage);

    const Camera& Source() const { return m_Camera; }
    bool HasMeshes() const { return !m_Solids.empty(); }
    /// Draws into the bound framebuffer. `frame` brings the light; the camera's own part is filled in here.
    void Draw(FrameUniforms frame, bool paintBackground, GpuGeometry& quadBuffers) const;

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
    void DrawSky() const;
    static void DrawMeshes(const MeshRun& run, bool blended, bool shadows);

    const Camera& m_Camera;
    Mat4 m_ViewProjection;
    float m_DepthBias = 0;
    int m_Order = 0;
    std::vector<MeshRun> m_Solids;
    std::vector<std::variant<QuadRun, MeshRun>> m_Blended;
    std::vector<Vertex3D> m_Biased;
};
