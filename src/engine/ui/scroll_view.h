#pragma once

#include "engine/ui/selectable.h"

/// Its value runs from 0 at the left or bottom to 1 at the right or top. It drives `handle` within the handle's parent.
class ScrollBar final : public Selectable {
public:
    Event<float> onValueChanged;
    Ref<UiRect> handle;
    bool vertical = true;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);

    unsigned Interests() const override { return TakesPress | TakesDrag; }
    bool KeepsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    float TrackFraction(Vec2 screenPoint) const;
    void ShowValue();

    float m_Value = 1;
    float m_Size = 0.2f;
    float m_Grip = 0;
};

/// Moves `content` behind `viewport` (its own rectangle when unset) by drag, wheel and bar. Bars hide while all fits.
class ScrollView final : public UiComponent, public PointerHandler {
public:
    /// Gets the normalized position.
    Event<Vec2> onValueChanged;
    Ref<UiRect> content, viewport;
    Ref<ScrollBar> verticalBar, horizontalBar;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// False lets the content go past its ends.
    bool clamped = true;
    float wheelStep = 120;
    Vec2 velocity{0};

    /// x is 0 at the left, y is 1 at the top.
    Vec2 NormalizedPosition() const { return CurrentRange().Normalized(); }
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetVerticalNormalizedPosition(float position) { ScrollAxisTo(1, position); }
    void SetHorizontalNormalizedPosition(float position) { ScrollAxisTo(0, position); }
    void StopMovement() { velocity = Vec2(0); }
    /// Scrolls just far enough to show a rectangle inside the content.
    void ScrollIntoView(const UiRect& target);
    bool IsDragging() const { return m_Dragging; }
    bool CanScroll(int axis) const;

    unsigned Interests() const override;
    bool KeepsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }
    void OnScroll(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { GetRect().parts.scrollView = this; }
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// How much of the content does not fit, and how much of it lies left of and below the view.
    struct Range {
        Vec2 hidden{0};
        Vec2 scrolled{0};

        Vec2 Normalized() const;
        bool operator==(const Range&) const = default;
    };

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    UiRect& View() const;
    /// From the view's bottom left corner.
    Rect BoundsInView(const UiRect& rect) const;
    Range CurrentRange() const;
    void MoveContent(Vec2 offset);
    void ScrollAxisTo(int axis, float position);
    void FollowBar(int axis, float value);
    void Coast();
    void Publish();

    bool m_Dragging = false;
    Vec2 m_DraggedThisFrame{0};
    Range m_Published{Vec2(-1), Vec2(0)};
    bool m_Publishing = false;
};
