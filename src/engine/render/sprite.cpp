#include "engine/render/sprite.h"

#include "engine/platform/window.h"
#include "engine/render/sprite_atlas.h"

std::array<Vertex3D, 4> SpriteRegion::Quad(const Vec3& corner, const Vec3& across, const Vec3& upwards,
                                           const Color& color) const {
    const auto at = [&](float x, float y) { return Vertex3D{corner + across * x + upwards * y, Uv({x, y}), color}; };
    return {at(shownMin.x, shownMin.y), at(shownMin.x, shownMax.y), at(shownMax.x, shownMax.y),
            at(shownMax.x, shownMin.y)};
}

Sprite::Sprite() : Sprite(Pixels(1, 1)) {}

Sprite::Sprite(Pixels pixels, TextureFilter filter) {
    SetPixels(std::move(pixels), filter);
}

void Sprite::SetPixels(Pixels pixels, TextureFilter filter) {
    SetSource("", pixels.width, pixels.height, filter);
    m_Pixels = std::move(pixels);
}

void Sprite::SetSource(std::string pngFile, int width, int height, TextureFilter filter) {
    m_File = std::move(pngFile);
    m_Width = width;
    m_Height = height;
    m_Filter = filter;
    m_Pixels = {};
    m_Regions = {};
}

Sprite::~Sprite() = default;

Pixels Sprite::ReadPixels() const {
    return m_File.empty() ? m_Pixels : LoadBakedPicture(m_File, m_Width, m_Height);
}

SpriteRegion Sprite::Region(AtlasGroup group) {
    const bool drawable = m_Width > 0 && m_Height > 0 && Service<Window>().HasContext();
    return drawable ? Service<SpriteAtlas>().RegionOf(*this, group) : SpriteRegion{};
}
