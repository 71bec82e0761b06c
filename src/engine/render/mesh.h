#pragma once

#include "engine/engine.h"

#include <memory>
#include <vector>

class GpuMesh;
class Mesh;

enum class MeshShape { Box, Cylinder, Cone, Sphere, Prism, Quad, Disc };

/// One primitive of a mesh described in data. Each fills a unit cube that stands on its origin (x and z from -0.5 to
/// 0.5, y from 0 to 1) before `size` stretches it; quads and discs lie flat and face up. A prism's ridge runs along z.
struct MeshPart {
    MeshShape shape = MeshShape::Box;
    /// Another mesh to use in place of a shape; `color` tints it.
    Mesh* mesh = nullptr;
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec3 size{1};
    Color color{1, 1, 1, 1};
    /// With any alpha, the colour fades to this one towards the top.
    Color topColor{0, 0, 0, 0};
    /// Of round shapes.
    int sides = 8;
    /// The width of a box's or cylinder's top, as a fraction of its foot.
    float taper = 1;
    /// Moves each corner by up to this far, for rocks and foliage.
    float jitter = 0;
    bool smooth = false;
    /// Makes this many copies, each moved on by `step` and turned about the mesh's y axis by `turn` degrees.
    int repeat = 1;
    Vec3 step{0};
    float turn = 0;

    void Describe(Fields& fields);
};

/// Triangles that a variant of the material's shader draws, the one with `define` defined. Software drivers run both
/// sides of every branch, so a mesh whose parts need different work draws them apart.
struct MeshSection {
    int firstTriangle = 0;
    int triangleCount = 0;
    std::string define;
};

/// Triangles whose front faces wind clockwise. `normals`, `uvs` and `colors` are empty or match `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    /// Empty: all triangles are drawn at once. Otherwise only the sections' triangles are drawn.
    std::vector<MeshSection> sections;

    /// Each vertex gets the mean normal of the triangles that use it.
    void RecalculateNormals();
    void Append(const MeshData& other, const Mat4& transform, const Color& tint = {1, 1, 1, 1});
    void Append(const MeshPart& part);
};

/// An asset built from `parts`, or a shape made at run time with `SetData`.
class Mesh final : public Asset {
public:
    std::vector<MeshPart> parts;

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    void Describe(Fields& fields) override;

    const MeshData& Data();
    /// Missing normals are calculated. Throws for an index or a list that does not fit the positions.
    void SetData(MeshData data);
    const Bounds& LocalBounds();

    /// For the renderer.
    GpuMesh& Gpu();

private:
    MeshData m_Data;
    Bounds m_Bounds;
    bool m_Built = false;
    std::unique_ptr<GpuMesh> m_Gpu;
};
