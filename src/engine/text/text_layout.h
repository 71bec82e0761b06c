#pragma once

#include <vector>

#include "engine/text/shaping.h"

/// Shaped text broken into lines and aligned. Coordinates are from the box's top left corner, so y is negative in it.
struct TextLayout {
    struct Line {
        /// Its glyphs, with the blanks that end it.
        size_t first = 0;
        size_t last = 0;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        /// The caret's stops: where each glyph starts, and one more at the end of the last line.
        struct Stop {
            size_t textOffset;
            float x;
        };
        std::vector<Stop> stops;

        float Baseline() const;
    };

    /// At least one, even for no text.
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
    bool splitsWord = false;
    /// It did not fit at its smallest size (and was cut, if it was laid out to be).
    bool overflows = false;

    /// A line of no width, as tall as the text, in front of this byte.
    Rect CaretRect(size_t textOffset) const;
    size_t OffsetAt(Vec2 point) const;
};

/// The size of the text at the style's own font size. A negative width never wraps.
Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width);
/// Lays the text out at the largest size, down to the style's smallest, at which it fits the box. What does not fit
/// even then is left out when `cut` is set: the lines below the box, and the end of a line wider than it.
TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box, bool cut = false);
/// Whether every line with glyphs lies in the box, but for the air above and below the letters.
bool LiesInBox(const TextLayout& layout, Vec2 box);
/// How far a text of this style may shrink to fit its box.
float SmallestSize(const TextStyle& style);
