#include "engine/render/sprite_atlas.h"

#include "engine/render/gpu.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 520;
constexpr int kLevels = 4;
/// Cells are aligned and padded so that no sprite bleeds into its neighbour even at the smallest level.
constexpr int kAlignment = 1 << (kLevels - 1);
constexpr int kPadding = kAlignment / 2;
/// Room for what any one screen shows, so that the pictures another screen left behind make way: in battle, a page
/// of the interface's pictures, one of the world's and the large pictures of the cards.
constexpr int kBudgetTexels = 5 * kPageSide * kPageSide / 2;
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

/// A rectangle of texels on a page.
struct Cell {
    IVec2 corner{0};
    IVec2 size{0};

    IVec2 End() const { return corner + size; }
    bool Overlaps(const Cell& other) const {
        return glm::all(glm::lessThan(corner, other.End())) && glm::all(glm::lessThan(other.corner, End()));
    }
    bool Contains(const Cell& other) const {
        return glm::all(glm::lessThanEqual(corner, other.corner)) && glm::all(glm::lessThanEqual(other.End(), End()));
    }
};

}  // namespace

struct AtlasPlacement {
    SpriteRegion region;
    Cell cell;
    uint64_t lastDrawn = 0;
};

/// Keeps the largest free rectangles of the page, which may overlap, so that a picture goes wherever it fits, and the
/// room of a picture that is taken away is whole again.
class SpriteAtlas::Page final : public Texture {
public:
    int framesUnseen = 0;
    const AtlasGroup group;

    Page(int width, int height, TextureFilter filter, AtlasGroup group)
        : Texture(width, height, TextureFormat::Rgba, filter),
          group(group),
          m_Texture(width, height, GL_RGBA8, filter, filter == TextureFilter::Linear ? kLevels : 1),
          m_Free{Whole()} {}

    GpuTexture& Gpu() override { return m_Texture; }
    void MarkShown() override { framesUnseen = 0; }

    /// The page of one large picture, which it keeps to itself.
    std::shared_ptr<AtlasPlacement> Fill(Pixels picture) {
        m_Free.clear();
        m_Shared = false;
        m_Texture.UploadAllLevels(0, 0, std::move(picture));
        return Remember({{this}, Whole()});
    }

    /// Nothing when the page has another filter or no room.
    std::shared_ptr<AtlasPlacement> Place(const Pixels& picture, TextureFilter filter) {
        const IVec2 size(CellSide(picture.width), CellSide(picture.height));
        const std::optional<IVec2> corner = filter == m_Filter ? RoomFor(size) : std::nullopt;
        if (!corner) {
            return nullptr;
        }
        Take({*corner, size});
        m_Texture.UploadAllLevels(corner->x, corner->y, Padded(picture));
        const Vec2 shown = Vec2(*corner + kPadding);
        return Remember(
            {{this, shown / Size(), (shown + Vec2(picture.width, picture.height)) / Size()}, {*corner, size}});
    }

    /// Takes away the pictures last drawn before that frame; their sprites lose their place. Whether any went.
    bool Evict(uint64_t drawnBefore) {
        const size_t before = m_Placed.size();
        if (!m_Shared) {
            return false;
        }
        std::erase_if(m_Placed, [&](const auto& placed) { return placed->lastDrawn < drawnBefore; });
        if (m_Placed.size() == before) {
            return false;
        }
        m_Free = {Whole()};
        for (const auto& placed : m_Placed) {
            Take(placed->cell);
        }
        return true;
    }

private:
    Cell Whole() const { return {IVec2(0), IVec2(m_Width, m_Height)}; }

    /// The corner of the free rectangle that leaves the least over along its tighter side.
    std::optional<IVec2> RoomFor(IVec2 size) const {
        std::optional<IVec2> best;
        std::pair<int, int> leastLeft{m_Width + m_Height, 0};
        for (const Cell& free : m_Free) {
            const IVec2 left = free.size - size;
            if (left.x < 0 || left.y < 0) {
                continue;
            }
            const std::pair<int, int> fit{std::min(left.x, left.y), std::max(left.x, left.y)};
            if (fit < leastLeft) {
                leastLeft = fit;
                best = free.corner;
            }
        }
        return best;
    }

    /// Cuts the cell out of every free rectangle it overlaps, leaving the largest rectangles on each side of it.
    void Take(const Cell& cell) {
        std::vector<Cell> free;
        for (const Cell& rect : m_Free) {
            if (!rect.Overlaps(cell)) {
                free.push_back(rect);
                continue;
            }
            const IVec2 end = rect.End();
            if (cell.corner.x > rect.corner.x) {
                free.push_back({rect.corner, {cell.corner.x - rect.corner.x, rect.size.y}});
            }
            if (cell.End().x < end.x) {
                free.push_back({{cell.End().x, rect.corner.y}, {end.x - cell.End().x, rect.size.y}});
            }
            if (cell.corner.y > rect.corner.y) {
                free.push_back({rect.corner, {rect.size.x, cell.corner.y - rect.corner.y}});
            }
            if (cell.End().y < end.y) {
                free.push_back({{rect.corner.x, cell.End().y}, {rect.size.x, end.y - cell.End().y}});
            }
        }
        // A rectangle inside another is no more room.
        m_Free.clear();
        for (size_t i = 0; i < free.size(); ++i) {
            const auto holds = [&](size_t j) {
                return j != i && free[j].Contains(free[i]) && (!free[i].Contains(free[j]) || j < i);
            };
            bool inside = false;
            for (size_t j = 0; j < free.size() && !inside; ++j) {
                inside = holds(j);
            }
            if (!inside) {
                m_Free.push_back(free[i]);
            }
        }
    }

    std::shared_ptr<AtlasPlacement> Remember(const AtlasPlacement& placement) {
        return m_Placed.emplace_back(std::make_shared<AtlasPlacement>(placement));
    }

    GpuTexture m_Texture;
    bool m_Shared = true;
    std::vector<Cell> m_Free;
    std::vector<std::shared_ptr<AtlasPlacement>> m_Placed;
};

SpriteAtlas::SpriteAtlas() = default;

SpriteAtlas::~SpriteAtlas() = default;

SpriteRegion SpriteAtlas::RegionOf(Sprite& sprite, AtlasGroup group) {
    std::weak_ptr<AtlasPlacement>& cached = sprite.m_Placements[static_cast<size_t>(group)];
    std::shared_ptr<AtlasPlacement> placed = cached.lock();
    if (!placed) {
        cached = placed = Pack(sprite, group);
    }
    placed->lastDrawn = m_Frame;
    placed->region.texture->MarkShown();
    return placed->region;
}

std::shared_ptr<AtlasPlacement> SpriteAtlas::Pack(const Sprite& sprite, AtlasGroup group) {
    Pixels picture = Premultiplied(sprite.ReadPixels());
    const auto [shownMin, shownMax] = ShownPart(picture);
    const bool opaque = std::ranges::all_of(picture.data, [](const Rgba& texel) { return texel.a == 255; });
    std::shared_ptr<const PictureSquares> squares = PictureSquares::Of(picture);
    std::shared_ptr<AtlasPlacement> placed = Place(std::move(picture), sprite.m_Filter, group);
    SpriteRegion& region = placed->region;
    region.shownMin = shownMin;
    region.shownMax = shownMax;
    region.opaque = opaque;
    region.squares = std::move(squares);
    return placed;
}

std::shared_ptr<AtlasPlacement> SpriteAtlas::Place(Pixels picture, TextureFilter filter, AtlasGroup group) {
    if (std::max(picture.width, picture.height) > kLargestShared) {
        m_Pages.push_back(std::make_unique<Page>(picture.width, picture.height, filter, group));
        return m_Pages.back()->Fill(std::move(picture));
    }
    if (auto placed = PlaceInPages(picture, filter, group)) {
        return placed;
    }
    // What this frame or the last drew keeps its place: this frame may show it already, and the interface's tiles
    // and the camera textures are told apart from the last frame's by their texture coordinates.
    const uint64_t drawnBefore = m_Frame > 0 ? m_Frame - 1 : 0;
    bool evicted = false;
    for (const auto& page : m_Pages) {
        if (page->group == group) {
            evicted = page->Evict(drawnBefore) || evicted;
        }
    }
    if (auto placed = evicted ? PlaceInPages(picture, filter, group) : nullptr) {
        return placed;
    }
    m_Pages.push_back(std::make_unique<Page>(kPageSide, kPageSide, filter, group));
    return m_Pages.back()->Place(picture, filter);
}

std::shared_ptr<AtlasPlacement> SpriteAtlas::PlaceInPages(const Pixels& picture, TextureFilter filter,
                                                          AtlasGroup group) {
    for (const auto& page : m_Pages) {
        if (page->group != group) {
            continue;
        }
        if (auto placed = page->Place(picture, filter)) {
            return placed;
        }
    }
    return nullptr;
}

void SpriteAtlas::Gathered() {
    int64_t texels = 0;
    for (const auto& page : m_Pages) {
        texels += page->Width() * page->Height();
    }
    while (texels > kBudgetTexels) {
        const auto stalest = std::ranges::max_element(m_Pages, {}, &Page::framesUnseen);
        if ((*stalest)->framesUnseen == 0) {
            return;
        }
        texels -= (*stalest)->Width() * (*stalest)->Height();
        m_Pages.erase(stalest);
    }
}

void SpriteAtlas::EndFrame() {
    ++m_Frame;
    for (const auto& page : m_Pages) {
        ++page->framesUnseen;
    }
}
