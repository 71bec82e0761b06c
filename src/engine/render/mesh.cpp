/*
 * Keeps a mesh's triangles, bounds and GPU copy in step. Data builds from `parts` at the first
 * request, SetData replaces the result and drops the GPU copy, and LocalBounds and Gpu rely on
 * Data so that the build has happened. After a build or a SetData, later changes to `parts` are
 * not picked up. MeshData does the list work: it appends transformed meshes and derives normals.
 */
#include "engine/render/mesh.h"

#include "engine/render/extent.h"
#include "engine/render/gpu.h"

REGISTER_TYPE(Mesh);

namespace {

void CheckFit(const MeshData& data) {
    const size_t count = data.positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    // A negative index becomes a huge number in the cast and fails too.
    const bool indicesFit =
        std::ranges::all_of(data.triangles, [&](int index) { return static_cast<size_t>(index) < count; });
    const auto sectionFits = [&](const MeshSection& section) {
        return section.firstTriangle >= 0 && section.triangleCount >= 0 &&
               static_cast<size_t>(section.firstTriangle + section.triangleCount) * 3 <= data.triangles.size();
    };
    if (!fits(data.normals) || !fits(data.uvs) || !fits(data.colors) || !indicesFit || data.triangles.size() % 3 != 0 ||
        !std::ranges::all_of(data.sections, sectionFits)) {
        throw std::invalid_argument("A mesh's lists do not fit its positions");
    }
}

// Normalizing a zero vector would give NaN.
Vec3 DirectionOrUp(const Vec3& vector) {
    return glm::dot(vector, vector) > 0 ? glm::normalize(vector) : Vec3(0, 1, 0);
}

}  // namespace

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const std::span corners(&triangles[first], 3);
        const Vec3& origin = positions.at(corners[0]);
        // Left unnormalized: its length is twice the triangle's area, so large triangles weigh
        // more and degenerate ones add nothing.
        const Vec3 normal = glm::cross(positions.at(corners[1]) - origin, positions.at(corners[2]) - origin);
        for (const int corner : corners) {
            normals[corner] += normal;
        }
    }
    std::ranges::transform(normals, normals.begin(), DirectionOrUp);
}

void MeshData::Append(const MeshData& other, const Mat4& transform, const Color& tint) {
    if (other.normals.size() != other.positions.size()) {
        MeshData withNormals = other;
        withNormals.RecalculateNormals();
        return Append(withNormals, transform, tint);
    }
    const Color white{1, 1, 1, 1};
    const int base = static_cast<int>(positions.size());
    if (normals.size() != positions.size()) {
        RecalculateNormals();
    }
    // Pads this mesh's lists to its old vertex count, so that the values pushed below line up with
    // their positions.
    uvs.resize(base, Vec2(0));
    colors.resize(base, white);

    // The inverse transpose keeps normals perpendicular under uneven scaling: with x doubled, (1,
    // 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.emplace_back(transform * Vec4(other.positions[i], 1));
        normals.push_back(DirectionOrUp(forNormals * other.normals[i]));
        uvs.push_back(other.uvs.empty() ? Vec2(0) : other.uvs[i]);
        colors.push_back((other.colors.empty() ? white : other.colors[i]) * tint);
    }
    const size_t firstIndex = triangles.size();
    for (const int index : other.triangles) {
        triangles.push_back(base + index);
    }
    if (glm::determinant(transform) < 0) {
        // A mirroring transform turns the winding round. Reversing the new indices restores it: 0
        // 1 2 3 4 5 becomes 5 4 3 2 1 0, still in whole triangles.
        std::reverse(triangles.begin() + firstIndex, triangles.end());
    }
}

Mesh::Mesh() = default;

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

// Defined here because the header only declares GpuMesh, and unique_ptr needs the full type to
// delete it.
Mesh::~Mesh() = default;

void Mesh::Describe(Fields& fields) {
    fields("parts", parts);
}

const MeshData& Mesh::Data() {
    // Marked first, so that a mesh that lists itself as a part does not build for ever.
    if (!std::exchange(m_Built, true)) {
        MeshData data;
        for (const MeshPart& part : parts) {
            data.Append(part);
        }
        SetData(std::move(data));
    }
    return m_Data;
}

void Mesh::SetData(MeshData data) {
    // Checked before the data is replaced, so a throw leaves the old triangles in place.
    CheckFit(data);
    if (data.normals.empty()) {
        data.RecalculateNormals();
    }
    Extent extent;
    for (const Vec3& position : data.positions) {
        extent.Add(position);
    }
    m_Bounds = extent.ToBounds();
    m_Data = std::move(data);
    m_Built = true;
    m_Gpu.reset();
}

const Bounds& Mesh::LocalBounds() {
    Data();
    return m_Bounds;
}

GpuMesh& Mesh::Gpu() {
    if (!m_Gpu) {
        const MeshData& data = Data();
        m_Gpu = std::make_unique<GpuMesh>(data);
    }
    return *m_Gpu;
}
