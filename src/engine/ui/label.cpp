/*
 * Shows a text through a text block that shapes, lays out and paints it, and tells layouts how
 * much room it wants. The wording of a term is looked up only when the text is read, so drawing
 * and measuring pick up a new language by themselves. Changes of wording or font size mark the
 * layout dirty, whereas a size cap affects only the drawing.
 */
#include "engine/ui/label.h"

#include "engine/data/terms.h"
#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/ui/painter.h"

REGISTER_TYPE(Label);

Label::Label() : m_Block(std::make_unique<TextBlock>()) {
    blocksPointer = false;
}

Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_Text)("term", m_Term)("mayOverflow", mayOverflow);
    TextBlock::DescribeStyle(fields, style);
}

const std::string& Label::Text() const {
    if (!m_Term.empty() && m_TermLanguage != Terms::Language()) {
        m_TermLanguage = Terms::Language();
        m_Text = Terms::Get(m_Term);
    }
    return m_Text;
}

void Label::SetText(std::string text) {
    m_Term.clear();
    // The term is dropped before this check, so setting the wording already shown still stops
    // following the language.
    if (text == m_Text) return;
    m_Text = std::move(text);
    GetRect().MarkLayoutDirty();
}

void Label::SetTerm(std::string term) {
    m_Term = std::move(term);
    m_Text.clear();
    m_TermLanguage.clear();
    GetRect().MarkLayoutDirty();
}

void Label::SetFontSize(float size) {
    style.size = size;
    GetRect().MarkLayoutDirty();
}

const TextLayout& Label::Layout() {
    // Whatever the text holds, it stays in its box: shrunk as far as the style lets it, then cut off.
    if (m_SizeCap <= 0 || m_SizeCap >= style.size)
        return m_Block->Layout(Text(), style, GetRect().Size(), !mayOverflow);
    TextStyle capped = style;
    capped.size = m_SizeCap;
    // It may still shrink as far as its own style lets it, should the cap not fit after all.
    capped.minSize = std::min(m_SizeCap, SmallestSize(style));
    return m_Block->Layout(Text(), capped, GetRect().Size(), !mayOverflow);
}

float Label::FittedSize() {
    // A cap of 50 on a style of size 40 changes nothing, so the ordinary layout already holds the
    // answer.
    if (m_SizeCap <= 0 || m_SizeCap >= style.size) return Layout().fontSize;
    if (!m_FitBlock) m_FitBlock = std::make_unique<TextBlock>();
    return m_FitBlock->Layout(Text(), style, GetRect().Size()).fontSize;
}

void Label::SetSizeCap(float cap) {
    m_SizeCap = cap;
}

bool Label::Overflows() {
    return !mayOverflow && Layout().overflows;
}

int Label::MissingGlyphs() {
    return m_Block->Shaped(Text(), style).missing;
}

Vec2 Label::PreferredSize(float width) {
    // Measured at the style's own size, so a cap never alters what the label asks of its layout.
    return MeasureText(m_Block->Shaped(Text(), style), style, width);
}

Rect Label::PaintedRect() {
    const Rect rect = GetRect().LocalRect();
    const Vec2 excess = mayOverflow ? Layout().size : Vec2(style.size);
    return RectBetween(rect.Min() - excess, rect.Max() + excess);
}

void Label::Paint(Painter& painter) {
    // Brings the block's layout up to date, since the paint call below passes neither text nor
    // box.
    Layout();
    const Rect rect = GetRect().LocalRect();
    m_Block->Paint(painter, {rect.x, rect.Max().y}, {color, outlineColor, outlineWidth});
}
