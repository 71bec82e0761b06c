#pragma once

#include "engine/render/paint.h"

#include <span>

class Material;
class Mesh;

/// What one camera sees in one frame; drawables add themselves to it.
class DrawList {
public:
    /// The camera's place and axes, for shapes that face it.
    Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

    /// Unlit, blended, two-sided quads in world space: four vertices each, in order around it.
    virtual void AddQuads(std::span<const Vertex3D> vertices, const Paint& paint) = 0;
    virtual void AddMesh(Mesh& mesh, Material& material, const Mat4& toWorld, const Color& tint) = 0;

protected:
    ~DrawList() = default;
};

/// A component that cameras see. Solid meshes come first; everything blended follows by `order`, then from far to near.
/// An override of `OnEnabled` or `OnDisabled` must call this class's.
class Drawable : public Component {
public:
    int order = 0;
    /// Draws quads this much nearer to the camera, at the same place on screen, so the ground does not cut them.
    float depthBias = 0;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Holds all that `Submit` adds.
    virtual Bounds WorldBounds() = 0;
    virtual void Submit(DrawList& list) = 0;

private:
    /// Where it stands in the stage's list while enabled.
    size_t m_StagePlace = 0;
};

/// Makes the drawables on and below its object sort as one, at its position; their own `order` then counts only among
/// themselves. A paper doll needs one, or its head would be drawn over the bodies in front of it.
class SortingGroup final : public Component {
public:
    int order = 0;

    void Describe(Fields& fields) override;
};
