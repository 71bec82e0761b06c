/*
 * Strews a sheet with ink drawings, picking random places and keeping those that touch no clearing
 * and crowd no other drawing. Ink places the landmarks first, while there is most room, then each
 * region's drawings, then small details in what is left. Scatter only collects the accepted
 * drawings, and DrawOn creates their pictures at the end in overlap order. All chance comes from
 * one seeded sequence, so adding, removing or reordering a random call changes the land that a
 * seed gives.
 */
#include "campaign/world_map/map_land.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

namespace {

constexpr float REGION_SIZE = 440;
constexpr int LANDMARK_TRIES = 40;
constexpr int TRIES_PER_REGION = 90;
constexpr int DETAILS_PER_REGION = 14;
constexpr float DETAIL_SPACING = 110;
constexpr float PATH_MARGIN = 16;
constexpr float SMALLEST_SCALE = 0.8f;
/// The share of its width and height that a drawing's ink fills.
constexpr float INKED_SHARE = 0.8f;

// Measures from the nearest point of the stretch to the clearing's rim, so it is negative inside.
// For a stretch from (0, 0) to (100, 0) with radius 20, the point (50, 60) gives along = 0.5 and a
// distance of 60 - 20 = 40. The floor of 1 under the division covers a clearing whose two ends are
// the same point.
float DistanceTo(const MapLand::Clearing& clearing, Vec2 point) {
    const Vec2 way = clearing.to - clearing.from;
    const float along =
        std::clamp(glm::dot(point - clearing.from, way) / std::max(glm::dot(way, way), 1.0f), 0.0f, 1.0f);
    return glm::distance(point, clearing.from + way * along) - clearing.radius;
}

Ref<Image> AddPicture(Ref<SceneObject> sheet, Sprite* sprite, Vec2 place, Vec2 size) {
    const Ref<Image> image = SceneObject::Create("Drawing", sheet)->AddComponent<Image>();
    image->sprite = sprite;
    image->blocksPointer = false;
    image->GetRect().SetSize(size);
    image->Object()->SetLocalPosition(Vec3(place, 0));
    return image;
}

/// Gathers the drawings that fit between the clearings and one another.
class Scatter {
public:
    Scatter(Vec2 min, Vec2 max, std::vector<MapLand::Clearing> clearings)
        : m_Min(min), m_Max(max), m_Clearings(std::move(clearings)) {}

    Vec2 AnyPoint() const { return {Random::Range(m_Min.x, m_Max.x), Random::Range(m_Min.y, m_Max.y)}; }

    bool TryAdd(Sprite* sprite, Vec2 place, float spacing) {
        const Vec2 size = sprite->Size() * Random::Range(SMALLEST_SCALE, 1.0f);
        // Clamping the centre changes it exactly when part of the drawing would stick out of the
        // sheet, so such a place is refused.
        if (glm::clamp(place, m_Min + size / 2.0f, m_Max - size / 2.0f) != place) return false;
        const auto isTouched = [&](const MapLand::Clearing& clearing) {
            return DistanceTo(clearing, place) < RadiusOf(size) + PATH_MARGIN;
        };
        const auto isNear = [&](const Drawing& other) {
            // Two drawings must be apart by the mean of their spacings: 200 and 110 demand 155.
            return glm::distance(other.place, place) < (spacing + other.spacing) / 2;
        };
        if (std::ranges::any_of(m_Clearings, isTouched) || std::ranges::any_of(m_Drawings, isNear)) return false;
        m_Drawings.push_back({sprite, place, size, spacing});
        return true;
    }

    void AddLandmark(Sprite* sprite) {
        for (int attempt = 0; attempt < LANDMARK_TRIES; ++attempt) {
            if (!TryAdd(sprite, AnyPoint(), 0)) continue;
            const Drawing& added = m_Drawings.back();
            // A landmark has spacing 0, so it keeps others away as a clearing instead. TryAdd adds
            // PATH_MARGIN again, which cancels the one taken off here: a landmark of radius 120
            // becomes a clearing of 104, and a drawing of radius 40 is refused nearer than 104 +
            // 40 + 16 = 160, the sum of the two radii.
            m_Clearings.push_back({added.place, added.place, RadiusOf(added.size) - PATH_MARGIN});
            return;
        }
    }

    /// From the top down, so that the nearer drawing overlaps the farther.
    void DrawOn(Ref<SceneObject> sheet) {
        // Sorted by the bottom edge, highest first; equal edges keep the order in which they were
        // added.
        std::ranges::stable_sort(m_Drawings, std::greater(),
                                 [](const Drawing& drawing) { return drawing.place.y - drawing.size.y / 2; });
        for (const Drawing& drawing : m_Drawings) AddPicture(sheet, drawing.sprite, drawing.place, drawing.size);
    }

private:
    struct Drawing {
        Sprite* sprite;
        Vec2 place;
        Vec2 size;
        float spacing;
    };

    static float RadiusOf(Vec2 size) { return std::max(size.x, size.y) * INKED_SHARE / 2; }

    Vec2 m_Min;
    Vec2 m_Max;
    std::vector<MapLand::Clearing> m_Clearings;
    std::vector<Drawing> m_Drawings;
};

}  // namespace

REGISTER_TYPE(MapLand);

void MapLand::Region::Describe(Fields& fields) {
    fields("drawings", drawings)("wash", wash)("spacing", spacing);
}

void MapLand::Describe(Fields& fields) {
    fields("biome", biome)("nameTerm", nameTerm)("paperColor", paperColor);
    fields("m_Regions", m_Regions)("m_Landmarks", m_Landmarks)("m_Details", m_Details)
        .Required("m_WashSprite", m_WashSprite);
}

void MapLand::Ink(Ref<SceneObject> sheet, const std::vector<Clearing>& clearings, int seed) const {
    const ScopedSeed seeded(seed);
    const UiRect& rect = UiRect::Of(*sheet);
    // The sheet's lower left corner in its own coordinates: a 1000 by 600 sheet with its pivot in
    // the middle gives (-500, -300).
    const Vec2 corner = -rect.Size() * rect.Pivot();
    Scatter scatter(corner, corner + rect.Size(), clearings);
    for (Sprite* landmark : m_Landmarks) scatter.AddLandmark(landmark);

    // The division is cut to whole cells, at least one each way, and the cells then stretch to
    // fill the sheet. A 1920 by 1080 sheet gives 4 by 2 cells of 480 by 540.
    const IVec2 cells = glm::max(IVec2(rect.Size() / REGION_SIZE), 1);
    const int regionCount = cells.x * cells.y;
    const int firstRegion = Random::Range(0, Count(m_Regions));
    for (int cell = 0; cell < regionCount; ++cell) {
        // With 3 kinds starting at kind 0, a row of four cells gets 0, 1, 2, 0 and the next row 1,
        // 2, 0, 1. There must be at least one region, since the modulo divides by their count.
        const Vec2 centre = corner + rect.Size() * (Vec2(cell % cells.x, cell / cells.x) + 0.5f) / Vec2(cells);
        // Dealt in diagonals, so that every screenful shows each kind.
        const Region& region = m_Regions.at((firstRegion + cell % cells.x + cell / cells.x) % Count(m_Regions));
        // Washes are created at once and the drawings only in DrawOn, so every wash lies beneath
        // every drawing.
        AddPicture(sheet, m_WashSprite, centre, Vec2(REGION_SIZE * 1.5f))->color = region.wash;
        for (int attempt = 0; attempt < TRIES_PER_REGION; ++attempt) {
            const Vec2 place = centre + Random::Shared().InsideUnitCircle() * REGION_SIZE / 2.0f;
            scatter.TryAdd(Random::Pick(region.drawings), place, region.spacing);
        }
    }
    for (int attempt = 0; attempt < regionCount * DETAILS_PER_REGION; ++attempt) {
        const Vec2 place = scatter.AnyPoint();
        scatter.TryAdd(Random::Pick(m_Details), place, DETAIL_SPACING);
    }
    scatter.DrawOn(sheet);
}
