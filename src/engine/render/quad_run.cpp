/*
 * Collects triangles of several textures and paints into one list of vertices and draws them
 * together or in scissored parts. `Add` writes the paint into every vertex, so that pictures and
 * glyphs, covering or additive, can share a call. It also notes which kinds occur, from which
 * `Prepare` chooses the shader program before either way of drawing.
 */
#include "engine/render/quad_run.h"

#include "engine/platform/sanitizer_settings.h"

#include <fmt/format.h>

void QuadRun::Add(std::span<const Vertex3D> shapes, int corners, const Paint& paint) {
    // Expects that `HasRoomFor` was asked first, since `Prepare` has units for `kMaxTextures`
    // only. Null takes a slot like any texture and is bound as plain white.
    if (!Uses(paint.texture)) {
        textures.push_back(paint.texture);
        if (paint.texture) {
            paint.texture->MarkShown();
        }
    }
    const bool glyph = paint.mode == PaintMode::Glyph;
    (glyph ? hasGlyphs : hasPictures) = true;
    const auto slot = std::ranges::find(textures, paint.texture) - textures.begin();
    // The last number tells the kinds apart: -1 for pictures, and for glyphs the distance at which
    // they begin. A weight of 0.1 lowers that from 0.5 to 0.4, which moves the edge outwards.
    const Vec4 style(slot, paint.additive ? 0 : 1, glyph ? paint.outlineWidth : paint.saturation,
                     glyph ? 0.5f - paint.weight : -1);
    const Rgba accent = ToRgba(paint.accent);

    // Vertices left over that make no full shape are dropped.
    for (size_t first = 0; first + corners <= shapes.size(); first += corners) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const Vertex3D& vertex : shapes.subspan(first, corners)) {
            vertices.push_back({vertex.position, vertex.uv, ToRgba(vertex.color), accent, style});
        }
        // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, and three give a
        // single triangle.
        for (int corner = 2; corner < corners; ++corner) {
            indices.insert(indices.end(), {base, base + corner - 1, base + corner});
        }
    }
}

void QuadRun::Draw(GpuGeometry& buffers, const FrameUniforms* world) const {
    Prepare(buffers, world, indices);
    const ForeignAllocations driver;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++Service<GpuDevice>().drawCalls;
}

void QuadRun::DrawParts(GpuGeometry& buffers, std::span<const uint32_t> partIndices,
                        std::span<const Part> parts) const {
    Prepare(buffers, nullptr, partIndices);
    const ForeignAllocations driver;
    for (const Part& part : parts) {
        // Has an effect only while `GL_SCISSOR_TEST` is enabled, which is left to the caller.
        glScissor(part.scissor.x, part.scissor.y, part.scissor.z, part.scissor.w);
        // The offset is in bytes, not indices: a `first` of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(part.first * sizeof(uint32_t)));
        ++Service<GpuDevice>().drawCalls;
    }
}

void QuadRun::Prepare(GpuGeometry& buffers, const FrameUniforms* world, std::span<const uint32_t> drawnIndices) const {
    // Software drivers run every branch of a shader, so each run gets a program with only what it needs.
    GpuDevice& device = Service<GpuDevice>();
    const bool haze = world && world->hazeColor.a > 0;
    const bool saturation = world && world->saturation != 1;
    // Two textures with glyphs alone give "TEXTURES=2 GLYPHS". The order is fixed, so equal needs
    // give equal text.
    const std::string defines =
        fmt::format("TEXTURES={}{}{}{}{}", textures.size(), hasPictures ? " PICTURES" : "", hasGlyphs ? " GLYPHS" : "",
                    haze ? " HAZE" : "", saturation ? " SATURATION" : "");
    const GpuProgram& program = device.UseProgram("quad.vert", "quad.frag", defines);
    GLint units[kMaxTextures];
    for (size_t slot = 0; slot < textures.size(); ++slot) {
        units[slot] = kFirstFreeUnit + static_cast<int>(slot);
        (textures[slot] ? *textures[slot] : device.White()).Gpu().Bind(units[slot]);
    }
    glUniform1iv(program.Location("uTextures"), static_cast<GLsizei>(textures.size()), units);

    buffers.Fill(std::as_bytes(std::span(vertices)), std::as_bytes(drawnIndices), GL_STREAM_DRAW);
    GpuGeometry::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GpuGeometry::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    GpuGeometry::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    GpuGeometry::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, accent));
    GpuGeometry::Attribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, style));
    // Shapes show from both sides, whichever way their corners wind.
    glDisable(GL_CULL_FACE);
}
