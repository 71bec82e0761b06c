#pragma once

#include <memory>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

class TextBlock;
struct TextLayout;

/// Text in a rectangle. It wraps, then shrinks, and is shaped only when someone draws or measures it.
class Label final : public Graphic {
public:
    /// Its members are data fields of the label itself: "size", "font", "align", ...
    TextStyle style;
    /// Sticking out is intended here, and `Overflows` does not report it.
    bool mayOverflow = false;

    Label();
    ~Label() override;

    const std::string& Text() const;
    /// Shows this text, and stops following a term.
    void SetText(std::string text);
    const std::string& Term() const { return m_Term; }
    /// Shows the term in the current language, now and after every change of language.
    void SetTerm(std::string term);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);

    /// The size the text would read at in its box, shrunk as far as it must be but not capped.
    float FittedSize();
    /// Reads at no more than this size, so that it can match its neighbours (`EvenLabels`); 0 for no cap.
    void SetSizeCap(float cap);

    /// Whether the text sticks out of the rectangle even at its smallest size.
    bool Overflows();
    /// How many characters no font can show.
    int MissingGlyphs();
    const TextLayout& Layout();

    Vec2 PreferredSize(float width) override;
    void Paint(Painter& painter) override;
    Rect PaintedRect() override;
    void Describe(Fields& fields) override;

private:
    mutable std::string m_Text;
    std::string m_Term;
    mutable std::string m_TermLanguage;
    std::unique_ptr<TextBlock> m_Block;
    float m_SizeCap = 0;
    /// Measures the uncapped fit while a cap is set.
    std::unique_ptr<TextBlock> m_FitBlock;
};
