/*
 * Each update refreshes the hover, sends the wheel and then walks the touches, each of which may
 * begin, move and end a gesture in one pass. A press looks up the object under it and searches
 * upwards for the takers of press and drag, which the gesture keeps, so later events reach them
 * wherever the pointer goes. Everything is delivered through `SendToHandlers`, which passes over
 * components that are not live.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/focus.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

REGISTER_TYPE(PointerListener);

namespace {

/// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;
/// Things move under a resting mouse too, but need not be looked for in every frame.
constexpr double kHoverRetestSeconds = 0.1;

// Components that are not live do not count, so a disabled handler lets events pass on to its
// parents.
template <class Test>
bool HasHandler(const SceneObject& object, Test test) {
    return std::ranges::any_of(object.Components(), [&](const std::unique_ptr<Component>& component) {
        const auto* handler = component->IsLive() ? dynamic_cast<const PointerHandler*>(component.get()) : nullptr;
        return handler && test(*handler);
    });
}

// The object itself is tried first. The result is empty when nothing up to the root takes the
// event.
Ref<SceneObject> NearestTaker(Ref<SceneObject> object, PointerInterest interest) {
    const auto takes = [&](const PointerHandler& handler) { return (handler.Interests() & interest) != 0; };
    while (object && !HasHandler(*object, takes)) object = object->Parent();
    return object;
}

// A button in a list takes drags but does not keep them, so the list gets the drag. A view that
// has nothing to scroll reports no interests and leaves it with the button.
Ref<SceneObject> DragTaker(Ref<SceneObject> hit) {
    const Ref<SceneObject> nearest = NearestTaker(hit, TakesDrag);
    const auto keeps = [](const PointerHandler& handler) { return handler.KeepsDrag(); };
    if (!nearest || HasHandler(*nearest, keeps)) return nearest;
    const Ref<ScrollView> view = nearest->GetComponentInParent<ScrollView>();
    return view && view->IsLive() && view->Interests() != 0 ? view->Object() : nearest;
}

void Send(Ref<SceneObject> object, void (PointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    SendToHandlers(object, [&](PointerHandler& handler) { (handler.*method)(event); });
}

}  // namespace

// With listeners only for enter, exit or selection this is 0, so presses and drags go on to the
// parents.
unsigned PointerListener::Interests() const {
    const bool presses = onDown.HasListeners() || onUp.HasListeners() || onClick.HasListeners();
    const bool drags = onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
    return (presses ? TakesPress : 0u) | (drags ? TakesDrag : 0u);
}

void SendToHandlers(Ref<SceneObject> object, const std::function<void(PointerHandler&)>& send) {
    // A handler can change the component list, so the object and the size are checked anew at each
    // step; iterators would not survive such a change.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = component->IsLive() ? dynamic_cast<PointerHandler*>(component) : nullptr;
        if (handler) Guarded(component, [&] { send(*handler); });
    }
}

void PointerRouter::Update() {
    UpdateHover();
    if (Input::Wheel().y != 0) Scroll();
    for (const Touch& touch : Input::Touches()) {
        // `Press` adds the gesture that the search below then finds. A touch whose beginning was
        // not seen has none and is skipped.
        if (touch.phase == TouchPhase::Began) Press(touch);
        const auto gesture = std::ranges::find(m_Gestures, touch.fingerId, [](auto& g) { return g.event.pointerId; });
        if (gesture == m_Gestures.end()) continue;
        Move(*gesture, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            // `Move` has already stored the last position, which `Release` uses for its hit test.
            Release(*gesture, touch.phase == TouchPhase::Cancelled);
            m_Gestures.erase(gesture);
        }
    }
}

void PointerRouter::UpdateHover() {
    const Vec2 position = Input::PointerPosition();
    // With no hovering pointer and no touch, the whole old chain gets its exit.
    if (!Input::PointerHovers() && Input::Touches().empty()) return SetHovered(nullptr, position);
    // A resting pointer is tested again after 0.1 s, about every sixth frame at 60 frames a
    // second. Movement or a press of the left button tests at once.
    const bool resting = position == m_HoverPosition && !Input::Pressed(Key::MouseLeft);
    if (resting && Time::RealNow() - m_HoverTestedAt < kHoverRetestSeconds) return;
    m_HoverPosition = position;
    m_HoverTestedAt = Time::RealNow();
    SetHovered(Ui::TopObjectAt(position), position);
}

void PointerRouter::SetHovered(Ref<SceneObject> hovered, Vec2 position) {
    PointerEvent event = m_Gestures.empty() ? PointerEvent() : m_Gestures.front().event;
    event.position = position;
    event.hovered = hovered;
    std::vector<Ref<SceneObject>> chain;
    for (; hovered; hovered = hovered->Parent()) chain.push_back(hovered);
    // The new chain is stored before any handler runs, and the loops walk local copies. Going from
    // one child to its sibling sends an exit and an enter to those two, while their common parents
    // hear nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_Hovered, chain);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(chain, object) == 0) Send(object, &PointerHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::ranges::count(before, object) == 0) Send(object, &PointerHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Scroll() {
    PointerEvent event;
    event.position = Input::PointerPosition();
    event.scroll = Input::Wheel().y;
    event.hovered = Ui::TopObjectAt(event.position);
    Send(NearestTaker(event.hovered, TakesScroll), &PointerHandler::OnScroll, event);
}

void PointerRouter::Press(const Touch& touch) {
    Gesture gesture;
    PointerEvent& event = gesture.event;
    event.pointerId = touch.fingerId;
    event.position = event.pressPosition = touch.position;
    event.hovered = Ui::TopObjectAt(touch.position);
    // Press and drag may go to different objects, as with a button inside a scroll view. Either
    // may be empty.
    event.pressed = NearestTaker(event.hovered, TakesPress);
    gesture.dragged = DragTaker(event.hovered);
    gesture.beganInWorld = !Ui::IsOverInterface(touch.position);
    m_Gestures.push_back(gesture);

    // Touching coasting content halts it, even if a button inside takes the press. Outer views
    // stop too.
    for (Ref<SceneObject> above = event.hovered; above; above = above->Parent()) {
        const UiRect* rect = UiRect::Find(*above);
        if (rect && rect->parts.scrollView) rect->parts.scrollView->StopMovement();
    }
    Service<Focus>().OnPress(event.hovered);
    Send(event.pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    // `exchange` stores the new position and yields the old one: from (100, 200) to (103, 198) the
    // delta is (3, -2).
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    event.hovered = m_Hovered.empty() ? nullptr : m_Hovered.front();
    if (!event.dragging) {
        // On a screen 1080 pixels high the limit is 12.96 pixels, measured from the press rather
        // than from the last step, so slow creeping adds up.
        if (glm::distance(position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
        // The world pans along under a finger, which then lifts over the very thing it pressed.
        if (gesture.beganInWorld) gesture.mayClick = false;
        // Without a drag taker the gesture stays a press, and one that began on the interface can
        // still click.
        if (!gesture.dragged) return;
        event.dragging = true;
        Send(gesture.dragged, &PointerHandler::OnBeginDrag, event);
        // When another object takes the drag, the pressed one is let go and forgotten, so it gets
        // neither a second release nor a click. If both are the same object, the press stays.
        if (event.pressed != gesture.dragged) {
            Send(event.pressed, &PointerHandler::OnPointerUp, event);
            event.pressed = nullptr;
        }
    }
    Send(gesture.dragged, &PointerHandler::OnDrag, event);
}

void PointerRouter::Release(Gesture gesture, bool cancelled) {
    PointerEvent& event = gesture.event;
    event.hovered = Ui::TopObjectAt(event.position);
    // Decided before the release is sent, as a handler may change what lies under the pointer. Two
    // empty references also match, but `Send` ignores them.
    const bool clicks = gesture.mayClick && !cancelled && NearestTaker(event.hovered, TakesPress) == event.pressed;
    Send(event.pressed, &PointerHandler::OnPointerUp, event);
    if (clicks) Send(event.pressed, &PointerHandler::OnPointerClick, event);
    if (event.dragging) Send(gesture.dragged, &PointerHandler::OnEndDrag, event);
}
