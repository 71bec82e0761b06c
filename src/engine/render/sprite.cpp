/*
 * Keeps a sprite's picture in memory or as a file name, and hands it to the atlas when a region is
 * asked for. Changing the source drops the cached placements, so the next Region call packs the
 * new picture. PictureSquares sorts a large picture into squares by alpha, and Quad builds the
 * corners of the shown part.
 */
#include "engine/render/sprite.h"

#include "engine/platform/window.h"
#include "engine/render/sprite_atlas.h"

std::array<Vertex3D, 4> SpriteRegion::Quad(const Vec3& corner, const Vec3& across, const Vec3& upwards,
                                           const Color& color) const {
    // One fraction gives both position and texture coordinate, so trimming to the shown part
    // neither shifts nor stretches the picture.
    const auto at = [&](float x, float y) { return Vertex3D{corner + across * x + upwards * y, Uv({x, y}), color}; };
    return {at(shownMin.x, shownMin.y), at(shownMin.x, shownMax.y), at(shownMax.x, shownMax.y),
            at(shownMax.x, shownMin.y)};
}

std::shared_ptr<const PictureSquares> PictureSquares::Of(const Pixels& picture) {
    // Bilinear filtering reads one texel beyond the sample point; one more spares its rounding.
    constexpr int kReach = 2;
    constexpr int kLeastSide = 4 * kSide;
    if (std::max(picture.width, picture.height) < kLeastSide) {
        return nullptr;
    }
    auto squares = std::make_shared<PictureSquares>();
    // Rounds up: a width of 100 gives 7 columns, the last covering only texels 96 to 99.
    squares->columns = (picture.width + kSide - 1) / kSide;
    squares->rows = (picture.height + kSide - 1) / kSide;
    squares->kinds.reserve(static_cast<size_t>(squares->columns) * squares->rows);
    for (int row = 0; row < squares->rows; ++row) {
        for (int column = 0; column < squares->columns; ++column) {
            bool anyShown = false, allSolid = true;
            const int top = std::min((row + 1) * kSide + kReach, picture.height);
            const int right = std::min((column + 1) * kSide + kReach, picture.width);
            for (int y = std::max(row * kSide - kReach, 0); y < top; ++y) {
                // Column 1 covers texels 16 to 31 but tests 14 to 33, so one see-through texel
                // just outside turns a solid square Mixed.
                for (int x = std::max(column * kSide - kReach, 0); x < right; ++x) {
                    const uint8_t alpha = picture.At(x, y).a;
                    anyShown = anyShown || alpha > 0;
                    allSolid = allSolid && alpha == 255;
                }
            }
            squares->kinds.push_back(allSolid ? Solid : anyShown ? Mixed : Clear);
        }
    }
    return squares;
}

Sprite::Sprite() : Sprite(Pixels(1, 1)) {}

Sprite::Sprite(Pixels pixels, TextureFilter filter) {
    SetPixels(std::move(pixels), filter);
}

void Sprite::SetPixels(Pixels pixels, TextureFilter filter) {
    // SetSource empties m_Pixels, so the new picture must be stored after it.
    SetSource("", pixels.width, pixels.height, filter);
    m_Pixels = std::move(pixels);
}

void Sprite::SetSource(std::string pngFile, int width, int height, TextureFilter filter) {
    m_File = std::move(pngFile);
    m_Width = width;
    m_Height = height;
    m_Filter = filter;
    m_Pixels = {};
    m_Placements = {};
}

Sprite::~Sprite() = default;

Pixels Sprite::ReadPixels() const {
    return m_File.empty() ? m_Pixels : LoadBakedPicture(m_File, m_Width, m_Height);
}

SpriteRegion Sprite::Region(AtlasGroup group) {
    const bool drawable = m_Width > 0 && m_Height > 0 && Service<Window>().HasContext();
    // Without a size or a GL context, the region returned has a null texture.
    return drawable ? Service<SpriteAtlas>().RegionOf(*this, group) : SpriteRegion{};
}
