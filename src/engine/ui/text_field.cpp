/*
 * Edits a UTF-8 string through a caret and a selection anchor, both byte offsets that should stay
 * on character boundaries. Typing, pasting, cutting and erasing meet in `Type`, which filters the
 * input, replaces the selection, refreshes the label and then notifies. The label's layout
 * translates between offsets and positions, for the pointer, the vertical keys and painting.
 * `BeginEditing` and `EndEditing` bracket the platform's text input, and scrolling shifts the
 * label itself.
 */
#include "engine/ui/text_field.h"

#include "engine/data/strings.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"

REGISTER_TYPE(TextField);

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 0.55;

// UTF-8 marks every byte after a character's first as 10xxxxxx: in "é" (C3 A9), A9 & C0 gives 80.
bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

size_t NextCharacter(const std::string& text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && ContinuesCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(const std::string& text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && ContinuesCharacter(text[offset])) --offset;
    return offset;
}

/// A number, or the beginning of one.
bool IsNumeric(std::string_view text, int separatorsAllowed) {
    // An empty string and a lone "-" pass, or no number could be typed from its start. With one
    // separator allowed, "1.5" passes and "1.5.2" does not.
    if (text.starts_with('-')) text.remove_prefix(1);
    return std::ranges::all_of(
        text, [&](char c) { return (c >= '0' && c <= '9') || ((c == '.' || c == ',') && separatorsAllowed-- > 0); });
}

// The layout measures from this corner with y pointing up, so its lines lie at negative y.
Vec2 TopLeft(const UiRect& rect) {
    return {rect.LocalRect().x, rect.LocalRect().Max().y};
}

}  // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("label", label)("placeholder", placeholder)("text", m_Text)("content", content);
    fields("multiLine", multiLine)("readOnly", readOnly)("characterLimit", characterLimit);
    fields("selectionColor", selectionColor);
}

void TextField::OnEnabled() {
    Selectable::OnEnabled();
    ShowText();
}

void TextField::OnDisabled() {
    EndEditing();
    Selectable::OnDisabled();
}

void TextField::SetText(std::string text) {
    if (text == m_Text) return;
    SetTextWithoutNotify(text);
    // Listeners get a copy, which stays intact even if one of them changes the field's text.
    onValueChanged.Invoke(text);
}

void TextField::SetTextWithoutNotify(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    // The old offsets may lie past the new end or inside a character, and `ShowText` may scroll to
    // the caret, so they are reset first.
    m_Caret = m_SelectionAnchor = m_Text.size();
    ShowText();
}

void TextField::ShowText() {
    label->mayOverflow = true;
    // Tags must show as typed, because offsets from the layout are used as offsets into `m_Text`.
    label->style.richText = false;
    label->style.wrap = multiLine;
    label->style.minSize = label->style.size;
    label->SetText(m_Text);
    if (placeholder) placeholder->SetEnabled(m_Text.empty());
    if (m_Editing) ScrollToCaret();
}

void TextField::BeginEditing() {
    if (m_Editing || !AcceptsInput()) return;
    // If this deselects another text field, that field stops the platform's text input, so it has
    // to come before the start below.
    Select();
    m_Editing = true;
    MoveCaret(m_Text.size(), false);
    Screen::StartTextInput(GetRect().ScreenRect());
}

void TextField::EndEditing() {
    // Clearing the flag first makes a repeated call, even one from a listener, do nothing, so each
    // edit ends once.
    if (!std::exchange(m_Editing, false)) return;
    Screen::StopTextInput();
    if (label) SetScroll(Vec2(0));
    onEndEdit.Invoke(std::string(m_Text));
}

void TextField::SelectAll() {
    m_SelectionAnchor = 0;
    MoveCaret(m_Text.size(), true);
}

std::string TextField::SelectedText() const {
    const auto [from, to] = std::minmax(m_Caret, m_SelectionAnchor);
    return m_Text.substr(from, to - from);
}

// Judges the whole text as it would become, not the typed part alone. The limit counts decoded
// characters, so "é" is one although it takes two bytes.
bool TextField::Accepts(const std::string& text) const {
    if (characterLimit > 0 && Count(DecodeUtf8(text)) > characterLimit) return false;
    return content == TextContent::Any || IsNumeric(text, content == TextContent::Decimal ? 1 : 0);
}

// Each character is tried within the whole result and skipped if refused: pasting "1a2" into an
// empty integer field leaves "12". If every character is refused, the selection survives. Empty
// input counts as accepted and just deletes the selection, which `Erase` and cutting rely on.
void TextField::Type(std::string_view text) {
    if (readOnly) return;
    std::string head = m_Text.substr(0, std::min(m_Caret, m_SelectionAnchor));
    const std::string tail = m_Text.substr(std::max(m_Caret, m_SelectionAnchor));
    bool anyAccepted = text.empty();
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < U' ' && !(multiLine && character == U'\n')) continue;
        const std::string bytes = EncodeUtf8({&character, 1});
        if (!Accepts(head + bytes + tail)) continue;
        head += bytes;
        anyAccepted = true;
    }
    if (!anyAccepted) return;
    const std::string edited = head + tail;
    // Typing "a" over a selected "a" moves the caret but notifies nobody.
    const bool changed = std::exchange(m_Text, edited) != edited;
    m_Caret = m_SelectionAnchor = head.size();
    m_CaretMovedAt = Time::RealNow();
    ShowText();
    if (changed) onValueChanged.Invoke(edited);
}

void TextField::Erase(size_t towards) {
    if (readOnly) return;
    // With nothing selected, the neighbouring character becomes the selection to delete. At either
    // end of the text `towards` equals the caret, and nothing changes.
    if (m_Caret == m_SelectionAnchor) m_SelectionAnchor = towards;
    Type("");
}

void TextField::MoveCaret(size_t offset, bool extendSelection) {
    m_Caret = offset;
    if (!extendSelection) m_SelectionAnchor = offset;
    // Restarts the blink, so the caret is visible right after a move.
    m_CaretMovedAt = Time::RealNow();
    ScrollToCaret();
}

void TextField::ReadKeys() {
    if (!AcceptsInput() || Input::Pressed(Key::Escape)) return EndEditing();
    if (!Input::Text().empty()) Type(Input::Text());
    if (Input::ControlHeld()) ReadShortcuts();
    if (Input::Typed(Key::Backspace)) Erase(PreviousCharacter(m_Text, m_Caret));
    if (Input::Typed(Key::Delete)) Erase(NextCharacter(m_Text, m_Caret));
    ReadCaretKeys();
    if (multiLine && Input::Typed(Key::Return)) Type("\n");
    if (!multiLine && Input::Pressed(Key::Return)) {
        // Ending first means `onEndEdit` listeners run before those of `onSubmit`.
        EndEditing();
        onSubmit.Invoke(std::string(m_Text));
    }
}

void TextField::ReadShortcuts() {
    if (Input::Pressed(Key::A)) SelectAll();
    // Without a selection the clipboard is left alone. In a read-only field, cutting only copies,
    // since `Type` refuses.
    if ((Input::Pressed(Key::C) || Input::Pressed(Key::X)) && m_Caret != m_SelectionAnchor) {
        Screen::SetClipboard(SelectedText());
        if (Input::Pressed(Key::X)) Type("");
    }
    if (Input::Typed(Key::V) && !Screen::Clipboard().empty()) Type(Screen::Clipboard());
}

void TextField::ReadCaretKeys() {
    const bool extend = Input::ShiftHeld();
    // Without Shift, an arrow drops the selection and lands on its edge: with the caret at 5 and
    // the anchor at 2, Left goes to 2 and Right to 5.
    const bool collapses = !extend && m_Caret != m_SelectionAnchor;
    if (Input::Typed(Key::Left)) {
        MoveCaret(collapses ? std::min(m_Caret, m_SelectionAnchor) : PreviousCharacter(m_Text, m_Caret), extend);
    }
    if (Input::Typed(Key::Right)) {
        MoveCaret(collapses ? std::max(m_Caret, m_SelectionAnchor) : NextCharacter(m_Text, m_Caret), extend);
    }
    // Taken after Left and Right, so that the jumps start from where the caret is now.
    const Rect caret = label->Layout().CaretRect(m_Caret);
    constexpr float kFarAway = 1e5f;
    const std::pair<Key, Vec2> jumps[] = {{Key::Up, {0, caret.height}},
                                          {Key::Down, {0, -caret.height}},
                                          {Key::Home, {-kFarAway, 0}},
                                          {Key::End, {kFarAway, 0}}};
    for (const auto& [key, jump] : jumps) {
        if (Input::Typed(key)) MoveCaret(label->Layout().OffsetAt(caret.Center() + jump), extend);
    }
}

size_t TextField::OffsetAt(Vec2 screenPoint) {
    return label->Layout().OffsetAt(label->GetRect().ScreenToLocal(screenPoint) - TopLeft(label->GetRect()));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // Looked up before editing begins, because `BeginEditing` sends the caret to the end and may
    // scroll the label, after which the same point would hit other text. The old scroll is then
    // put back, and the offset is clamped in case the text got shorter meanwhile.
    const size_t offset = OffsetAt(event.position);
    const Vec2 scroll = m_Scroll;
    const bool extend = m_Editing && Input::ShiftHeld();
    BeginEditing();
    SetScroll(scroll);
    MoveCaret(std::min(offset, m_Text.size()), extend);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (m_Editing) MoveCaret(OffsetAt(event.position), true);
}

void TextField::ScrollToCaret() {
    const TextLayout& layout = label->Layout();
    const Rect caret = layout.CaretRect(m_Caret);
    const Vec2 box = label->GetRect().Size();
    const Vec2 excess = layout.size + Vec2(kCaretWidth, 0) - box;
    Vec2 scroll(0);
    // A negative x shifts the label left. In a box 100 wide, a caret at 150 at the end of the text
    // gives -53, which puts its 3 units at the right edge. The `max` pulls the text back when it
    // shrinks, so no needless gap stays at its end.
    if (!multiLine && std::max(excess.x, caret.x + kCaretWidth - box.x) > 0) {
        scroll.x =
            Clamp(std::max(m_Scroll.x, -excess.x - layout.lines[0].left), -caret.x, box.x - kCaretWidth - caret.x);
    }
    // A positive y lifts the label: with a box 100 high and the caret's bottom at -140, the scroll
    // is at least 40.
    if (multiLine && excess.y > 0) scroll.y = Clamp(std::min(m_Scroll.y, excess.y), -box.y - caret.y, -caret.Max().y);
    SetScroll(scroll);
}

void TextField::SetScroll(Vec2 scroll) {
    UiRect& rect = label->GetRect();
    // Only the difference is added, so the label's own position survives and a scroll of zero
    // restores it.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + scroll - std::exchange(m_Scroll, scroll));
}

void TextField::PaintCaret(Painter& painter) {
    const TextLayout& layout = label->Layout();
    const Vec2 origin = TopLeft(label->GetRect());
    const auto [from, to] = std::minmax(m_Caret, m_SelectionAnchor);
    for (const TextLayout::Line& line : layout.lines) {
        for (size_t i = 0; i < line.stops.size(); ++i) {
            // With no selection `from` equals `to`, and every stop is skipped.
            if (line.stops[i].textOffset < from || line.stops[i].textOffset >= to) continue;
            const float right = i + 1 < line.stops.size() ? line.stops[i + 1].x : line.left + line.width;
            const Vec2 corner(line.stops[i].x, line.top - line.height);
            painter.Fill(RectBetween(origin + corner, origin + Vec2(std::max(right, corner.x), line.top)),
                         selectionColor);
        }
    }
    // Visible for the first 0.55 of every 1.1 seconds since the last move: shown at 0.3, hidden at
    // 0.7. A read-only field paints its selection but no caret.
    if (readOnly || std::fmod(Time::RealNow() - m_CaretMovedAt, 2 * kBlinkSeconds) >= kBlinkSeconds) return;
    const Rect caret = layout.CaretRect(m_Caret);
    painter.Fill({origin.x + caret.x, origin.y + caret.y, kCaretWidth, caret.height}, label->color);
}
