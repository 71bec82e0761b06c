/*
 * Turns a sprite, its colours and its object's transform into quads on a draw list. `WorldBounds`
 * gives a box that holds at any rotation, while `Submit` builds the quad from two edge vectors and
 * a corner, and lists the outline's tinted copies before the sprite itself.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/extent.h"

REGISTER_TYPE(SpriteRenderer);

namespace {

constexpr int kOutlineCopies = 8;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("color", color)("flashColor", flashColor)("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth)("flipX", flipX)("flipY", flipY)("additive", additive)("billboard", billboard);
}

Bounds SpriteRenderer::WorldBounds() {
    const Mat4 toWorld = Object()->WorldMatrix();
    // The edge farther from the pivot counts on each axis: pivot (0.5, 0) and size (2, 4) reach
    // (1, 4), a radius of about 4.12 if unscaled. Taken in all directions, it also covers a
    // billboard.
    const Vec2 reach =
        sprite ? glm::max(glm::abs(sprite->pivot), glm::abs(1.0f - sprite->pivot)) * sprite->WorldSize() : Vec2(0);
    Extent extent;
    extent.Add(Vec3(toWorld[3]), Vec3(glm::length(reach * Vec2(AxisLengths(toWorld))) + outlineWidth));
    return extent.ToBounds();
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || color.a <= 0) {
        return;
    }
    const Mat4 toWorld = Object()->WorldMatrix();
    Vec3 across(toWorld[0]);
    Vec3 upwards(toWorld[1]);
    if (billboard) {
        // Lengths lose the sign of a mirrored object, so the determinant puts it back.
        across = list.right * glm::length(across) * (glm::determinant(toWorld) < 0 ? -1.0f : 1.0f);
        upwards = list.up * glm::length(upwards);
    }
    across *= flipX ? -sprite->WorldSize().x : sprite->WorldSize().x;
    upwards *= flipY ? -sprite->WorldSize().y : sprite->WorldSize().y;
    // Taken from the flipped edges, so that a flip turns about the pivot: with the pivot at 0.25
    // of a width of 4, the quad spans -1 to 3, and flipped 1 to -3.
    const Vec3 corner = Vec3(toWorld[3]) - across * sprite->pivot.x - upwards * sprite->pivot.y;
    const SpriteRegion region = sprite->Region(AtlasGroup::World);

    if (outlineColor.a > 0) {
        // Solid copies shifted all around, under the sprite: no shader has to search the atlas for edges.
        const Paint solid{.texture = region.texture, .accent = {outlineColor.r, outlineColor.g, outlineColor.b, 1}};
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            const float angle = 2 * kPi * copy / kOutlineCopies;
            const Vec3 shift = (list.right * std::cos(angle) + list.up * std::sin(angle)) * outlineWidth;
            // The sprite's own alpha counts too, so the outline fades along with it.
            list.AddQuads(region.Quad(corner + shift, across, upwards, {1, 1, 1, outlineColor.a * color.a}), solid);
        }
    }
    list.AddQuads(region.Quad(corner, across, upwards, color),
                  {.texture = region.texture, .additive = additive, .accent = flashColor});
}
