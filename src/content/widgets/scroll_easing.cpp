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
    const float margin = inset * rect.Object()->WorldScale().y;
    return {lowest.y + margin, highest.y - margin};
}

}  // namespace

void EaseIntoView(Ref<ScrollView> view, Ref<UiRect> entry) {
    if (!view || !entry || !entry->Object()->IsInside(*view->content->Object())) return;
    const Span window = VerticalSpan(view->viewport ? *view->viewport : view->GetRect(), kInset);
    const Span content = VerticalSpan(*view->content, kInset);
    const float hidden = content.Height() - window.Height();
    if (hidden <= 0) return;

    const Span target = VerticalSpan(*entry, 0);
    float distance = std::min(0.f, std::max(target.bottom, content.bottom) - window.bottom);
    if (target.top > window.top) distance = std::min(target.top, content.top) - window.top;
    view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition() + distance / hidden * kStep);
}
