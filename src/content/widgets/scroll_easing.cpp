/*
 * Compares the vertical extents of an entry, the viewport and the content in world space, then
 * moves the scroll position part of the way towards showing the entry. An entry already within the
 * inset window causes no movement.
 */
#include "content/widgets/scroll_easing.h"

#include "engine/ui/ui.h"

namespace {

constexpr float kInset = 10;
constexpr float kStep = 0.4f;

struct Span {
    float bottom;
    float top;

    float Height() const { return top - bottom; }
};

Span VerticalSpan(const UiRect& rect, float inset) {
    const auto [lowest, highest] =
        std::ranges::minmax(rect.WorldCorners(), {}, [](const Vec3& corner) { return corner.y; });
    // The inset is in the rectangle's own units, so it is scaled to match the world corners.
    const float margin = inset * rect.Object()->WorldScale().y;
    return {lowest.y + margin, highest.y - margin};
}

bool IsOverContent(const UiRect& entry, const UiRect& content) {
    const Vec4 origin = entry.ScreenMatrix() * Vec4(0, 0, 0, 1);
    return origin.w != 0 && content.ContainsScreenPoint(Vec2(origin) / origin.w);
}

}  // namespace

void EaseIntoView(Ref<ScrollView> view, Ref<UiRect> entry) {
    if (!view || !entry || !IsOverContent(*entry, *view->content)) return;
    const Span window = VerticalSpan(view->viewport ? *view->viewport : view->GetRect(), kInset);
    const Span content = VerticalSpan(*view->content, kInset);

    // How far down the content a height lies, from 0 at its top to 1 at its bottom.
    const auto down = [&](float y) { return std::clamp((content.top - y) / content.Height(), 0.f, 1.f); };
    const Span target = VerticalSpan(*entry, 0);
    float offset = 0;
    if (target.bottom < window.bottom) offset = down(window.bottom) - down(target.bottom);
    // Checked last, so the top wins when an entry sticks out at both ends.
    if (target.top > window.top) offset = down(window.top) - down(target.top);
    const float current = view->VerticalNormalizedPosition();
    // Position 1 is the top. If the window is a fifth of the content and the entry ends 0.1 too
    // low, the offset is -0.1 / 0.8 = -0.125, and this call applies 0.4 of it, -0.05.
    const float wanted = current + offset / (1 - window.Height() / content.Height());
    view->SetVerticalNormalizedPosition(current + (wanted - current) * kStep);
}
