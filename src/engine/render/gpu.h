#pragma once

// Thin owners of GL objects. Only the renderer's own sources include this.

#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <map>

class GpuProgram;
class ShaderParameters;
struct MeshData;
struct MeshSection;

/// Texture units. Uploads have their own, since they can happen while a draw's textures are being bound.
constexpr int kShadowMapUnit = 0;
constexpr int kUploadUnit = 1;
constexpr int kFirstFreeUnit = 2;

Rgba ToRgba(const Color& color);

/// Colour textures hold premultiplied alpha, so that filtering leaves no dark fringes.
Pixels Premultiplied(Pixels pixels);

/// Binds a framebuffer, for drawing as well unless `target` is GL_READ_FRAMEBUFFER. Every drawing pass starts here.
///
/// The software driver sorts a pass's triangles into a bin and frees that memory only when it hands the bin out again,
/// always the first one whose pass is done. A pass that starts while those before it are still being rasterised gets
/// a further bin, which is then seldom handed out again and keeps a whole pass of some earlier frame, or battle. Which
/// passes stay kept, and so how much memory, depends on the threads' timing, and it steps up now and then over a long
/// session. So with that driver the drawing is finished before another framebuffer is bound: every pass takes the
/// first bin and frees what the pass before left in it. The bench shows no slower frame for it.
void BindFramebuffer(GLenum target, GLuint framebuffer);

class GpuTexture {
public:
    GpuTexture(int width, int height, GLenum internalFormat, TextureFilter filter, int levels = 1, bool repeat = false);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    GLuint Id() const { return m_Id; }
    void Bind(int unit) const;
    void Upload(int level, int x, int y, int width, int height, const void* texels);
    /// Takes premultiplied pixels and fills the smaller levels under them too.
    void UploadAllLevels(int x, int y, Pixels pixels);

private:
    GLuint m_Id = 0;
    GLenum m_Format;
    int m_Levels;
};

/// A framebuffer. Its attachments can be sampled unless it is multisampled.
class GpuTarget {
public:
    struct Layout {
        IVec2 size{0};
        bool color = true;
        bool depth = true;
        int samples = 0;
        TextureFilter filter = TextureFilter::Linear;
        bool operator==(const Layout&) const = default;
    };

    explicit GpuTarget(const Layout& layout);
    GpuTarget(const GpuTarget&) = delete;
    ~GpuTarget();

    /// Makes or remakes `slot` unless it has this layout already.
    static GpuTarget& Keep(std::unique_ptr<GpuTarget>& slot, const Layout& layout);

    GLuint Id() const { return m_Id; }
    const Layout& Shape() const { return m_Layout; }
    GpuTexture& ColorTexture() { return *m_Color; }
    GpuTexture& DepthTexture() { return *m_Depth; }
    void Bind() const;
    void CopyTo(GLuint framebuffer, GLbitfield buffers) const;
    /// Draws the colour over the whole of the bound framebuffer of the same size with `copy`, a program made of
    /// "screen.vert" and "copy.frag". Unlike `CopyTo`, the driver can share the work out among its threads.
    void DrawColor(const GpuProgram& copy);

private:
    void Attach(GLenum point, GLenum format, TextureFilter filter, std::optional<GpuTexture>& texture);

    Layout m_Layout;
    GLuint m_Id = 0;
    std::vector<GLuint> m_Renderbuffers;
    std::optional<GpuTexture> m_Color, m_Depth;
};

/// A vertex array with its vertex and index buffers.
class GpuGeometry {
public:
    GpuGeometry();
    GpuGeometry(const GpuGeometry&) = delete;
    ~GpuGeometry();

    /// Leaves the array bound.
    void Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);
    void Bind() const { glBindVertexArray(m_Array); }
    /// Floats are taken as they are, bytes as fractions.
    static void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

private:
    GLuint m_Array = 0;
    GLuint m_Buffers[2] = {};
};

struct MeshInstance {
    Mat4 toWorld;
    Color tint;
};

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();

    /// Tells this shape from every other that was ever uploaded.
    uint64_t Serial() const { return m_Serial; }
    /// All triangles, or those of one section.
    void Draw(std::span<const MeshInstance> instances, const MeshSection* section = nullptr);

private:
    GpuGeometry m_Geometry;
    GLuint m_Instances = 0;
    int m_IndexCount;
    uint64_t m_Serial;
};

class GpuProgram {
public:
    /// Throws with the compiler's message.
    GpuProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    void Use() const { glUseProgram(m_Id); }
    GLint Location(const char* name) const { return glGetUniformLocation(m_Id, name); }
    /// Whether its picture changes with the clock alone.
    bool ReadsTime() const { return m_ReadsTime; }
    /// Sets every uniform of the program from the material, else from the globals, else to its default.
    void Apply(const ShaderParameters& material, const ShaderParameters& globals) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint m_Id = 0;
    bool m_ReadsTime = false;
    std::vector<Uniform> m_Uniforms;
};

/// The uniform block `Frame` of `assets/shaders/frame.glsl`, member for member.
struct FrameUniforms {
    Mat4 viewProjection{1};
    Mat4 worldToShadow{1};
    Vec4 eye{0};
    Vec4 forward{0};
    Vec4 towardsSun{0};
    Color sunColor, skyAmbient, groundAmbient;
    Color hazeColor{0, 0, 0, 0};
    float hazeStart = 0;
    float hazeScale = 0;
    float saturation = 1;
    float time = 0;
    float shadowStrength = 0;
    float shadowTexel = 0;
    float padding[2] = {};
};

/// What all drawing shares. Reached through `Service<GpuDevice>()`, and only with a GL context.
class GpuDevice {
public:
    int drawCalls = 0;
    uint64_t meshesUploaded = 0;

    GpuDevice();
    ~GpuDevice();

    bool IsSoftware() const { return m_Software; }
    Texture& White() { return m_White; }
    /// Compiles the program on first use. `defines` are names or `NAME=value`, apart by spaces.
    GpuProgram& Program(const std::string& vertexFile, const std::string& fragmentFile,
                        const std::string& defines = "");
    /// The same, and makes it current.
    GpuProgram& UseProgram(const std::string& vertexFile, const std::string& fragmentFile,
                           const std::string& defines = "");
    void SetFrame(const FrameUniforms& frame);
    /// Covers the viewport at the far plane, for programs made with "screen.vert".
    void DrawScreen();

private:
    bool m_Software = false;
    Texture m_White;
    GLuint m_FrameBuffer = 0;
    GpuGeometry m_NoGeometry;
    std::map<std::string, GpuProgram> m_Programs;
};
