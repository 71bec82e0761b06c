#include "engine/render/sprite_atlas.h"

#include "engine/render/gpu.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 520;
constexpr int kLevels = 4;
/// Cells are aligned and padded so that no sprite bleeds into its neighbour even at the smallest level.
constexpr int kAlignment = 1 << (kLevels - 1);
constexpr int kPadding = kAlignment / 2;
/// Room for what any one screen shows, so that the pictures another screen left behind make way.
constexpr int kBudgetTexels = 3 * kPageSide * kPageSide;
/// Smaller levels smear a picture's edge outwards by about this many texels, which must still be drawn.
constexpr int kShownMargin = kAlignment / 2;

int CellSide(int side) {
    return (side + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment;
}

/// The picture inside a cell, its edges drawn out to the cell's.
Pixels Padded(const Pixels& picture) {
    Pixels cell(CellSide(picture.width), CellSide(picture.height));
    for (int y = 0; y < cell.height; ++y) {
        const Rgba* source = &picture.At(0, std::clamp(y - kPadding, 0, picture.height - 1));
        Rgba* row = &cell.At(0, y);
        std::fill_n(row, kPadding, source[0]);
        std::fill(std::copy_n(source, picture.width, row + kPadding), row + cell.width, source[picture.width - 1]);
    }
    return cell;
}

/// The part of a picture outside which it is clear, as fractions of it: the rest of its quad need not be shaded.
std::pair<Vec2, Vec2> ShownPart(const Pixels& picture) {
    IVec2 low(picture.width, picture.height), high(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a > 0) {
                low = glm::min(low, IVec2(x, y));
                high = glm::max(high, IVec2(x + 1, y + 1));
            }
        }
    }
    if (low.x >= high.x) {
        return {Vec2(0), Vec2(0)};
    }
    const Vec2 size(picture.width, picture.height);
    return {Vec2(glm::max(low - kShownMargin, 0)) / size, Vec2(glm::min(high + kShownMargin, IVec2(size))) / size};
}

}  // namespace

class SpriteAtlas::Page final : public Texture {
public:
    int framesUnseen = 0;
    const AtlasGroup group;

    Page(int width, int height, TextureFilter filter, AtlasGroup group)
        : Texture(width, height, TextureFormat::Rgba, filter),
          group(group),
          m_Texture(width, height, GL_RGBA8, filter, filter == TextureFilter::Linear ? kLevels : 1) {}

    GpuTexture& Gpu() override { return m_Texture; }
    void MarkShown() override { framesUnseen = 0; }

    std::shared_ptr<SpriteRegion> Fill(Pixels picture) {
        m_Top = m_Height;
        m_Texture.UploadAllLevels(0, 0, std::move(picture));
        return Remember({this});
    }

    /// Nothing when the page has another filter or no room.
    std::shared_ptr<SpriteRegion> Place(const Pixels& picture, TextureFilter filter) {
        const IVec2 cell(CellSide(picture.width), CellSide(picture.height));
        Shelf* shelf = filter == m_Filter ? ShelfFor(cell) : nullptr;
        if (!shelf) {
            return nullptr;
        }
        m_Texture.UploadAllLevels(shelf->used, shelf->y, Padded(picture));
        const Vec2 corner(shelf->used + kPadding, shelf->y + kPadding);
        shelf->used += cell.x;
        return Remember({this, corner / Size(), (corner + Vec2(picture.width, picture.height)) / Size()});
    }

private:
    struct Shelf {
        int y, height, used;
    };

    Shelf* ShelfFor(IVec2 cell) {
        Shelf* best = nullptr;
        for (Shelf& shelf : m_Shelves) {
            if (shelf.height >= cell.y && shelf.used + cell.x <= m_Width && (!best || shelf.height < best->height)) {
                best = &shelf;
            }
        }
        const bool snug = best && best->height * 2 <= cell.y * 3;
        if (snug || m_Top + cell.y > m_Height) {
            return best;
        }
        m_Shelves.push_back({m_Top, cell.y, 0});
        m_Top += cell.y;
        return &m_Shelves.back();
    }

    std::shared_ptr<SpriteRegion> Remember(const SpriteRegion& region) {
        return m_Regions.emplace_back(std::make_shared<SpriteRegion>(region));
    }

    GpuTexture m_Texture;
    std::vector<Shelf> m_Shelves;
    int m_Top = 0;
    std::vector<std::shared_ptr<SpriteRegion>> m_Regions;
};

SpriteAtlas::SpriteAtlas() = default;

SpriteAtlas::~SpriteAtlas() = default;

SpriteRegion SpriteAtlas::RegionOf(Sprite& sprite, AtlasGroup group) {
    std::weak_ptr<SpriteRegion>& cached = sprite.m_Regions[static_cast<size_t>(group)];
    std::shared_ptr<SpriteRegion> region = cached.lock();
    if (!region) {
        cached = region = Pack(sprite, group);
    }
    return *region;
}

std::shared_ptr<SpriteRegion> SpriteAtlas::Pack(const Sprite& sprite, AtlasGroup group) {
    Pixels picture = Premultiplied(sprite.ReadPixels());
    const auto [shownMin, shownMax] = ShownPart(picture);
    const bool opaque = std::ranges::all_of(picture.data, [](const Rgba& texel) { return texel.a == 255; });
    std::shared_ptr<const PictureSquares> squares = PictureSquares::Of(picture);
    std::shared_ptr<SpriteRegion> region = Place(std::move(picture), sprite.m_Filter, group);
    region->shownMin = shownMin;
    region->shownMax = shownMax;
    region->opaque = opaque;
    region->squares = std::move(squares);
    return region;
}

std::shared_ptr<SpriteRegion> SpriteAtlas::Place(Pixels picture, TextureFilter filter, AtlasGroup group) {
    if (std::max(picture.width, picture.height) > kLargestShared) {
        m_Pages.push_back(std::make_unique<Page>(picture.width, picture.height, filter, group));
        return m_Pages.back()->Fill(std::move(picture));
    }
    for (const auto& page : m_Pages) {
        if (page->group != group) {
            continue;
        }
        if (auto region = page->Place(picture, filter)) {
            return region;
        }
    }
    m_Pages.push_back(std::make_unique<Page>(kPageSide, kPageSide, filter, group));
    return m_Pages.back()->Place(picture, filter);
}

void SpriteAtlas::EndFrame() {
    int64_t texels = 0;
    for (const auto& page : m_Pages) {
        texels += page->Width() * page->Height();
        ++page->framesUnseen;
    }
    while (texels > kBudgetTexels) {
        const auto stalest = std::ranges::max_element(m_Pages, {}, &Page::framesUnseen);
        if ((*stalest)->framesUnseen <= 1) {
            return;
        }
        texels -= (*stalest)->Width() * (*stalest)->Height();
        m_Pages.erase(stalest);
    }
}
