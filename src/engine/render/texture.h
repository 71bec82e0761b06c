#pragma once

#include "engine/engine.h"
#include "engine/render/pixels.h"

#include <memory>
#include <span>
#include <utility>

class GpuTexture;
class GpuTarget;

enum class TextureFilter { Linear, Nearest };
enum class TextureFormat {
    Rgba,
    /// One byte a texel: glyph distance fields.
    Single,
    /// Four floats a texel: tables for shaders, never filtered.
    Float,
};

/// A missing or damaged file is logged and reads as a clear picture of that size.
Pixels LoadBakedPicture(const std::string& pngFile, int width, int height);

/// A picture for shaders, origin bottom left. Baked ones are assets under their sprite's name and load when first
/// needed, and repeat beyond their edges. Every operation also works without a GL context.
class Texture : public Asset {
public:
    Texture();
    explicit Texture(Pixels pixels, TextureFilter filter = TextureFilter::Linear);
    /// All zeroes, to be filled with `Upload`.
    Texture(int width, int height, TextureFormat format, TextureFilter filter = TextureFilter::Linear);
    ~Texture() override;

    /// Makes a fresh one stand for a file, without reading it yet.
    void SetSource(std::string pngFile, int width, int height, TextureFilter filter);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return Vec2(m_Width, m_Height); }

    /// Replaces a rectangle with tightly packed texels of the texture's format, rows from the bottom up.
    void Upload(int x, int y, int width, int height, const void* texels);
    /// The picture of an `Rgba` texture that was loaded or made from pixels.
    const Pixels& ReadPixels();
    /// Coordinates are clamped to the picture.
    Color PixelAt(int x, int y);

    /// For the renderer: the texture on the GPU, brought up to date.
    virtual GpuTexture& Gpu();
    /// For the renderer: this frame's picture has the texture in it.
    virtual void MarkShown() {}
    /// Changes whenever the texels change, and differs between any two textures made in one run.
    uint64_t Revision() const { return m_Revision; }

protected:
    /// For textures that the GPU paints: their texels have changed.
    void MarkRepainted() { m_Revision = NextRevision(); }

    int m_Width = 0;
    int m_Height = 0;
    TextureFilter m_Filter = TextureFilter::Linear;

private:
    uint8_t* Row(int y);

    TextureFormat m_Format = TextureFormat::Rgba;
    std::string m_File;
    Pixels m_Pixels;
    std::vector<uint8_t> m_Texels;
    int m_DirtyFrom = 0;
    int m_DirtyTo = 0;
    uint64_t m_Revision = NextRevision();
    /// Changed by `Upload` since it was read.
    bool m_Edited = false;
    std::unique_ptr<GpuTexture> m_Gpu;

    static uint64_t NextRevision();
};

/// What a camera draws into. Held by `shared_ptr`, by the camera and by whoever shows it. It costs neither memory nor
/// time until it is shown, and is redrawn only in frames that show it.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, TextureFilter filter = TextureFilter::Linear);
    ~RenderTexture() override;

    GpuTexture& Gpu() override;
    void MarkShown() override { m_Shown = true; }
    /// What was last drawn into it; clear when nothing was.
    Pixels ReadBack();

    /// For the renderer: whether it was shown since the last call.
    bool TakeShown() { return std::exchange(m_Shown, false); }
    bool Shown() const { return m_Shown; }
    /// For the renderer: to draw into, which counts as changing the texels.
    GpuTarget& Target();

private:
    GpuTarget& Kept();

    bool m_Shown = false;
    std::unique_ptr<GpuTarget> m_Target;
};
