#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// A mesh seen straight from above, painted by its material's shader with `BAKE` defined, and kept: for shading that
/// depends only on the place on the ground, so that it is not worked out again in every frame. The first frame drawn
/// after `Paint` paints it; until then, and without a GL context, it is clear.
class GroundPicture final : public Texture {
public:
    GroundPicture(int width, int height);
    ~GroundPicture() override;

    /// The mesh in world space over the ground from `low` to `high` (x, z), with the material's and the global
    /// parameters as they are now.
    void Paint(MeshData mesh, const Material& material, Vec2 low, Vec2 high);
    /// Paints the last mesh again with the material as it is now.
    void Repaint(const Material& material);

    GpuTexture& Gpu() override;

    /// For the renderer: paints those that wait.
    static void PaintWaiting();

private:
    void PaintNow();

    Mesh m_Mesh;
    std::unique_ptr<Material> m_Material;
    ShaderParameters m_Globals;
    Mat4 m_View{1};
    bool m_Waiting = false;
    std::unique_ptr<GpuTarget> m_Target;
};
