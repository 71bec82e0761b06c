/*
 * Hands a mesh with its material and tint to the draw list, and swaps in a private mesh or
 * material when one object needs its own. The public pointers say what is drawn, while the shared
 * ones remember what stood there before the swap, for `Describe` to pass on.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/extent.h"

REGISTER_TYPE(MeshRenderer);

namespace {

struct PlainMaterial {
    Material lit;
};

Material& OrPlain(Material* material) {
    return material ? *material : Service<PlainMaterial>().lit;
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    // A copy of this object gets what was shared, never a pointer to what this renderer owns.
    fields("mesh", m_OwnMesh && mesh == m_OwnMesh.get() ? m_SharedMesh : mesh);
    fields("material", m_OwnMaterial && material == m_OwnMaterial.get() ? m_SharedMaterial : material);
    fields("color", color)("castShadows", castShadows);
}

Bounds MeshRenderer::WorldBounds() {
    Extent extent;
    extent.Add(mesh ? mesh->LocalBounds() : Bounds{}, Object()->WorldMatrix());
    return extent.ToBounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh && color.a > 0) {
        list.AddMesh(*mesh, OrPlain(material), Object()->WorldMatrix(), color);
    }
}

void MeshRenderer::SetMeshData(MeshData data) {
    // Only the first call remembers the shared mesh; later ones refill the same owned mesh.
    if (!m_OwnMesh) {
        m_SharedMesh = mesh;
        m_OwnMesh = std::make_unique<Mesh>();
    }
    m_OwnMesh->SetData(std::move(data));
    mesh = m_OwnMesh.get();
}

Material& MeshRenderer::OwnMaterial() {
    // Further calls return the same copy, until `material` is pointed elsewhere: then that one is
    // copied in turn.
    if (!m_OwnMaterial || material != m_OwnMaterial.get()) {
        m_SharedMaterial = material;
        m_OwnMaterial = OrPlain(material).Copy();
        material = m_OwnMaterial.get();
    }
    return *material;
}
