#pragma once

#include "engine/render/gpu.h"
#include "engine/render/paint.h"

/// Painted triangles that one draw call can take.
struct QuadRun {
    static constexpr size_t kMaxTextures = 4;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Rgba color;
        Rgba accent;
        /// As `vStyle` in "quad.frag".
        Vec4 style;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Texture*> textures;
    bool hasPictures = false;
    bool hasGlyphs = false;

    bool Uses(const Texture* texture) const { return std::ranges::find(textures, texture) != textures.end(); }
    bool HasRoomFor(const Texture* texture) const { return textures.size() < kMaxTextures || Uses(texture); }
    /// Adds shapes of three or four corners.
    void Add(std::span<const Vertex3D> shapes, int corners, const Paint& paint);
    /// In the world, with the haze and the saturation of the frame's uniforms where they change anything.
    void Draw(GpuGeometry& buffers, const FrameUniforms* world = nullptr) const;

    /// Some of its triangles, by their indices, inside a scissor box in pixels: left, bottom, width, height.
    struct Part {
        glm::ivec4 scissor;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    /// Draws on the screen only the parts, each inside its own box, from `partIndices` in place of `indices`.
    void DrawParts(GpuGeometry& buffers, std::span<const uint32_t> partIndices, std::span<const Part> parts) const;

private:
    void Prepare(GpuGeometry& buffers, const FrameUniforms* world, std::span<const uint32_t> drawnIndices) const;
};
