#pragma once

#include "engine/render/paint.h"
#include "engine/render/texture.h"

#include <array>

/// What squares of a large picture hold, so that the clear ones need not be drawn and the solid ones hide what lies
/// under them. A square counts as clear or solid only when its neighbourhood is too, as far as a picture drawn at its
/// full level of detail is ever sampled.
struct PictureSquares {
    static constexpr int kSide = 16;
    enum Kind : uint8_t { Clear, Mixed, Solid };

    int columns = 0;
    int rows = 0;
    /// Row by row from the bottom.
    std::vector<Kind> kinds;

    /// Of a premultiplied picture; none for one too small to gain by it.
    static std::shared_ptr<const PictureSquares> Of(const Pixels& picture);
    Kind At(int column, int row) const { return kinds[static_cast<size_t>(row) * columns + column]; }
};

/// Where a sprite's picture lies. Good for the current frame only: atlases are repacked.
struct SpriteRegion {
    Texture* texture = nullptr;
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    /// The part outside which the picture is clear, as fractions of it: what lies beyond need not be drawn.
    Vec2 shownMin{0};
    Vec2 shownMax{1};
    /// Whether every texel of the picture is fully opaque.
    bool opaque = false;
    std::shared_ptr<const PictureSquares> squares;

    /// The texture coordinates of a point given as a fraction of the sprite.
    Vec2 Uv(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
    /// The picture spread from its bottom left corner along two edges; only its shown part, as the rest is clear.
    std::array<Vertex3D, 4> Quad(const Vec3& corner, const Vec3& across, const Vec3& upwards, const Color& color) const;
};

enum class AtlasGroup { Interface, World };

/// Where the atlas put a sprite; the atlas's own.
struct AtlasPlacement;

/// A picture with a pivot and a size in the world. Baked ones are assets; their files are read when first drawn.
class Sprite final : public Asset {
public:
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    /// The nine-slice border in pixels: left, bottom, right, top.
    Vec4 border{0};
    float pixelsPerUnit = 100;

    Sprite();
    /// From a picture made or decoded (`DecodePng`) at run time.
    explicit Sprite(Pixels pixels, TextureFilter filter = TextureFilter::Linear);
    ~Sprite() override;

    /// Makes it stand for a file, without reading it yet.
    void SetSource(std::string pngFile, int width, int height, TextureFilter filter);
    void SetPixels(Pixels pixels, TextureFilter filter = TextureFilter::Linear);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// In pixels.
    Vec2 Size() const { return Vec2(m_Width, m_Height); }
    Vec2 WorldSize() const { return Size() / pixelsPerUnit; }
    /// A copy of the picture; a baked sprite reads its file for it.
    Pixels ReadPixels() const;

    /// Only while drawing: packs the picture into an atlas if it is in none. What is drawn in the world and what on the
    /// interface keep to pages of their own, so that a crowd of sprites samples one texture.
    SpriteRegion Region(AtlasGroup group = AtlasGroup::Interface);

private:
    friend class SpriteAtlas;

    int m_Width = 0;
    int m_Height = 0;
    TextureFilter m_Filter = TextureFilter::Linear;
    std::string m_File;
    Pixels m_Pixels;
    std::array<std::weak_ptr<AtlasPlacement>, 2> m_Placements;
};
