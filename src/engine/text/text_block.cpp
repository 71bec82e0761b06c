/*
 * Keeps one text shaped and laid out between frames and draws it. `Layout` goes through `Shaped`,
 * which drops the old layout whenever it shapes anew, and `Paint` walks the stored lines through
 * `ForEachGlyph`. `Paint` computes no layout itself, so `Layout` has to run first and again after
 * each change of text, style or language.
 */
#include "engine/text/text_block.h"

#include "engine/data/terms.h"
#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/ui/painter.h"

namespace {

/// The field fades out at 0.5; an outline must end before that to keep a smooth edge.
constexpr float kWidestOutline = 0.42f;

void PaintGlyph(Painter& painter, const ShapedGlyph& glyph, Vec2 pen, float size, Color color, float weight) {
    // The caller must pass a glyph with a face. Its bounds are fractions of the font size and are
    // scaled here.
    const GlyphPicture& picture = Service<Fonts>().Picture(*glyph.face, glyph.id);
    if (!picture.texture) return;
    const Rect& box = picture.bounds;
    painter.Quad({pen.x + box.x * size, pen.y + box.y * size, box.width * size, box.height * size}, picture.uv, color,
                 {.texture = picture.texture, .mode = PaintMode::Glyph, .weight = weight});
}

void PaintSprite(Painter& painter, Sprite& sprite, Vec2 pen, float height, float alpha) {
    const SpriteRegion region = sprite.Region();
    const Vec2 extent = region.uvMax - region.uvMin;
    // The white tint keeps the sprite's own colors, so only the text's alpha affects it. The width
    // follows the same aspect ratio as the advance set in shaping.
    painter.Quad({pen.x, pen.y, height * sprite.Size().x / sprite.Size().y, height},
                 {region.uvMin.x, region.uvMin.y, extent.x, extent.y}, {1, 1, 1, alpha}, {.texture = region.texture});
}

}  // namespace

const ShapedText& TextBlock::Shaped(const std::string& text, const TextStyle& style) {
    const std::string& language = Terms::Language();
    if (text != m_Text || style != m_Style || language != m_Language) {
        m_Text = text;
        m_Style = style;
        m_Language = language;
        m_Shaped = ShapeText(text, style, language);
        // The layout's lines hold indices into the old glyphs, so it cannot outlive them.
        m_Layout.reset();
    }
    return m_Shaped;
}

const TextLayout& TextBlock::Layout(const std::string& text, const TextStyle& style, Vec2 box, bool cut) {
    // Has to come first, since it may reset `m_Layout` and so force the new layout below.
    Shaped(text, style);
    if (!m_Layout || box != m_Box || cut != m_Cut) m_Layout = LayOutText(m_Shaped, style, box, cut);
    m_Box = box;
    m_Cut = cut;
    return *m_Layout;
}

template <class Visit>
void TextBlock::ForEachGlyph(Vec2 topLeft, Visit visit) const {
    for (const TextLayout::Line& line : m_Layout->lines) {
        for (size_t i = line.first; i < line.last; ++i) {
            const ShapedGlyph& glyph = m_Shaped.glyphs[i];
            if (glyph.blank) continue;
            // Alignment adds one stop for each glyph of a line in order, so a glyph's place in its
            // line is also its stop's index.
            const Vec2 pen(line.stops[i - line.first].x, line.Baseline());
            visit(glyph, topLeft + pen + glyph.offset * m_Layout->fontSize, glyph.scale * m_Layout->fontSize);
        }
    }
}

void TextBlock::Paint(Painter& painter, Vec2 topLeft, const TextColors& colors) const {
    // All outlines go first, or each letter's would cut into its neighbour.
    if (colors.outlineWidth > 0) {
        Color outline = colors.outline;
        // Fades the outline together with the letters.
        outline.a *= colors.fill.a;
        // Measured against the style's size and not the shrunken one, so the outline shrinks with
        // the text. Dividing by the glyph's scale below keeps it equally wide along a line: a
        // letter at scale 2 gets half the weight.
        const float reach = 0.5f * colors.outlineWidth / (m_Style.size * Fonts::kFieldReach);
        ForEachGlyph(topLeft, [&](const ShapedGlyph& glyph, Vec2 pen, float size) {
            // Sprites have no face and get no outline.
            if (glyph.face)
                PaintGlyph(painter, glyph, pen, size, outline, std::min(reach / glyph.scale, kWidestOutline));
        });
    }
    ForEachGlyph(topLeft, [&](const ShapedGlyph& glyph, Vec2 pen, float size) {
        if (glyph.sprite) return PaintSprite(painter, *glyph.sprite, pen, size, colors.fill.a);
        // A color from a tag replaces the fill's hue but still takes its alpha, so tagged words
        // fade with the rest.
        const Color color = glyph.color ? *glyph.color * Color{1, 1, 1, colors.fill.a} : colors.fill;
        PaintGlyph(painter, glyph, pen, size, color, 0);
    });
}

void TextBlock::DescribeStyle(Fields& fields, TextStyle& style) {
    fields("font", style.font)("size", style.size)("minSize", style.minSize)("bold", style.bold);
    fields("italic", style.italic)("wrap", style.wrap)("richText", style.richText)("align", style.align);
    fields("lineSpacing", style.lineSpacing);
}
