/*
 * Keeps a texture's texels in main memory until the GPU needs them, and tracks which rows have
 * changed since. `Upload` writes through `Row` and widens the dirty range; `Gpu` creates the GPU
 * texture on first use, sends what is dirty and drops copies that are no longer needed. Pictures
 * live in `m_Pixels` and the other formats in `m_Texels`. A `RenderTexture` goes around all this:
 * its texels exist in a GPU target alone.
 */
#include "engine/render/texture.h"

#include "engine/platform/files.h"
#include "engine/render/gpu.h"

#include <cstring>

namespace {

constexpr int kPictureLevels = 4;

size_t TexelBytes(TextureFormat format) {
    return format == TextureFormat::Single ? 1 : format == TextureFormat::Float ? sizeof(Vec4) : sizeof(Rgba);
}

}  // namespace

Pixels LoadBakedPicture(const std::string& pngFile, int width, int height) {
    std::optional<Pixels> pixels = DecodePng(Files::Read(pngFile).value_or(""));
    if (!pixels || pixels->width != width || pixels->height != height) {
        Log::Error("The picture {} is missing or damaged", pngFile);
        return Pixels(width, height);
    }
    return std::move(*pixels);
}

Texture::Texture() : Texture(Pixels(1, 1)) {}

Texture::Texture(Pixels pixels, TextureFilter filter)
    : m_Width(pixels.width), m_Height(pixels.height), m_Filter(filter), m_Pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter)
    : m_Width(width),
      m_Height(height),
      m_Filter(format == TextureFormat::Float ? TextureFilter::Nearest : filter),
      m_Format(format) {}

void Texture::SetSource(std::string pngFile, int width, int height, TextureFilter filter) {
    m_File = std::move(pngFile);
    m_Width = width;
    m_Height = height;
    m_Filter = filter;
    m_Pixels = {};
    m_Edited = false;
    // Whoever compares revisions sees that the texels are no longer the former ones.
    m_Revision = NextRevision();
}

Texture::~Texture() = default;

// Makes the storage if there is none. A picture is read from its file first, so that a partial
// upload keeps the rest of it; for other formats `resize` fills new rows with zeroes and leaves
// existing ones alone.
uint8_t* Texture::Row(int y) {
    if (m_Format == TextureFormat::Rgba) {
        ReadPixels();
        return &m_Pixels.At(0, y).r;
    }
    const size_t rowBytes = m_Width * TexelBytes(m_Format);
    m_Texels.resize(rowBytes * m_Height);
    return &m_Texels[y * rowBytes];
}

void Texture::Upload(int x, int y, int width, int height, const void* texels) {
    // Checked before anything changes, so a refused upload leaves texels and revision as they
    // were.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > m_Width || y + height > m_Height) {
        throw std::out_of_range("The uploaded rectangle lies outside its texture");
    }
    m_Revision = NextRevision();
    // Nobody reads the texels of a table or a glyph field back, so once the GPU has them it alone keeps them.
    if (m_Gpu && m_Format != TextureFormat::Rgba) {
        return m_Gpu->Upload(0, x, y, width, height, texels);
    }
    const size_t texel = TexelBytes(m_Format);
    for (int row = 0; row < height; ++row) {
        std::copy_n(static_cast<const uint8_t*>(texels) + row * width * texel, width * texel, Row(y + row) + x * texel);
    }
    m_Edited = true;
    // An empty range starts afresh at `y`; otherwise both are joined, with the rows between them:
    // 10 to 20 and then 40 to 50 gives 10 to 50.
    m_DirtyFrom = m_DirtyFrom < m_DirtyTo ? std::min(m_DirtyFrom, y) : y;
    m_DirtyTo = std::max(m_DirtyTo, y + height);
}

uint64_t Texture::NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

const Pixels& Texture::ReadPixels() {
    // Empty data means not read yet, or dropped by `Gpu` after sending; either way the file is
    // read again here.
    if (m_Pixels.data.empty()) {
        m_Pixels = m_File.empty() ? Pixels(m_Width, m_Height) : LoadBakedPicture(m_File, m_Width, m_Height);
    }
    return m_Pixels;
}

Color Texture::PixelAt(int x, int y) {
    const Rgba pixel = ReadPixels().At(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1));
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

GpuTexture& Texture::Gpu() {
    const bool picture = m_Format == TextureFormat::Rgba;
    if (!m_Gpu) {
        const GLenum format = picture ? GL_RGBA8 : m_Format == TextureFormat::Single ? GL_R8 : GL_RGBA32F;
        const int levels = picture && m_Filter == TextureFilter::Linear ? kPictureLevels : 1;
        m_Gpu = std::make_unique<GpuTexture>(m_Width, m_Height, format, m_Filter, levels, !m_File.empty());
        // A new GPU texture has none of the texels yet, so all rows go, whatever `Upload` had
        // marked.
        m_DirtyFrom = 0;
        m_DirtyTo = m_Height;
    }
    if (m_DirtyFrom < m_DirtyTo) {
        if (picture) {
            // The smaller levels depend on the whole picture, so one changed row sends all of it.
            // An edited picture stays in memory afterwards, since its file lacks the edits.
            m_Gpu->UploadAllLevels(0, 0, Premultiplied(ReadPixels()));
            // A baked picture can be read from its file again, so only the GPU keeps it.
            if (!m_File.empty() && !m_Edited) {
                m_Pixels = {};
            }
        } else {
            m_Gpu->Upload(0, 0, m_DirtyFrom, m_Width, m_DirtyTo - m_DirtyFrom, Row(m_DirtyFrom));
            // Assigning a new vector gives the memory back, which `clear` would not. Later uploads
            // go straight to the GPU.
            m_Texels = std::vector<uint8_t>();
        }
        m_DirtyFrom = m_DirtyTo = 0;
    }
    return *m_Gpu;
}

RenderTexture::RenderTexture(int width, int height, TextureFilter filter)
    : Texture(std::max(width, 1), std::max(height, 1), TextureFormat::Rgba, filter) {}

RenderTexture::~RenderTexture() = default;

GpuTexture& RenderTexture::Gpu() {
    return Kept().ColorTexture();
}

Pixels RenderTexture::ReadBack() {
    Pixels picture(m_Width, m_Height);
    if (m_Target) {
        // `glReadPixels` reads from the framebuffer that is bound.
        m_Target->Bind();
        glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data.data());
    }
    return picture;
}

GpuTarget& RenderTexture::Target() {
    // Handing out the target counts as a repaint, whether or not anything is drawn; `Gpu` uses
    // `Kept` directly, so that showing the texture leaves the revision alone.
    MarkRepainted();
    return Kept();
}

GpuTarget& RenderTexture::Kept() {
    return GpuTarget::Keep(m_Target, {.size = {m_Width, m_Height}, .filter = m_Filter});
}
