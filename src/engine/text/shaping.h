#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/text/text_style.h"

class FontFace;
class Sprite;

enum class LineBreak { No, Allowed, Forced };

/// A glyph or an inline sprite. Lengths are in units of the style's size, so shrinking needs no new shaping.
struct ShapedGlyph {
    FontFace* face = nullptr;
    unsigned id = 0;
    Sprite* sprite = nullptr;
    /// Where its characters start in the text without its tags, in bytes.
    size_t textOffset = 0;
    float scale = 1;
    float advance = 0;
    Vec2 offset{0};
    std::optional<Color> color;
    bool blank = false;
    LineBreak breakAfter = LineBreak::No;
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    size_t textLength = 0;
    /// Characters that no font has, and sprites that do not exist.
    int missing = 0;
};

ShapedText ShapeText(std::string_view text, const TextStyle& style, const std::string& language);

/// While one lives, a text that is shaped again as it was last time (the same text in another widget of the same
/// font, as when a card is measured in each place that shows it) is shaped only once. It remembers the last few texts,
/// so that it keeps no more than that however many are measured.
class SharedShaping {
public:
    SharedShaping();
    ~SharedShaping();
    SharedShaping(const SharedShaping&) = delete;
    SharedShaping& operator=(const SharedShaping&) = delete;

    struct Entry;

private:
    std::vector<Entry> m_Entries;
    size_t m_Next = 0;
    SharedShaping* m_Outer;

    friend ShapedText ShapeText(std::string_view, const TextStyle&, const std::string&);
};

/// Characters `first` to `last`, not counting `last`.
struct CharacterRange {
    size_t first = 0;
    size_t last = 0;
    bool operator==(const CharacterRange&) const = default;
};

/// The numbers with their signs and units, such as "-5", "x3", "12 s", "+20 %", "18 / s" or "12秒", which no line
/// breaks into.
std::vector<CharacterRange> FindValues(std::u32string_view characters);
