#pragma once

#include <array>

#include "engine/engine.h"

class Canvas;
class FitToContent;
class Graphic;
class LayoutController;
class LayoutItem;
class Mask;
class ScrollView;
class Selectable;
class UiGroup;

/// The rectangle of an interface object. Anchors are fractions of the parent's rectangle; the anchored position is the
/// pivot's offset from them, and the size delta is what the size adds to the space between them. The object's position
/// is the pivot's, so `SetPosition` and `SetAnchoredPosition` move the same thing. On a screen canvas, world units are
/// screen pixels from the bottom left. A rectangle stays with its object for good: never destroy it alone.
class UiRect final : public Component, public Placement {
public:
    /// The object's rectangle, added (100 by 100, centred) when it has none.
    static UiRect& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Axis 0 is x, 1 is y.
    void SetAnchorsOnAxis(int axis, float min, float max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (1.0f - m_Pivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    void StretchToParent();

    /// The unscaled size, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// From the object's own space to that of an object above it.
    Mat4 MatrixTo(const SceneObject& ancestor) const;
    /// From the object's own space to screen pixels, with a perspective divide.
    Mat4 ScreenMatrix() const;
    /// The box around the corners as they appear on the screen.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Where a screen point lies, from (0, 0) at the bottom left corner to (1, 1) at the top right.
    Vec2 FractionAt(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Layouts run by themselves at the end of a frame; this runs those of the subtree at once.
    void RebuildLayout();
    /// Says that the size this object asks for has changed.
    void MarkLayoutDirty();

    /// The enabled interface components of the object, which enter themselves so that walks need no search.
    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        UiGroup* group = nullptr;
        Mask* mask = nullptr;
        Selectable* selectable = nullptr;
        LayoutController* layout = nullptr;
        FitToContent* fitter = nullptr;
        LayoutItem* item = nullptr;
        ScrollView* scrollView = nullptr;
    } parts;

    /// The object's rectangle or null, without a search.
    static UiRect* Find(const SceneObject& object) { return static_cast<UiRect*>(object.GetPlacement()); }

    Vec3 PlacedPosition() const override { return {AnchorPoint() + m_AnchoredPosition, m_Depth}; }
    void Place(const Vec3& localPosition) override;
    void OnAttached() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class LayoutQueue;

    Rect ParentRect() const;
    static Rect FindParentRect(const SceneObject& parent);
    Vec2 AnchorPoint() const;
    void Resized();

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{100};
    float m_Depth = 0;
    bool m_LayoutQueued = false;
    /// The parent's rectangle as last found, and the parent and its transform's version then.
    mutable Rect m_ParentRect;
    mutable RefBase m_ParentRectOf;
    mutable uint32_t m_ParentRectVersion = 0;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    UiRect& GetRect() const { return UiRect::Of(*Object()); }
};
