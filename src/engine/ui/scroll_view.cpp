/*
 * A scroll view moves its content's anchored position, and drag, wheel, bars, coasting and code
 * all do so through `MoveContent`, which limits the move to the range measured by `CurrentRange`.
 * Late in each frame the view coasts and, if the range differs from the last published one,
 * updates its bars and tells its listeners. Bars steer the view through `FollowBar`, which stays
 * silent while the view itself is setting them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/interface.h"

REGISTER_TYPE(ScrollBar);
REGISTER_TYPE(ScrollView);

namespace {

constexpr float kSmallestHandle = 0.08f;
/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKept = 0.05f;
// Coasting only ever shrinks the speed by a factor, so it needs a limit below which it stops.
constexpr float kRestingSpeed = 4;
constexpr float kEpsilon = 0.01f;

}  // namespace

void ScrollBar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", m_Value)("handle", handle)("vertical", vertical);
}

void ScrollBar::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

// The comparison is made after clamping, so setting 1.5 on a bar that is already at 1 notifies
// nobody.
void ScrollBar::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void ScrollBar::SetValueWithoutNotify(float value) {
    m_Value = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void ScrollBar::SetSize(float size) {
    m_Size = std::clamp(size, kSmallestHandle, 1.0f);
    ShowValue();
}

void ScrollBar::ShowValue() {
    // The handle travels over what its own size leaves free: size 0.2 and value 0.5 put it from
    // 0.4 to 0.6.
    const float start = m_Value * (1 - m_Size);
    if (handle) handle->SetAnchorsOnAxis(vertical ? 1 : 0, start, start + m_Size);
}

float ScrollBar::TrackFraction(Vec2 screenPoint) const {
    const UiRect& track = handle ? UiRect::Of(*handle->Object()->Parent()) : GetRect();
    return track.FractionAt(screenPoint)[vertical ? 1 : 0];
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The grip is where on the handle the press landed, so that the handle does not jump. With the
    // handle from 0.4 to 0.6, a press at 0.45 gives 0.05. A press at 0.9 misses it, so the handle
    // is centred there with a grip of 0.1 and the value becomes 1.
    m_Grip = TrackFraction(event.position) - m_Value * (1 - m_Size);
    if (m_Grip < 0 || m_Grip > m_Size) m_Grip = m_Size / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division would be by zero.
    if (AcceptsInput() && m_Size < 1) SetValue((TrackFraction(event.position) - m_Grip) / (1 - m_Size));
}

void ScrollView::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("content", content)("viewport", viewport)("verticalBar", verticalBar)("horizontalBar", horizontalBar);
    fields("horizontal", horizontal)("vertical", vertical)("inertia", inertia)("clamped", clamped);
    fields("wheelStep", wheelStep);
}

void ScrollView::OnCreated() {
    if (horizontalBar) horizontalBar->onValueChanged.Add(this, [this](float value) { FollowBar(0, value); });
    if (verticalBar) verticalBar->onValueChanged.Add(this, [this](float value) { FollowBar(1, value); });
}

void ScrollView::OnDisabled() {
    GetRect().parts.scrollView = nullptr;
    // A disabled component no longer gets `OnEndDrag`, so the drag has to end here.
    m_Dragging = false;
    StopMovement();
}

UiRect& ScrollView::View() const {
    return viewport ? *viewport : GetRect();
}

Rect ScrollView::BoundsInView(const UiRect& rect) const {
    const Mat4 toView = rect.MatrixTo(*View().Object());
    const Rect own = rect.LocalRect();
    // Local coordinates start at the pivot; adding size times pivot moves the origin to the bottom
    // left corner.
    const Vec2 corner = Vec2(toView * Vec4(own.x, own.y, 0, 1)) + View().Size() * View().Pivot();
    // The 0 in w leaves out the translation, since this is an extent and not a point.
    const Vec2 size(toView * Vec4(own.width, own.height, 0, 0));
    return {corner.x, corner.y, size.x, size.y};
}

ScrollView::Range ScrollView::CurrentRange() const {
    if (!content) return {};
    const Rect bounds = BoundsInView(*content);
    const Vec2 excess = bounds.Size() - View().Size();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(-excess, 0.0f) * content->Pivot();
    // Content 1000 high in a view of 400 hides 600. With the tops aligned its lower edge is at
    // -600, so `scrolled` is 600, which normalizes to 1.
    return {glm::max(excess, 0.0f), spare - bounds.Min()};
}

Vec2 ScrollView::Range::Normalized() const {
    // An axis with nothing hidden reports its starting end: left for x, top for y.
    return {hidden.x > kEpsilon ? scrolled.x / hidden.x : 0, hidden.y > kEpsilon ? scrolled.y / hidden.y : 1};
}

bool ScrollView::CanScroll(int axis) const {
    return Moves(axis) && (!clamped || CurrentRange().hidden[axis] > kEpsilon);
}

unsigned ScrollView::Interests() const {
    return CanScroll(0) || CanScroll(1) ? TakesDrag | TakesScroll : 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollAxisTo(0, position.x);
    ScrollAxisTo(1, position.y);
}

void ScrollView::ScrollAxisTo(int axis, float position) {
    // Pending layout changes would make the measured range stale.
    Ui::UpdateLayouts();
    const Range range = CurrentRange();
    Vec2 offset(0);
    // With 600 hidden and 600 scrolled, position 0.5 gives an offset of 300, which moves the
    // content up.
    offset[axis] = range.scrolled[axis] - position * range.hidden[axis];
    velocity[axis] = 0;
    MoveContent(offset);
}

void ScrollView::FollowBar(int axis, float value) {
    if (!m_Publishing) ScrollAxisTo(axis, value);
}

void ScrollView::ScrollIntoView(const UiRect& target) {
    Ui::UpdateLayouts();
    const Rect bounds = BoundsInView(target);
    StopMovement();
    // Each term is zero where the target already fits. One that reaches from 380 to 430 in a view
    // 400 high moves down by 30.
    MoveContent(glm::max(-bounds.Min(), 0.0f) - glm::max(bounds.Max() - View().Size(), 0.0f));
}

void ScrollView::MoveContent(Vec2 offset) {
    if (!content) return;
    const Range range = CurrentRange();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        // Moving content right or up leaves less of it to the left or below, hence the minus.
        const float wanted = range.scrolled[axis] - offset[axis];
        const float reached = clamped ? std::clamp(wanted, 0.0f, range.hidden[axis]) : wanted;
        // Reaching an end stops the speed on that axis alone.
        if (reached != wanted) velocity[axis] = 0;
        if (std::abs(range.scrolled[axis] - reached) > kEpsilon) position[axis] += range.scrolled[axis] - reached;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_Dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Converting both points gives the movement in the view's own units instead of screen pixels.
    const Vec2 offset = View().ScreenToLocal(event.position) - View().ScreenToLocal(event.position - event.delta);
    m_DraggedThisFrame += offset;
    MoveContent(offset);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    StopMovement();
    // A positive notch moves the content down, towards its top. Where the vertical axis cannot
    // scroll, the wheel moves it sideways.
    MoveContent((CanScroll(1) ? Vec2(0, -1) : Vec2(1, 0)) * event.scroll * wheelStep);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Ui::UpdateLayouts();
    Coast();
    const Range range = CurrentRange();
    // The first published range starts with -1 hidden, which no measured range has, so the first
    // pass with content always publishes.
    if (range == m_Published) return;
    // A zero move still clamps, which brings content back into range after it or the view was
    // resized.
    MoveContent(Vec2(0));
    Publish();
}

void ScrollView::Coast() {
    const float seconds = Time::RealDelta();
    // Emptied even when the function returns early, so that old drags do not pile up.
    const Vec2 dragged = std::exchange(m_DraggedThisFrame, Vec2(0));
    if (!inertia || seconds <= 0) return;
    if (m_Dragging) {
        constexpr float kResponsiveness = 15;
        // Blending smooths uneven drags: at 60 frames a second each frame contributes a quarter. A
        // finger that rests before lifting lets the speed fade.
        velocity = glm::mix(velocity, dragged / seconds, std::min(1.0f, seconds * kResponsiveness));
    } else if (velocity != Vec2(0)) {
        // The power makes the decay independent of the frame rate: a speed of 1000 is about 50
        // after one second.
        velocity = glm::length(velocity) < kRestingSpeed ? Vec2(0) : velocity * std::pow(kSpeedKept, seconds);
        MoveContent(velocity * seconds);
    }
}

void ScrollView::Publish() {
    m_Published = CurrentRange();
    const Vec2 position = m_Published.Normalized();
    // `SetValue` below notifies `FollowBar`, which would otherwise scroll the view again and stop
    // its coasting.
    m_Publishing = true;
    for (const int axis : {0, 1}) {
        const Ref<ScrollBar> bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar) continue;
        const float shown = View().Size()[axis];
        bar->Object()->SetActive(m_Published.hidden[axis] > kEpsilon);
        // A view of 400 with 600 hidden gives a handle of 0.4. The lower limit of 1 avoids
        // dividing by zero.
        bar->SetSize(shown / std::max(1.0f, shown + m_Published.hidden[axis]));
        bar->SetValue(position[axis]);
    }
    m_Publishing = false;
    onValueChanged.Invoke(position);
}
