/*
 * Paints images by cutting them into pieces, each an area with the part of the picture that it
 * shows. Paint chooses the area and the source, and draws shifted copies for an outline before the
 * picture itself. PaintPicture has PiecesOf split the area by mode, trims each piece to what is
 * visible, and draws it whole, as squares that show something, or cut to the fill. Graphics also
 * enter themselves in their rectangle's parts while enabled, which is where other code finds them.
 */
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

REGISTER_TYPE(Image);

namespace {

constexpr float kFullTurn = 2 * kPi;

/// One quad of an image, with the fractions of the picture that it shows.
struct Piece {
    Rect area;
    Rect part;
};

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};
using ConvexRegion = std::vector<HalfPlane>;

// Cuts a picture into a grid of nine: corners that keep their shape, sides that stretch one way
// and a middle that stretches both ways. The border holds left, bottom, right and top.
std::vector<Piece> Slices(const Rect& area, Vec4 border, Vec2 pictureSize, float borderScale) {
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1));
    // Borders shrink evenly when they do not fit. Two of 20 in a width of 30 give a room of 0.75,
    // so each is drawn 15 wide and the middle column vanishes.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 from = area.Min(), to = area.Max();
    const Vec2 edges[] = {from, from + low * scale, to - high * scale, to};
    // The cuts in the picture ignore the scale: a border of 20 on a picture of 100 cuts at 0.2 and
    // 0.8 however large it is drawn.
    const Vec2 parts[] = {Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 9; ++i) {
        const Piece piece{cell(edges, i % 3, i / 3), cell(parts, i % 3, i / 3)};
        if (piece.area.width > 0 && piece.area.height > 0) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Piece> Tiles(const Rect& area, Vec2 tile) {
    std::vector<Piece> pieces;
    // At least one unit a side, as a tile of size 0 would keep the loops below from ending.
    tile = glm::max(tile, Vec2(1));
    for (float y = 0; y < area.height; y += tile.y) {
        for (float x = 0; x < area.width; x += tile.x) {
            // The last tile of a row or column is cropped, not squeezed: a width of 250 with tiles
            // of 100 gives 100, 100 and 50, the last showing half of the picture.
            const Vec2 size = glm::min(tile, Vec2(area.width - x, area.height - y));
            pieces.push_back({{area.x + x, area.y + y, size.x, size.y}, {0, 0, size.x / tile.x, size.y / tile.y}});
        }
    }
    return pieces;
}

// The smaller ratio limits the scale, and the rest is split evenly. A square picture of 100 in an
// area of 200 by 100 keeps its size and starts 50 from the left.
Rect FitInside(const Rect& area, Vec2 pictureSize) {
    const Vec2 size = pictureSize * std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

// The filled part is all the returned regions together; within one region, a point must be on the
// right side of every line.
std::vector<ConvexRegion> FilledRegions(const Rect& area, FillMethod method, float amount, bool reversed) {
    const float sign = reversed ? -1.0f : 1.0f;
    const Vec2 center = area.Center();
    if (method != FillMethod::Radial) {
        const Vec2 direction = method == FillMethod::Horizontal ? Vec2(sign, 0) : Vec2(0, sign);
        // The line lies the given amount along the direction, and the side it came from is kept. A
        // quarter of a width of 200 puts it 50 left of the centre, so the leftmost 50 remain;
        // reversed, the rightmost 50.
        return {{{center + direction * area.Size() * (amount - 0.5f), -direction}}};
    }
    const HalfPlane firstHalf{center, {sign, 0}};
    const HalfPlane secondHalf{center, {-sign, 0}};
    // The line through the centre at the end of the sweep. At a quarter turn its normal is (0, 1),
    // which together with the right half leaves the top right quarter.
    const HalfPlane swept{center, {-sign * std::cos(amount * kFullTurn), std::sin(amount * kFullTurn)}};
    if (amount <= 0.5f) return {{firstHalf, swept}};
    // Past half a turn the shape is no longer convex, so the first half is a region of its own and
    // the line cuts the second half alone.
    return {{firstHalf}, {secondHalf, swept}};
}

// Goes round the polygon, keeping the corners on the plane's side and adding a point wherever an
// edge crosses the line. A corner exactly on the line is kept, and a polygon wholly on the other
// side comes back empty.
std::vector<Vertex2D> Cut(const std::vector<Vertex2D>& polygon, const HalfPlane& plane) {
    std::vector<Vertex2D> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex2D& from = polygon[i];
        const Vertex2D& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - plane.point, plane.normal);
        const float toSide = glm::dot(to.position - plane.point, plane.normal);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // The sides differ here, so the divisor is not 0. With distances of 3 and -1 the crossing
        // lies at 3/4 of the edge, and position and uv are both blended there.
        const float along = fromSide / (fromSide - toSide);
        kept.push_back({glm::mix(from.position, to.position, along), glm::mix(from.uv, to.uv, along), from.color});
    }
    return kept;
}

Texture* WholeTexture(const Image& image) {
    return image.renderTexture ? image.renderTexture.get() : image.texture;
}

std::vector<Piece> PiecesOf(const Image& image, const Sprite* sprite, const Rect& area) {
    if (sprite && image.mode == ImageMode::Tiled) return Tiles(area, sprite->Size() * image.borderScale);
    if (sprite && image.mode == ImageMode::Auto && sprite->border != Vec4(0)) {
        return Slices(area, sprite->border, sprite->Size(), image.borderScale);
    }
    if (!image.cover) return {{area, image.uvRect}};
    const Texture* whole = WholeTexture(image);
    // Dividing the area by the picture's size gives the shape to crop to, in fractions. For an
    // area of 200 by 100 and a square picture of 100 that is (2, 1), which fits into the full
    // uvRect as 1 by 0.5, starting at a height of 0.25.
    return {{area, FitInside(image.uvRect, area.Size() / (sprite ? sprite->Size() : whole ? whole->Size() : Vec2(1)))}};
}

/// Without the part of the picture that is clear, which would cost as much to draw as the rest.
std::optional<Piece> Trimmed(const Piece& piece, const SpriteRegion& region) {
    const Rect& part = piece.part;
    // An empty or mirrored part is left as it is, since the steps below divide by its size and
    // need its minimum below its maximum.
    if (part.width <= 0 || part.height <= 0) return piece;
    const Vec2 low = glm::max(part.Min(), region.shownMin), high = glm::min(part.Max(), region.shownMax);
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    const auto at = [&](Vec2 fraction) {
        // Carries a fraction of the picture back to its place in the area, so that trimming moves
        // nothing: if the first 0.2 of a full picture is clear, an area 100 wide starts 20 further
        // in.
        return piece.area.Min() + piece.area.Size() * (fraction - part.Min()) / part.Size();
    };
    return Piece{RectBetween(at(low), at(high)), RectBetween(low, high)};
}

Rect UvOf(const Piece& piece, const SpriteRegion& region) {
    return RectBetween(region.Uv(piece.part.Min()), region.Uv(piece.part.Max()));
}

/// Whether the piece is drawn so large that only the picture's full level of detail is sampled, as the picture's
/// squares assume. `texels` is the size of the part of the picture that it shows.
bool SampledInFull(const Painter& painter, const Piece& piece, Vec2 texels) {
    // The sampler sharpens by less than half a level, so that up to this many texels a pixel keep the full level.
    constexpr float kMostTexelsPerPixel = 1.8f;
    const Mat4& toScreen = painter.toScreen;
    // In perspective the scale would change across the piece, and one measure could not speak for
    // all of it.
    if (toScreen[0][3] != 0 || toScreen[1][3] != 0) return false;
    const Vec2 origin = Painter::Project(toScreen, piece.area.Min());
    const glm::mat2 sides(Painter::Project(toScreen, Vec2(piece.area.Max().x, piece.area.y)) - origin,
                          Painter::Project(toScreen, Vec2(piece.area.x, piece.area.Max().y)) - origin);
    // A piece seen edge-on or shrunk to almost nothing has no usable inverse.
    if (std::abs(glm::determinant(sides)) < 1e-3f) return false;
    // How far one pixel along each axis of the screen goes in texels.
    const glm::mat2 toTexels = glm::mat2(texels.x, 0, 0, texels.y) * glm::inverse(sides);
    // Both axes of the screen must pass: 200 texels over 100 pixels is 2 a pixel and too many,
    // while 150 over 100 is 1.5 and fits.
    return glm::length(Vec2(toTexels[0][0], toTexels[0][1])) <= kMostTexelsPerPixel &&
           glm::length(Vec2(toTexels[1][0], toTexels[1][1])) <= kMostTexelsPerPixel;
}

/// A part of a piece that shows something, as fractions of the picture.
struct Patch {
    Vec2 min, max;
    bool solid;
};

/// The squares of the picture within the part that are not clear. Joined into runs along each row and stacked where
/// rows agree, their corners may lie on one another's sides, which is safe only on an upright screen; apart, they
/// share whole sides, which is safe however they are turned.
std::vector<Patch> ShownPatches(const PictureSquares& squares, const Rect& part, Vec2 pictureSize, bool joined) {
    const auto edge = [&](int square, int axis) {
        // Clamped to the part, as the outermost squares may reach beyond it.
        return std::clamp(static_cast<float>(square * PictureSquares::kSide) / pictureSize[axis], part.Min()[axis],
                          part.Max()[axis]);
    };
    // Rounded outwards, so that squares only partly inside the part are included.
    const IVec2 low = glm::max(IVec2(glm::floor(part.Min() * pictureSize / float(PictureSquares::kSide))), 0);
    const IVec2 high = glm::min(IVec2(glm::ceil(part.Max() * pictureSize / float(PictureSquares::kSide))),
                                IVec2(squares.columns, squares.rows));
    struct Run {
        int from, to;
        bool solid;
        int sinceRow;
        // Leaves out sinceRow, so that a run equals the one in the row above even though that one
        // began earlier.
        bool operator==(const Run& o) const { return from == o.from && to == o.to && solid == o.solid; }
    };
    std::vector<Patch> patches;
    std::vector<Run> open, runs;
    const auto close = [&](const Run& run, int row) {
        patches.push_back({{edge(run.from, 0), edge(run.sinceRow, 1)}, {edge(run.to, 0), edge(row, 1)}, run.solid});
    };
    // Runs one row past the last. No run is found there, so everything still open gets closed.
    for (int row = low.y; row <= high.y; ++row) {
        runs.clear();
        for (int column = low.x; row < high.y && column < high.x; ++column) {
            const PictureSquares::Kind kind = squares.At(column, row);
            if (kind == PictureSquares::Clear) continue;
            const bool solid = kind == PictureSquares::Solid;
            if (!joined) {
                patches.push_back({{edge(column, 0), edge(row, 1)}, {edge(column + 1, 0), edge(row + 1, 1)}, solid});
                continue;
            }
            // A gap or a change of kind starts a new run. Solid squares in columns 2 and 3, a
            // see-through one in 4 and another in 6 give the runs 2 to 4, 4 to 5 and 6 to 7, the
            // ends not included.
            if (runs.empty() || runs.back().to != column || runs.back().solid != solid) {
                runs.push_back({column, column, solid, row});
            }
            runs.back().to = column + 1;
        }
        for (Run& run : runs) {
            const auto same = std::ranges::find(open, run);
            // A run that continues the one above takes over its first row, so equal runs in rows
            // 3, 4 and 5 end up as a single patch from 3 to 6.
            if (same != open.end()) run.sinceRow = same->sinceRow;
        }
        for (const Run& run : open) {
            if (std::ranges::find(runs, run) == runs.end()) close(run, row);
        }
        open = runs;
    }
    return patches;
}

/// Whether the screen's axes are the own space's, scaled: then a corner that lies on another patch's side lands exactly
/// on it, and no pixel between them is left out or drawn twice.
bool IsUpright(const Mat4& toScreen) {
    return toScreen[0][1] == 0 && toScreen[1][0] == 0;
}

/// Only the squares of a large picture that show something, where that is sure to look the same.
bool PaintShownSquares(Painter& painter, const Image& image, const Sprite* sprite, const SpriteRegion& region,
                       const Piece& piece, const Paint& paint) {
    // Returning false leaves the drawing to the caller, so nothing may be painted before this
    // test.
    if (!sprite || !region.squares || region.opaque ||
        !SampledInFull(painter, piece, piece.part.Size() * sprite->Size())) {
        return false;
    }
    const auto at = [&](Vec2 fraction) {
        return Vertex2D{piece.area.Min() + piece.area.Size() * (fraction - piece.part.Min()) / piece.part.Size(),
                        region.Uv(fraction), image.color};
    };
    const bool upright = IsUpright(painter.toScreen);
    for (const Patch& patch : ShownPatches(*region.squares, piece.part, sprite->Size(), upright)) {
        Paint patchPaint = paint;
        // A solid patch can be drawn as opaque even though the picture as a whole cannot.
        patchPaint.opaque = patch.solid;
        painter.Quad({at(patch.min), at({patch.min.x, patch.max.y}), at(patch.max), at({patch.max.x, patch.min.y})},
                     patchPaint);
    }
    return true;
}

void PaintPicture(Painter& painter, const Image& image, Sprite* sprite, const Rect& area, Color accent) {
    // Without a sprite the region holds just the texture, or none at all for a plain rectangle.
    const SpriteRegion region = sprite ? sprite->Region() : SpriteRegion{WholeTexture(image)};
    const Paint paint{
        .texture = region.texture, .opaque = region.opaque, .accent = accent, .saturation = image.saturation};
    const bool whole = image.fill == FillMethod::None || image.fillAmount >= 1;
    for (const Piece& untrimmed : PiecesOf(image, sprite, area)) {
        const std::optional<Piece> trimmed = Trimmed(untrimmed, region);
        if (!trimmed) continue;
        const Piece& piece = *trimmed;
        const Rect uv = UvOf(piece, region);
        if (whole) {
            if (!PaintShownSquares(painter, image, sprite, region, piece, paint)) {
                painter.Quad(piece.area, uv, image.color, paint);
            }
            continue;
        }
        // The fill is measured on the whole area, not on the piece, so that a sliced or tiled
        // image fills up as one picture.
        for (const ConvexRegion& filled : FilledRegions(area, image.fill, image.fillAmount, image.fillReversed)) {
            const auto corners = Painter::Corners(piece.area, uv, image.color);
            std::vector<Vertex2D> polygon(corners.begin(), corners.end());
            for (const HalfPlane& plane : filled) polygon = Cut(polygon, plane);
            painter.ConvexPolygon(polygon, paint);
        }
    }
}

}  // namespace

void PaintSliced(Painter& painter, Sprite& sprite, const Rect& area) {
    const SpriteRegion region = sprite.Region();
    for (const Piece& piece : Slices(area, sprite.border, sprite.Size(), 1)) {
        painter.Quad(piece.area, UvOf(piece, region), Color::White(),
                     {.texture = region.texture, .opaque = region.opaque});
    }
}

void Graphic::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("color", color)("blocksPointer", blocksPointer)("outlineColor", outlineColor)("outlineWidth", outlineWidth);
}

void Graphic::OnEnabled() {
    GetRect().parts.graphic = this;
    GetRect().MarkLayoutDirty();
}

void Graphic::OnDisabled() {
    // Another graphic of the same object may have been enabled since; its entry must stay.
    if (GetRect().parts.graphic == this) GetRect().parts.graphic = nullptr;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("texture", texture)("mode", mode)("preserveAspect", preserveAspect)("cover", cover);
    fields("borderScale", borderScale)("uvRect", uvRect)("saturation", saturation);
    fields("fill", fill)("fillReversed", fillReversed)("fillAmount", fillAmount);
}

void Image::SetNativeSize() {
    // With no picture the preferred size is the present one, so there would be nothing to set.
    if (sprite || WholeTexture(*this)) GetRect().SetSize(PreferredSize(-1));
}

IVec2 Image::FilmSize() const {
    const Canvas* canvas = Canvas::RootOf(*Object());
    // Scales of its own are left out, as a window that grows into view would otherwise get a coarse picture.
    const float scale = canvas && canvas->space == CanvasSpace::Screen ? std::min(canvas->ScaleFactor(), 1.0f) : 1;
    // A rectangle 300 units wide gives 150 pixels at a canvas scale of 0.5, and 300 at a scale of
    // 2. At least one pixel a side remains, however small the rectangle.
    return glm::max(IVec2(glm::round(GetRect().Size() * scale)), IVec2(1));
}

Vec2 Image::PreferredSize(float) {
    if (const Texture* whole = WholeTexture(*this)) return whole->Size();
    return sprite ? sprite->Size() : GetRect().Size();
}

void Image::Paint(Painter& painter) {
    Rect area = GetRect().LocalRect();
    if (area.width <= 0 || area.height <= 0 || (fill != FillMethod::None && fillAmount <= 0)) return;
    // Takes the shape of the part shown: the left half of a square picture is fitted as 1 by 2.
    // Without a picture it is the rectangle's own size.
    if (preserveAspect) area = FitInside(area, PreferredSize(-1) * uvRect.Size());
    // Textures come first, as in PreferredSize. The painter's override replaces the sprite, but
    // not a texture.
    Sprite* shown = WholeTexture(*this) ? nullptr : painter.spriteOverride ? painter.spriteOverride : sprite;

    constexpr int kOutlineCopies = 8;
    for (int i = 0; outlineWidth > 0 && i < kOutlineCopies; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / kOutlineCopies;
        // Eight copies, 45 degrees apart, are moved outwards by the outline's width. They go
        // first, so that the picture covers all but their rims.
        const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * outlineWidth;
        PaintPicture(painter, *this, shown, {area.x + shift.x, area.y + shift.y, area.width, area.height},
                     outlineColor);
    }
    PaintPicture(painter, *this, shown, area, {0, 0, 0, 0});
}
