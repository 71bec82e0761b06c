#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"

class Painter;

struct TextColors {
    Color fill;
    Color outline;
    /// At the style's own size.
    float outlineWidth = 0;
};

/// Remembers how a text was shaped and laid out, until the text, its style, its box or the language changes.
class TextBlock {
public:
    const ShapedText& Shaped(const std::string& text, const TextStyle& style);
    /// `cut`: what does not fit the box even at the smallest size is not drawn.
    const TextLayout& Layout(const std::string& text, const TextStyle& style, Vec2 box, bool cut = false);
    /// Draws the last layout.
    void Paint(Painter& painter, Vec2 topLeft, const TextColors& colors) const;

    /// Lists a style's members among a component's own fields.
    static void DescribeStyle(Fields& fields, TextStyle& style);

private:
    template <class Visit>
    void ForEachGlyph(Vec2 topLeft, Visit visit) const;

    std::string m_Text;
    TextStyle m_Style;
    std::string m_Language;
    Vec2 m_Box{0};
    bool m_Cut = false;
    ShapedText m_Shaped;
    std::optional<TextLayout> m_Layout;
};
