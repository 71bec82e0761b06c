/*
 * Works out how long interface rectangles should be and where they go, one axis at a time. Enabled
 * components put themselves into their rectangle's parts, and the code here finds items, layouts
 * and fitters through those pointers. Wanted lengths are gathered upwards, from graphics and
 * nested layouts to the layout around them, while arranging writes sizes and positions downwards.
 * Widths have to be arranged before heights, because a graphic's height is asked for at the width
 * its rectangle has by then.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/graphic.h"

REGISTER_TYPE(LayoutItem);
REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(FitToContent);

namespace {

// The default of -1 becomes 0, so the result can serve as a lower bound without a further check.
float MinLength(const UiRect& rect, int axis) {
    return rect.parts.item ? std::max(0.0f, rect.parts.item->minSize[axis]) : 0;
}

// Zero counts as a wish, so an item can ask for no length at all.
bool HasWish(const UiRect& rect, int axis) {
    return rect.parts.item && rect.parts.item->preferredSize[axis] >= 0;
}

float Flexibility(const UiRect& rect, int axis) {
    return rect.parts.item ? rect.parts.item->flexible[axis] : 0;
}

bool FitsItself(const UiRect& rect, int axis) {
    return rect.parts.fitter && rect.parts.fitter->Fits(axis);
}

float AlignFraction(Alignment align, int axis) {
    return axis == 0 ? FractionFromLeft(align) : FractionFromTop(align);
}

// Three children with spacing 10 have gaps of 20. The check also keeps the unsigned count from
// wrapping around at zero.
float Gaps(size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

void LayoutController::MarkDirty() {
    GetRect().MarkLayoutDirty();
}

// Takes the first source that has an answer, then applies the limits, with the minimum stronger
// than the maximum: a wish of 300 with a maximum of 200 and a minimum of 250 gives 250. A nested
// layout asks its own children in turn.
float LayoutController::PreferredLengthOf(UiRect& rect, int axis) {
    const auto wanted = [&] {
        if (HasWish(rect, axis)) return rect.parts.item->preferredSize[axis];
        if (rect.parts.layout) return rect.parts.layout->PreferredLength(axis);
        if (rect.parts.graphic) return rect.parts.graphic->PreferredSize(axis == 0 ? -1 : rect.Width())[axis];
        return rect.Size()[axis];
    };
    const float length = std::max(wanted(), MinLength(rect, axis));
    const float most = rect.parts.item ? rect.parts.item->maxSize[axis] : -1;
    return most >= 0 ? std::min(length, std::max(most, MinLength(rect, axis))) : length;
}

void LayoutItem::SetIgnoreLayout(bool ignore) {
    ignoreLayout = ignore;
    GetRect().MarkLayoutDirty();
}

void LayoutItem::SetPreferredSize(Vec2 size) {
    preferredSize = size;
    GetRect().MarkLayoutDirty();
}

void LayoutItem::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("ignoreLayout", ignoreLayout)("minSize", minSize)("preferredSize", preferredSize)("maxSize", maxSize);
    fields("flexible", flexible);
}

void LayoutItem::OnEnabled() {
    GetRect().parts.item = this;
    GetRect().MarkLayoutDirty();
}

void LayoutItem::OnDisabled() {
    // The pointer goes first, so that the layout run this asks for no longer sees the item's
    // wishes.
    GetRect().parts.item = nullptr;
    GetRect().MarkLayoutDirty();
}

void LayoutGroup::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("padding", padding)("align", align);
}

void LayoutGroup::OnEnabled() {
    GetRect().parts.layout = this;
    MarkDirty();
}

void LayoutGroup::OnDisabled() {
    GetRect().parts.layout = nullptr;
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (const SceneObject* child : Object()->ChildList()) {
        UiRect* rect = child->IsActiveSelf() ? UiRect::Find(*child) : nullptr;
        if (rect && !(rect->parts.item && rect->parts.item->ignoreLayout)) items.push_back(rect);
    }
    return items;
}

// With a width of 200, padding of 10 on both sides and content of 100, 80 is spare, and a fraction
// of 0.5 starts the content at 50. Content that is too long makes the spare room negative, so it
// sticks out according to the alignment.
float LayoutGroup::StartOffset(int axis, float contentLength) const {
    const float spare = GetRect().Size()[axis] - Padding(axis) - contentLength;
    return (axis == 0 ? padding.x : padding.w) + spare * AlignFraction(align, axis);
}

void LayoutGroup::Place(UiRect& item, int axis, float offset, float length) {
    const Vec2 topLeft(0, 1);
    Vec2 size = item.Size();
    size[axis] = length;
    Vec2 position = item.AnchoredPosition();
    position[axis] = axis == 0 ? offset + length * item.Pivot().x : -offset - length * (1 - item.Pivot().y);
    item.SetAnchors(topLeft, topLeft);
    item.SetSizeDelta(size);
    item.SetAnchoredPosition(position);
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("controlWidth", controlWidth)("controlHeight", controlHeight);
    fields("expandWidth", expandWidth)("expandHeight", expandHeight)("reverse", reverse);
}

void LinearLayout::SetSpacing(float value) {
    spacing = value;
    MarkDirty();
}

// An item's own flexibility comes before the layout's expansion, which counts as 1 and passes over
// children with a wish.
float LinearLayout::ShareOf(const UiRect& item, int axis) const {
    if (Flexibility(item, axis) > 0) return Flexibility(item, axis);
    return Expands(axis) && !HasWish(item, axis) ? 1.0f : 0.0f;
}

float LinearLayout::LengthOf(UiRect& item, int axis) const {
    if (Controls(axis) || HasWish(item, axis) || FitsItself(item, axis)) return PreferredLengthOf(item, axis);
    // The size that a stretched child has is this layout's own work, and no basis for the next run.
    return std::max(ShareOf(item, axis) > 0 ? 0 : item.Size()[axis], MinLength(item, axis));
}

// Adds up along the main axis and takes the longest across it: children of 50 and 80 with spacing
// 10 need 140 along or 80 across, plus padding.
float LinearLayout::PreferredLength(int axis) {
    const std::vector<UiRect*> items = Items();
    float length = axis == m_MainAxis ? Gaps(items.size(), spacing) : 0;
    for (UiRect* item : items) {
        length = axis == m_MainAxis ? length + LengthOf(*item, axis) : std::max(length, LengthOf(*item, axis));
    }
    return length + Padding(axis);
}

void LinearLayout::Arrange(int axis) {
    std::vector<UiRect*> items = Items();
    if (reverse) std::ranges::reverse(items);
    axis == m_MainAxis ? ArrangeAlong(items) : ArrangeAcross(items);
}

void LinearLayout::ArrangeAlong(const std::vector<UiRect*>& items) {
    const int axis = m_MainAxis;
    std::vector<float> lengths;
    for (UiRect* item : items) lengths.push_back(LengthOf(*item, axis));
    // Computed anew at each call, because the lengths change between the two uses.
    const auto total = [&] { return std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size(), spacing)); };
    const float spare = GetRect().Size()[axis] - Padding(axis) - total();

    // Spare room goes to the flexible children; a lack of it comes out of those whose length is up to the layout.
    std::vector<float> weights;
    // When room is lacking, each child gives way in proportion to what it has above its minimum.
    // Lengths of 100 and 60 with minimums of 20 weigh 80 and 40, so a lack of 30 leaves 80 and 50.
    for (size_t i = 0; i < items.size(); ++i) {
        const bool yields = Controls(axis) && !HasWish(*items[i], axis) && !FitsItself(*items[i], axis);
        weights.push_back(spare >= 0 ? ShareOf(*items[i], axis) : yields ? lengths[i] - MinLength(*items[i], axis) : 0);
    }
    const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without any weight the lengths stay as they are, which also avoids dividing by zero. A lack
    // greater than the children can yield stops at their minimums, and the rest sticks out.
    for (size_t i = 0; totalWeight > 0 && i < items.size(); ++i) {
        lengths[i] = std::max(lengths[i] + spare * weights[i] / totalWeight, MinLength(*items[i], axis));
    }

    float offset = StartOffset(axis, total());
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], axis, offset, lengths[i]);
        offset += lengths[i] + spacing;
    }
}

void LinearLayout::ArrangeAcross(const std::vector<UiRect*>& items) {
    const int axis = 1 - m_MainAxis;
    const float room = GetRect().Size()[axis] - Padding(axis);
    for (UiRect* item : items) {
        float length = ShareOf(*item, axis) > 0 ? room : LengthOf(*item, axis);
        // A controlled child is cut to the room there is, but its minimum still wins.
        if (Controls(axis)) length = std::max(std::min(length, room), MinLength(*item, axis));
        Place(*item, axis, StartOffset(axis, length), length);
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float kSlack = 0.01f;
    // One extra spacing makes up for the last column having none after it: cells of 100 with
    // spacing 10 in a room of 320 give 330 / 110, so 3 columns. The slack keeps a rounding error
    // from losing the last one.
    const float room = GetRect().Width() - Padding(0) + spacing.x + kSlack;
    return std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
}

float GridLayout::ContentLength(int axis, int itemCount) const {
    const int across = ColumnCount();
    // Rows are rounded up, so 7 items in 3 columns take 3 rows. Fewer items than columns count
    // only the columns they fill, and are aligned as that narrower block.
    const int cells = axis == 0 ? std::min(across, itemCount) : (itemCount + across - 1) / across;
    return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing[axis]);
}

float GridLayout::PreferredLength(int axis) {
    return ContentLength(axis, static_cast<int>(Items().size())) + Padding(axis);
}

void GridLayout::Arrange(int axis) {
    const std::vector<UiRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const int across = ColumnCount();
    const float start = StartOffset(axis, ContentLength(axis, count));
    for (int i = 0; i < count; ++i) {
        // In 3 columns, item 4 lands in column 1 of row 1, both counted from 0.
        const float cell = static_cast<float>(axis == 0 ? i % across : i / across);
        Place(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void FitToContent::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("width", width)("height", height);
}

void FitToContent::Arrange(int axis) {
    if (!Fits(axis)) return;
    Vec2 size = GetRect().Size();
    size[axis] = PreferredLength(axis);
    GetRect().SetSize(size);
}

void FitToContent::OnEnabled() {
    GetRect().parts.fitter = this;
    MarkDirty();
}

void FitToContent::OnDisabled() {
    GetRect().parts.fitter = nullptr;
}
