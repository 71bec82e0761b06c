#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/ui_rect.h"

/// Sets rectangles at the end of a frame in which something it depends on changed. Disabled, it leaves them be. After
/// writing one of a layout's fields directly, call `MarkDirty`.
class LayoutController : public UiComponent {
public:
    void MarkDirty();
    /// Axis 0 is x, 1 is y. All widths are settled before any height, since text wraps.
    virtual void Arrange(int axis) = 0;
    virtual float PreferredLength(int axis) = 0;

    /// What a rectangle asks for: its `LayoutItem`'s wish, else its layout's, else its graphic's, else what it has.
    static float PreferredLengthOf(UiRect& rect, int axis);
};

/// How a layout treats this object. Negative lengths are no wish.
class LayoutItem final : public UiComponent {
public:
    bool ignoreLayout = false;
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    /// However much its content asks for, as for a text that then shrinks and is cut off.
    Vec2 maxSize{-1};
    /// The object's share of the room left over in a row or column.
    Vec2 flexible{0};

    void SetIgnoreLayout(bool ignore);
    void SetPreferredSize(Vec2 size);

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Places its active children.
class LayoutGroup : public LayoutController {
public:
    /// Left, bottom, right, top.
    Vec4 padding{0};
    Alignment align = Alignment::Center;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    std::vector<UiRect*> Items() const;
    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// Where content of this length starts, from the left or the top.
    float StartOffset(int axis, float contentLength) const;
    static void Place(UiRect& item, int axis, float offset, float length);
};

/// Children keep their own size, unless the layout controls or expands it on that axis.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives each child the length it asks for (a label's text, a nested layout's content).
    bool controlWidth = false;
    bool controlHeight = false;
    /// Makes the children fill the layout: each of them across it, all together along it.
    bool expandWidth = false;
    bool expandHeight = false;
    bool reverse = false;

    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    void Arrange(int axis) override;
    float PreferredLength(int axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(int mainAxis) : m_MainAxis(mainAxis) {}

private:
    bool Expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    float LengthOf(UiRect& item, int axis) const;
    float ShareOf(const UiRect& item, int axis) const;
    void ArrangeAlong(const std::vector<UiRect*>& items);
    void ArrangeAcross(const std::vector<UiRect*>& items);

    int m_MainAxis;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    int ColumnCount() const;
    void Arrange(int axis) override;
    float PreferredLength(int axis) override;
    void Describe(Fields& fields) override;

private:
    float ContentLength(int axis, int itemCount) const;
};

/// Sizes its own rectangle to what its layout or label asks for.
class FitToContent final : public LayoutController {
public:
    bool width = false;
    bool height = false;

    void Arrange(int axis) override;
    float PreferredLength(int axis) override { return PreferredLengthOf(GetRect(), axis); }
    bool Fits(int axis) const { return axis == 0 ? width : height; }
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
};
