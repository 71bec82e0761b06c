/*
 * Turns a MeshPart into triangles. RingsOf describes a shape as rings in a unit cube, and
 * ShapeBuilder joins neighbouring rings with walls, closes the ends, and applies size, jitter and
 * colour to each vertex. MeshData::Append then places each copy in the mesh. Walls join corners by
 * index, so the rings of one shape need equally many corners, starting at the same side.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// A level loop of corners, clockwise as seen from above.
using Ring = std::vector<Vec3>;
/// Corners clockwise as seen from outside.
using Face = std::vector<Vec3>;

Ring Circle(int sides, float radius, float y) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides towards the axes: with 4 sides the first corner is at 45
        // degrees, as in Rectangle.
        const float angle = 2 * kPi * (side + 0.5f) / sides;
        ring.emplace_back(std::sin(angle) * radius, y, std::cos(angle) * radius);
    }
    return ring;
}

Ring Rectangle(float halfX, float halfZ, float y) {
    return {{halfX, y, halfZ}, {halfX, y, -halfZ}, {-halfX, y, -halfZ}, {-halfX, y, halfZ}};
}

/// Every shape is a stack of rings, from the bottom up.
std::vector<Ring> RingsOf(const MeshPart& part) {
    const int sides = std::clamp(part.sides, 3, 128);
    switch (part.shape) {
        case MeshShape::Box: return {Rectangle(0.5f, 0.5f, 0), Rectangle(0.5f * part.taper, 0.5f * part.taper, 1)};
        case MeshShape::Prism: return {Rectangle(0.5f, 0.5f, 0), Rectangle(0, 0.5f * part.taper, 1)};
        case MeshShape::Cylinder: return {Circle(sides, 0.5f, 0), Circle(sides, 0.5f * part.taper, 1)};
        case MeshShape::Cone: return {Circle(sides, 0.5f, 0), Circle(sides, 0, 1)};
        case MeshShape::Quad: return {Rectangle(0.5f, 0.5f, 0)};
        case MeshShape::Disc: return {Circle(sides, 0.5f, 0)};
        case MeshShape::Sphere: break;
    }
    const int bands = std::max((sides + 1) / 2, 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * band / bands;
        // The poles get a radius of exactly 0, which the sine of a rounded pi would miss; AddFace
        // needs equal corners to drop the empty triangles there.
        rings.push_back(Circle(sides, band % bands == 0 ? 0 : 0.5f * std::sin(angle), 0.5f - 0.5f * std::cos(angle)));
    }
    return rings;
}

/// The same for equal corners, so that jitter never opens a seam.
Vec3 Wobble(const Vec3& corner, float seed) {
    const glm::uvec4 key(glm::ivec4(glm::round(Vec4(corner, seed) * 1000.0f)));
    uint32_t hash = key.x * 73856093u ^ key.y * 19349663u ^ key.z * 83492791u ^ key.w * 2654435761u;
    Vec3 wobble;
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ hash >> 15) * 2246822519u + 374761393u;
        wobble[axis] = (hash >> 16) / 32767.5f - 1;
    }
    return wobble;
}

class ShapeBuilder {
public:
    // The copy number in the seed gives repeated copies different wobbles, yet the same ones in
    // each build. `part` is kept by reference and must outlive the builder.
    ShapeBuilder(const MeshPart& part, int copy)
        : m_Part(part), m_Seed(glm::dot(part.position + part.size, Vec3(1.3f, 2.9f, 4.7f)) + copy) {}

    // Works once per builder, since it moves the data out while the corner list stays.
    MeshData Build() {
        const std::vector<Ring> rings = RingsOf(m_Part);
        for (size_t level = 1; level < rings.size(); ++level) {
            const Ring& low = rings[level - 1];
            const Ring& high = rings[level];
            for (size_t side = 0; side < low.size(); ++side) {
                const size_t next = (side + 1) % low.size();
                AddFace({low[side], low[next], high[next], high[side]}, true);
            }
        }
        m_FirstSharable = m_Corners.size();
        AddFace(rings.back(), false);
        // The bottom is reversed so that it faces down. A quad or disc has a single ring and gets
        // just the face that looks up.
        if (rings.size() > 1) {
            AddFace({rings.front().rbegin(), rings.front().rend()}, false);
        }
        m_Data.RecalculateNormals();
        return std::move(m_Data);
    }

private:
    void AddFace(const Face& face, bool wall) {
        // Splits the face into a fan round its first corner. A flat box has 6 faces of 4 vertices,
        // 24 in all; with jitter each of its 12 triangles has its own 3, so 36.
        for (size_t corner = 2; corner < face.size(); ++corner) {
            // Flat faces share corners only within themselves; jitter bends them, so each triangle then stands alone.
            if (!(m_Part.smooth && wall) && (corner == 2 || m_Part.jitter > 0)) {
                m_FirstSharable = m_Corners.size();
            }
            const Vec3 &a = face[0], &b = face[corner - 1], &c = face[corner];
            // Skips triangles that collapse, such as the second half of each wall that ends in a
            // cone's tip.
            if (a != b && b != c && a != c) {
                m_Data.triangles.insert(m_Data.triangles.end(), {Vertex(a, wall), Vertex(b, wall), Vertex(c, wall)});
            }
        }
    }

    int Vertex(const Vec3& corner, bool wall) {
        // Compares corners as they were before size and jitter. The index found is used for the
        // vertex lists, so `m_Corners` must grow in step with `positions`.
        const auto shared = std::find(m_Corners.begin() + m_FirstSharable, m_Corners.end(), corner);
        if (shared != m_Corners.end()) {
            return static_cast<int>(shared - m_Corners.begin());
        }
        m_Corners.push_back(corner);
        // The absolute size keeps a negative one from turning the shape inside out. Jitter is
        // added after it, so its reach is not stretched.
        m_Data.positions.push_back(corner * glm::abs(m_Part.size) + Wobble(corner, m_Seed) * m_Part.jitter);
        m_Data.uvs.push_back(wall ? Vec2(corner.x + corner.z + 0.5f, corner.y) : Vec2(corner.x, corner.z) + 0.5f);
        m_Data.colors.push_back(m_Part.topColor.a > 0 ? Lerp(m_Part.color, m_Part.topColor, corner.y) : m_Part.color);
        return static_cast<int>(m_Corners.size()) - 1;
    }

    const MeshPart& m_Part;
    float m_Seed;
    MeshData m_Data;
    std::vector<Vec3> m_Corners;
    size_t m_FirstSharable = 0;
};

}  // namespace

void MeshPart::Describe(Fields& fields) {
    fields("shape", shape)("mesh", mesh)("position", position)("rotation", rotation)("size", size);
    fields("color", color)("topColor", topColor)("sides", sides)("taper", taper)("jitter", jitter)("smooth", smooth);
    fields("repeat", repeat)("step", step)("turn", turn);
}

void MeshData::Append(const MeshPart& part) {
    for (int copy = 0; copy < part.repeat; ++copy) {
        const Mat4 turned = glm::mat4_cast(FromEuler(Vec3(0, part.turn * copy, 0)));
        // The turn is outermost, so position and step are turned too: at position (2, 0, 0), 4
        // copies with a `turn` of 90 and no step stand in a ring of radius 2.
        const Mat4 placed = glm::translate(turned, part.position + part.step * static_cast<float>(copy)) *
                            glm::mat4_cast(FromEuler(part.rotation));
        if (part.mesh) {
            // A mesh still needs its size here, while ShapeBuilder has already applied it to a
            // shape's corners.
            Append(part.mesh->Data(), glm::scale(placed, part.size), part.color);
        } else {
            Append(ShapeBuilder(part, copy).Build(), placed);
        }
    }
}
