#pragma once

enum class FontFamily { Body, Title };

/// A place in a box: of text in its label, or of children in their layout.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// 0 at the left, 1 at the right.
constexpr float FractionFromLeft(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) / 2;
}

/// 0 at the top, 1 at the bottom.
constexpr float FractionFromTop(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) / 2;
}

struct TextStyle {
    FontFamily font = FontFamily::Body;
    float size = 32;
    /// Text too large for its box shrinks down to this size. Negative: down to 60% of `size`.
    float minSize = -1;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    /// Whether `<b>`, `<i>`, `<color>`, `<size>`, `<sprite>` and `<br>` are tags or plain text.
    bool richText = true;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};
