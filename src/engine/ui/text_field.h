#pragma once

#include <string>

#include "engine/ui/selectable.h"

class Label;

/// What a field lets the player type. Text set by code is not filtered.
enum class TextContent { Any, Integer, Decimal };

/// Edits UTF-8 text. `label` should fill a masked parent, within which the field scrolls it to keep the caret in view.
class TextField final : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    /// Editing stopped: by Enter, Escape or loss of focus (before the click of whatever took it).
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
    Ref<Label> label, placeholder;
    TextContent content = TextContent::Any;
    bool multiLine = false;
    bool readOnly = false;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Color selectionColor{0.6f, 0.42f, 0.86f, 0.55f};

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsEditing() const { return m_Editing; }
    /// Selects the field and puts the caret at the end of its text.
    void BeginEditing();
    void EndEditing();
    void SelectAll();
    /// Replaces the selection as typing would.
    void Type(std::string_view text);
    /// A byte offset into the text.
    size_t Caret() const { return m_Caret; }

    /// The interface calls these on the field being edited.
    void ReadKeys();
    void PaintCaret(Painter& painter);

    unsigned Interests() const override { return TakesPress | TakesDrag; }
    bool KeepsDrag() const override { return m_Editing; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override { BeginEditing(); }
    void OnDeselect() override { EndEditing(); }
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool Accepts(const std::string& text) const;
    std::string SelectedText() const;
    void MoveCaret(size_t offset, bool extendSelection);
    void Erase(size_t towards);
    void ReadShortcuts();
    void ReadCaretKeys();
    size_t OffsetAt(Vec2 screenPoint);
    void ShowText();
    void ScrollToCaret();
    void SetScroll(Vec2 scroll);

    std::string m_Text;
    bool m_Editing = false;
    size_t m_Caret = 0;
    size_t m_SelectionAnchor = 0;
    double m_CaretMovedAt = 0;
    Vec2 m_Scroll{0};
};
