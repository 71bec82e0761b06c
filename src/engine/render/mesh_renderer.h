#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Shows a mesh. All solid objects that share a mesh and a material cost one draw call.
class MeshRenderer final : public Drawable {
public:
    Mesh* mesh = nullptr;
    /// None is the plain lit material.
    Material* material = nullptr;
    /// Tints this object alone, at no cost. With an alpha below 1 it is blended.
    Color color{1, 1, 1, 1};
    /// Shadows are redrawn whenever a caster moves: turn this off for what never rests.
    bool castShadows = true;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;

    /// Shows a shape made at run time, which this renderer then owns.
    void SetMeshData(MeshData data);
    /// Swaps `material` for a copy that this renderer owns, so that changes show on this object alone.
    Material& OwnMaterial();

private:
    Mesh* m_SharedMesh = nullptr;
    Material* m_SharedMaterial = nullptr;
    std::unique_ptr<Mesh> m_OwnMesh;
    std::unique_ptr<Material> m_OwnMaterial;
};
