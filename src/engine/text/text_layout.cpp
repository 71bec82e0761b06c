/*
 * Breaks shaped glyphs into lines, shrinks the font until they fit a box, and places them in it.
 * `LayOutText` runs the steps in a fixed order: break, shrink, cut if asked, then align, which
 * needs the final size and creates the caret stops that `CaretRect` and `OffsetAt` read. The y
 * axis points up, so each further line has a lower `top`. `MeasureText` stops after breaking, at
 * the style's full size.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace {

// One line height for every font, so that a fallback glyph never moves its line.
constexpr float kLineHeight = 1.2f;
// The part of the line height that lies above the baseline, both in ems.
constexpr float kAscent = 0.95f;
/// The air above and below the letters, in ems, which may lie outside the box.
constexpr float kLeading = 0.2f;
// Slack in the units of the box, so that rounding does not wrap or shrink a text whose box is just
// its measured size.
constexpr float kTolerance = 0.5f;
constexpr float kDefaultShrinkLimit = 0.6f;
constexpr float kShrinkStep = 0.95f;

/// Where the line that starts at `first` ends.
size_t FindLineEnd(const std::vector<ShapedGlyph>& glyphs, size_t first, float room, bool& splitsWord) {
    size_t lastBreak = first;
    float pen = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        pen += glyphs[i].advance;
        // Blanks may hang over the edge, and the first glyph is taken however wide it is, so each
        // line moves forward. With advances of 0.5 and room for 2, "abcde" is split before the e,
        // while "ab cde" breaks after its space.
        if (pen > room && i > first && !glyphs[i].blank) {
            splitsWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        if (glyphs[i].breakAfter == LineBreak::Forced) return i + 1;
        if (glyphs[i].breakAfter == LineBreak::Allowed) lastBreak = i + 1;
    }
    return glyphs.size();
}

void AddLine(TextLayout& layout, const ShapedText& text, size_t first, size_t last, float lineSpacing) {
    TextLayout::Line line;
    line.first = first;
    line.last = last;
    float pen = 0;
    // An empty line has no glyph to give it a height, so it counts as one of scale 1.
    float largest = first == last ? 1 : 0;
    for (size_t i = first; i < last; ++i) {
        const ShapedGlyph& glyph = text.glyphs[i];
        pen += glyph.advance * layout.fontSize;
        // Trailing blanks do not count towards the width, which would otherwise push centered or
        // right-aligned lines off their place.
        if (!glyph.blank) line.width = pen;
        // A sprite is slightly taller than the text at its scale; the cap keeps it from spreading
        // the lines.
        largest = std::max(largest, glyph.sprite ? std::min(glyph.scale, 1.0f) : glyph.scale);
    }
    line.height = largest * layout.fontSize * kLineHeight;
    if (!layout.lines.empty()) line.top = layout.lines.back().top - layout.lines.back().height * lineSpacing;
    layout.size = {std::max(layout.size.x, line.width), line.height - line.top};
    layout.lines.push_back(line);
}

TextLayout BreakLines(const ShapedText& text, const TextStyle& style, float fontSize, float width) {
    TextLayout layout;
    layout.fontSize = fontSize;
    // Converted to the glyphs' own unit: a width of 200 at font size 20 leaves room for 10.025.
    // Without wrapping or a width there is no limit.
    const float room = style.wrap && width > 0 ? (width + kTolerance) / fontSize : std::numeric_limits<float>::max();
    const size_t count = text.glyphs.size();
    for (size_t first = 0; first < count; first = layout.lines.back().last) {
        AddLine(layout, text, first, FindLineEnd(text.glyphs, first, room, layout.splitsWord), style.lineSpacing);
    }
    // Gives the caret a place after a final newline or in an empty text. It also means that there
    // is at least one line, on which the later steps rely.
    if (count == 0 || text.glyphs.back().breakAfter == LineBreak::Forced) {
        AddLine(layout, text, count, count, style.lineSpacing);
    }
    return layout;
}

bool SticksOut(const TextLayout& layout, Vec2 box) {
    // The leading may stick out: one line at size 20 is 24 high but counts as 20.
    return layout.size.x > box.x + kTolerance || layout.size.y - kLeading * layout.fontSize > box.y + kTolerance;
}

/// Keeps the lines that fit the box, and of each the glyphs that fit its width; the rest is not drawn.
void CutToBox(TextLayout& layout, const ShapedText& text, Vec2 box) {
    const float room = box.y + kTolerance + kLeading * layout.fontSize;
    size_t kept = 0;
    while (kept < layout.lines.size() && layout.lines[kept].height - layout.lines[kept].top <= room) ++kept;
    if (kept == 0) {
        const size_t first = layout.lines.front().first;
        // Not even the first line fits, so an empty one stays in its place for the alignment and
        // the caret.
        layout.lines = {TextLayout::Line{.first = first, .last = first}};
    }
    layout.lines.resize(std::max<size_t>(kept, 1));
    layout.size = Vec2(0);
    for (TextLayout::Line& line : layout.lines) {
        // The width is measured afresh after each glyph taken off, because a blank that is now
        // last no longer counts.
        while (line.width > box.x + kTolerance && line.last > line.first) {
            --line.last;
            line.width = 0;
            float pen = 0;
            for (size_t i = line.first; i < line.last; ++i) {
                pen += text.glyphs[i].advance * layout.fontSize;
                if (!text.glyphs[i].blank) line.width = pen;
            }
        }
        layout.size = {std::max(layout.size.x, line.width), line.height - line.top};
    }
}

void Align(TextLayout& layout, const ShapedText& text, Alignment align, Vec2 box) {
    // With a box 100 high, text 48 high and a fraction of 0.5, the lines move down by 26. Text
    // taller than its box gives a negative drop and moves up.
    const float drop = (box.y - layout.size.y) * FractionFromTop(align);
    float pen = 0;
    for (TextLayout::Line& line : layout.lines) {
        line.top -= drop;
        pen = line.left = (box.x - line.width) * FractionFromLeft(align);
        for (size_t i = line.first; i < line.last; ++i) {
            line.stops.push_back({text.glyphs[i].textOffset, pen});
            pen += text.glyphs[i].advance * layout.fontSize;
        }
    }
    // The end of the text gets a stop of its own, after the last line's glyphs. Offsets of glyphs
    // that were cut from that line's end lead here too.
    layout.lines.back().stops.push_back({text.textLength, pen});
}

}  // namespace

float TextLayout::Line::Baseline() const {
    return top - height * kAscent / kLineHeight;
}

Rect TextLayout::CaretRect(size_t textOffset) const {
    Rect caret;
    for (const Line& line : lines) {
        for (const Line::Stop& stop : line.stops) {
            caret = {stop.x, line.top - line.height, 0, line.height};
            // An offset inside a group of characters goes to the next stop, and one past the end
            // to the last stop.
            if (stop.textOffset >= textOffset) return caret;
        }
    }
    return caret;
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    // The search leaves out the last line, which is the result when no other matches, so a point
    // below the text lands there. A point above it lands in the first.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const Line& each) { return point.y >= each.top - each.height; });
    return std::ranges::min(line->stops, {}, [&](const Line::Stop& stop) { return std::abs(stop.x - point.x); })
        .textOffset;
}

Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width) {
    // An empty text measures zero here, although breaking it would give one line's height.
    return text.glyphs.empty() ? Vec2(0) : BreakLines(text, style, style.size, width).size;
}

float SmallestSize(const TextStyle& style) {
    // A negative `minSize` selects the default limit, so size 20 may shrink to 12. The floor of 1
    // keeps the font size above zero, by which `BreakLines` divides.
    return std::max(1.0f, style.minSize < 0 ? style.size * kDefaultShrinkLimit : style.minSize);
}

bool LiesInBox(const TextLayout& layout, Vec2 box) {
    // Expects an aligned layout, where the box reaches from 0 down to `-box.y`. The air is allowed
    // at the top and at the bottom.
    const float air = kLeading * layout.fontSize + kTolerance;
    return std::ranges::all_of(layout.lines, [&](const TextLayout::Line& line) {
        return line.first == line.last || (line.left >= -kTolerance && line.left + line.width <= box.x + kTolerance &&
                                           line.top <= air && line.top - line.height >= -box.y - air);
    });
}

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box, bool cut) {
    const float smallest = SmallestSize(style);
    TextLayout layout = BreakLines(text, style, style.size, box.x);
    // A word split in two is reason enough to shrink. From 20 with a limit of 12, the sizes run
    // 19, 18.05 and so on to about 12.6, and the last try is held at exactly 12.
    while ((layout.splitsWord || SticksOut(layout, box)) && layout.fontSize > smallest) {
        layout = BreakLines(text, style, std::max(smallest, layout.fontSize * kShrinkStep), box.x);
    }
    // Decided before the cut, so it stays set even when the cut makes the text fit.
    layout.overflows = !text.glyphs.empty() && SticksOut(layout, box);
    if (layout.overflows && cut) CutToBox(layout, text, box);
    Align(layout, text, style.align, box);
    return layout;
}
