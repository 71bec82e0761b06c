/*
 * Wraps textures, framebuffers, vertex arrays and meshes in owners that create their GL objects on
 * construction and delete them on destruction, so a context must be current at both ends. Images
 * are halved level by level and sent through a texture unit set aside for uploads, while a mesh
 * becomes one fixed vertex buffer plus an instance buffer refilled at every draw. Framebuffer
 * binds go through one function, which may first wait for the driver. The device holds what the
 * rest share: programs, the frame's uniform block, counters and the basic blend and depth state.
 */
#include "engine/render/gpu.h"

#include "engine/platform/sanitizer_settings.h"
#include "engine/render/mesh.h"

namespace {

// Averages 2x2 blocks, adding 2 before dividing by 4 to round to nearest: 1, 2, 2, 2 gives 9 / 4 =
// 2. An odd last row or column is dropped, so width 5 becomes 2. A side of length 1 stays 1, and
// its single texel is read twice instead of reading past the edge.
Pixels Halved(const Pixels& source) {
    Pixels half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    const int across = source.width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const Rgba* low = &source.At(0, 2 * y);
        const Rgba* high = &source.At(0, std::min(2 * y + 1, source.height - 1));
        for (int x = 0; x < half.width; ++x, low += 2, high += 2) {
            const auto mean = [&](uint8_t Rgba::*channel) {
                return static_cast<uint8_t>(
                    (low->*channel + low[across].*channel + high->*channel + high[across].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Rgba color;
};

}  // namespace

// Clamps to 0..1 and rounds, so 0.5 becomes 128 and 1.7 becomes 255. The test `value > 0` also
// sends NaN to 0, which would otherwise reach an undefined cast.
Rgba ToRgba(const Color& color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixels Premultiplied(Pixels pixels) {
    for (Rgba& pixel : pixels.data) {
        if (pixel.a != 255) {
            // Adding 127 rounds to nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100. Alpha
            // 255 would change nothing, hence the shortcut above.
            const auto scaled = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return pixels;
}

void BindFramebuffer(GLenum target, GLuint framebuffer) {
    if (target != GL_READ_FRAMEBUFFER && Service<GpuDevice>().IsSoftware()) {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        // Binding the framebuffer that is already the drawing one starts no new pass, so it costs
        // no wait.
        if (static_cast<GLuint>(bound) != framebuffer) {
            glFinish();
        }
    }
    glBindFramebuffer(target, framebuffer);
}

// The level count is capped at a full chain, since immutable storage refuses more: for 256x64,
// `bit_width(256)` allows 9, from 256 down to 1.
GpuTexture::GpuTexture(int width, int height, GLenum internalFormat, TextureFilter filter, int levels, bool repeat)
    : m_Format(internalFormat), m_Levels(std::min<int>(levels, std::bit_width<unsigned>(std::max(width, height)))) {
    glGenTextures(1, &m_Id);
    Bind(kUploadUnit);
    glTexStorage2D(GL_TEXTURE_2D, m_Levels, internalFormat, width, height);
    const GLint magnify = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // With smaller levels present, shrinking filters linearly within the nearest level, even for a
    // texture that magnifies with `Nearest`.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_Levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &m_Id);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Id);
}

void GpuTexture::Upload(int level, int x, int y, int width, int height, const void* texels) {
    Bind(kUploadUnit);
    // Rows are tightly packed. The default alignment of 4 would skip a byte after each row of a
    // one-channel image 3 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, m_Format == GL_R8 ? GL_RED : GL_RGBA,
                    m_Format == GL_RGBA32F ? GL_FLOAT : GL_UNSIGNED_BYTE, texels);
}

// Each level is halved from the one before, and its corner is shifted along: x = 64 lands at 32,
// then 16. A corner that is not a multiple of 2 to the power of the last level gets rounded down
// there.
void GpuTexture::UploadAllLevels(int x, int y, Pixels pixels) {
    for (int level = 0; level < m_Levels; ++level) {
        if (level > 0) {
            pixels = Halved(pixels);
        }
        Upload(level, x >> level, y >> level, pixels.width, pixels.height, pixels.data.data());
    }
}

GpuTarget::GpuTarget(const Layout& layout) : m_Layout(layout) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_Id);
    BindFramebuffer(GL_FRAMEBUFFER, m_Id);
    if (layout.color) {
        Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, layout.filter, m_Color);
        // New storage has undefined contents, so colour starts as transparent black. Depth is not
        // cleared here.
        const float clear[4] = {};
        glClearBufferfv(GL_COLOR, 0, clear);
    }
    if (layout.depth) {
        Attach(GL_DEPTH_ATTACHMENT, layout.color ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, TextureFilter::Nearest,
               m_Depth);
    }
    // Puts the caller's drawing framebuffer back, so a target can be made in the middle of other
    // work. This sets the read binding to it as well.
    BindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Without multisampling the attachment is a texture. Otherwise it is a renderbuffer and `texture`
// stays empty, so `ColorTexture` and `DepthTexture` must not be called on such a target.
void GpuTarget::Attach(GLenum point, GLenum format, TextureFilter filter, std::optional<GpuTexture>& texture) {
    if (m_Layout.samples == 0) {
        texture.emplace(m_Layout.size.x, m_Layout.size.y, format, filter);
        glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture->Id(), 0);
        return;
    }
    GLuint& buffer = m_Renderbuffers.emplace_back();
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Layout.samples, format, m_Layout.size.x, m_Layout.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

GpuTarget::~GpuTarget() {
    glDeleteFramebuffers(1, &m_Id);
    glDeleteRenderbuffers(static_cast<GLsizei>(m_Renderbuffers.size()), m_Renderbuffers.data());
}

GpuTarget& GpuTarget::Keep(std::unique_ptr<GpuTarget>& slot, const Layout& layout) {
    if (!slot || slot->m_Layout != layout) {
        // Frees the old target first, so that both never take up memory at once. References taken
        // from the slot before a change of layout dangle afterwards.
        slot.reset();
        slot = std::make_unique<GpuTarget>(layout);
    }
    return *slot;
}

void GpuTarget::Bind() const {
    BindFramebuffer(GL_FRAMEBUFFER, m_Id);
    glViewport(0, 0, m_Layout.size.x, m_Layout.size.y);
}

// Leaves this target bound for reading and `framebuffer` for drawing. The rectangles are equal, so
// nothing is scaled, and GL accepts depth only with GL_NEAREST.
void GpuTarget::CopyTo(GLuint framebuffer, GLbitfield buffers) const {
    const IVec2 size = m_Layout.size;
    BindFramebuffer(GL_READ_FRAMEBUFFER, m_Id);
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

// `copy` must already be current, because `glUniform1i` writes to the program in use. Blending and
// culling stay off afterwards, so a later pass that needs them must turn them on again.
void GpuTarget::DrawColor(const GpuProgram& copy) {
    ColorTexture().Bind(kFirstFreeUnit);
    glUniform1i(copy.Location("uColor"), kFirstFreeUnit);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    Service<GpuDevice>().DrawScreen();
}

GpuGeometry::GpuGeometry() {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(2, m_Buffers);
}

GpuGeometry::~GpuGeometry() {
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(2, m_Buffers);
}

void GpuGeometry::Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
    // The vertex array comes first because it records the index buffer binding; otherwise the
    // indices would attach to whichever array was bound before. The vertex buffer is left bound
    // for the `Attribute` calls that follow.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size(), indices.data(), usage);
}

// GL ties the attribute to the array buffer bound at this moment and records it in the bound
// vertex array, so both must be in place before the call.
void GpuGeometry::Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Needs a normal for every position; texture coordinates and colours may be absent and become zero
// and white. The counter is raised before it is read, so the first mesh gets serial 1.
GpuMesh::GpuMesh(const MeshData& data)
    : m_IndexCount(static_cast<int>(data.triangles.size())), m_Serial(++Service<GpuDevice>().meshesUploaded) {
    std::vector<MeshVertex> vertices(data.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals[i], data.uvs.empty() ? Vec2(0) : data.uvs[i],
                       data.colors.empty() ? Rgba{255, 255, 255, 255} : ToRgba(data.colors[i])};
    }
    m_Geometry.Fill(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(data.triangles)), GL_STATIC_DRAW);
    GpuGeometry::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    GpuGeometry::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    GpuGeometry::Attribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    GpuGeometry::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));

    constexpr GLuint kFirstInstanceLocation = 4;
    glGenBuffers(1, &m_Instances);
    // From here attributes read the instance buffer, while locations 0 to 3 stay tied to the
    // vertex buffer.
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    // Feeds `MeshInstance` to the shader as rows of four floats: a 64-byte matrix and a 16-byte
    // tint make five, at locations 4 to 8. The divisor of 1 advances them once per instance
    // instead of once per vertex.
    for (GLuint column = 0; column < sizeof(MeshInstance) / sizeof(Vec4); ++column) {
        GpuGeometry::Attribute(kFirstInstanceLocation + column, 4, GL_FLOAT, sizeof(MeshInstance),
                               column * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceLocation + column, 1);
    }
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &m_Instances);
}

void GpuMesh::Draw(std::span<const MeshInstance> instances, const MeshSection* section) {
    m_Geometry.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    // Sections count in triangles, GL in indices and bytes: a section starting at triangle 10
    // begins at index 30, which is byte 120.
    const size_t first = section ? section->firstTriangle * 3 : 0;
    const int count = section ? section->triangleCount * 3 : m_IndexCount;
    const ForeignAllocations driver;
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(int)),
                            static_cast<GLsizei>(instances.size()));
    ++Service<GpuDevice>().drawCalls;
}

GpuDevice::GpuDevice() : m_White(Pixels(1, 1, {255, 255, 255, 255}), TextureFilter::Nearest) {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_Software = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    glGenBuffers(1, &m_FrameBuffer);
    glDisable(GL_DITHER);
    // Equal depth must pass, or `DrawScreen` at the far plane would fail against a depth buffer
    // cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // The source factor is one because colours already carry their alpha; multiplying again would
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GpuDevice::~GpuDevice() {
    glDeleteBuffers(1, &m_FrameBuffer);
}

GpuProgram& GpuDevice::Program(const std::string& vertexFile, const std::string& fragmentFile,
                               const std::string& defines) {
    const std::string key = vertexFile + ' ' + fragmentFile + ' ' + defines;
    // Compiles only when the key is new, and a constructor that throws leaves no entry behind. Map
    // nodes do not move, so returned references outlive later insertions. The key is plain text,
    // so the same defines in another order make a second program.
    return m_Programs.try_emplace(key, vertexFile, fragmentFile, defines).first->second;
}

GpuProgram& GpuDevice::UseProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                  const std::string& defines) {
    GpuProgram& program = Program(vertexFile, fragmentFile, defines);
    program.Use();
    return program;
}

// Copies the struct byte for byte to binding point 0, so its layout must match the shader's block.
// The last six floats and two of padding fill two whole 16-byte rows.
void GpuDevice::SetFrame(const FrameUniforms& frame) {
    glBindBuffer(GL_UNIFORM_BUFFER, m_FrameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(frame), &frame, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_FrameBuffer);
}

void GpuDevice::DrawScreen() {
    // This array has no attributes enabled, so the vertex shader can tell the three corners apart
    // only by their index. The caller must have made its program current.
    m_NoGeometry.Bind();
    const ForeignAllocations driver;
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}
