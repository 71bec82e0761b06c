#include "battle/map/grid_marker.h"

#include "battle/map/grid_helper.h"
#include "engine/render/mesh_renderer.h"

namespace Kesh::Qyv::LevelEditor {

void KM_GridMarker::Describe(Fields& fields) {
    fields("m_TexturedMat", m_TexturedMat)("m_PlainMat", m_PlainMat)("m_VerticalOffset", m_VerticalOffset);
}

void KM_GridMarker::InitGridMarker(std::vector<Vec3> vertices, const std::vector<Vec2>& uvCoord, int atGridIndex) {
    m_Vertices = std::move(vertices);
    for (Vec3& vertex : m_Vertices) vertex.y += m_VerticalOffset;
    m_AtGridIndex = atGridIndex;

    MeshData mesh;
    mesh.positions = m_Vertices;
    mesh.triangles = GetCalculatedTris();
    // The plain material draws its frame from the corners of a unit square.
    mesh.uvs = uvCoord.empty() ? std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}} : uvCoord;
    mesh.uvs.resize(m_Vertices.size());
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    renderer->material = uvCoord.empty() ? m_PlainMat : m_TexturedMat;
    renderer->SetMeshData(std::move(mesh));
    // No collider: a tint shown while aiming must not block sight lines or the pointer's ray to the ground.
    ShowGridMarker(false);
}

std::vector<int> KM_GridMarker::GetCalculatedTris() const {
    return KM_GridHelper::GetGridTris(m_Vertices);
}

void KM_GridMarker::ShowGridMarker(bool show) {
    SetActive(show);
}

void KM_GridMarker::ChangeMarkerColor(const Color& color) {
    GetComponent<MeshRenderer>()->color = color;
}

REGISTER_TYPE(KM_GridMarker);

}  // namespace Kesh::Qyv::LevelEditor
