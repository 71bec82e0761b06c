/*
 * Polls the engine's touches once a frame and turns them into the manager's static events. OnFrame
 * runs ReadTouches, which passes began, moved and ended touches to their handlers, and then tests
 * the escape key unless a move ended the reading. Start positions and the twin flag carry over
 * between frames: a began touch sets them, twin moves are measured against the positions, and an
 * ended touch clears the flag.
 */
#include "core/shell/input_manager.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace {

// Shorter moves are dropped before they can raise an event.
constexpr float LEAST_MOVE_PIXELS = 1;

struct Notifications {
    Event<bool> touchStarted, touchLongStarted;
    Event<Vec2, Vec2> twinTouchUpdated;
    Event<> touchFinished, twinTouchStarted, twinTouchFinished;
    Event<> swipeForward, swipeBackward, swipeUp, swipeDown;
    Event<> escapeButtonPressed;
};

// The longer axis decides and a tie goes to the vertical one: (-6, 5) is a backward swipe, (5, 5)
// an upward one.
Event<>& SwipeTowards(Vec2 move) {
    if (std::abs(move.x) > std::abs(move.y))
        return move.x > 0 ? KM_InputManager::SwipeForward() : KM_InputManager::SwipeBackward();
    return move.y > 0 ? KM_InputManager::SwipeUp() : KM_InputManager::SwipeDown();
}

}  // namespace

REGISTER_TYPE(KM_InputManager);

Event<bool>& KM_InputManager::TouchStarted() {
    return Service<Notifications>().touchStarted;
}
Event<bool>& KM_InputManager::TouchLongStarted() {
    return Service<Notifications>().touchLongStarted;
}
Event<>& KM_InputManager::TouchFinished() {
    return Service<Notifications>().touchFinished;
}
Event<>& KM_InputManager::TwinTouchStarted() {
    return Service<Notifications>().twinTouchStarted;
}
Event<Vec2, Vec2>& KM_InputManager::TwinTouchUpdated() {
    return Service<Notifications>().twinTouchUpdated;
}
Event<>& KM_InputManager::TwinTouchFinished() {
    return Service<Notifications>().twinTouchFinished;
}
Event<>& KM_InputManager::SwipeForward() {
    return Service<Notifications>().swipeForward;
}
Event<>& KM_InputManager::SwipeBackward() {
    return Service<Notifications>().swipeBackward;
}
Event<>& KM_InputManager::SwipeUp() {
    return Service<Notifications>().swipeUp;
}
Event<>& KM_InputManager::SwipeDown() {
    return Service<Notifications>().swipeDown;
}
Event<>& KM_InputManager::EscapeButtonPressed() {
    return Service<Notifications>().escapeButtonPressed;
}

void KM_InputManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("_minSwipeMagnitude", _minSwipeMagnitude);
    fields("_minSwipeSpeed", _minSwipeSpeed);
}

void KM_InputManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    Input::SetMultiTouch(false);
}

void KM_InputManager::OnFrame() {
    if (!ReadTouches()) return;
    if (Input::Pressed(Key::Escape)) EscapeButtonPressed().Invoke();
}

bool KM_InputManager::ReadTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    // The start positions bound the loop, so a third finger is ignored.
    for (int index = 0; index < std::min(Count(touches), Count(_touchPositions)); ++index) {
        const Touch& touch = touches[index];
        if (touch.phase == TouchPhase::Began) OnTouchBegan(touch, index);
        if (touch.phase == TouchPhase::Ended) OnTouchEnded();
        if (touch.phase == TouchPhase::Moved && !OnTouchMoved(touch)) return false;
    }
    return true;
}

void KM_InputManager::OnTouchBegan(const Touch& touch, int index) {
    _touchPositions[index] = touch.position;
    const TouchPhase first = Input::Touches().front().phase;
    // A later finger pairs up only while the first is still down; when the first ends or is
    // cancelled in this same frame, the newcomer counts as a fresh single touch.
    if (index != 0 && first != TouchPhase::Ended && first != TouchPhase::Cancelled) {
        _isTwinTouch = true;
        TwinTouchStarted().Invoke();
    } else {
        TouchStarted().Invoke(Ui::IsOverInterface(touch.position));
    }
}

bool KM_InputManager::OnTouchMoved(const Touch& touch) {
    const float distance = glm::length(touch.deltaPosition);
    if (distance < LEAST_MOVE_PIXELS) return false;

    const std::vector<Touch>& touches = Input::Touches();
    // A cancelled second finger never ends the pair, so the one left moves on its own rather than read a finger gone.
    if (_isTwinTouch && touches.size() > 1) {
        TwinTouchUpdated().Invoke(touches[0].position - _touchPositions[0], touches[1].position - _touchPositions[1]);
        return true;
    }

    TouchLongStarted().Invoke(Ui::IsOverInterface(touch.position));
    // Both thresholds must be met: with a magnitude of 50 and a speed of 1000, 60 pixels in 0.1 s
    // make 600 a second and no swipe, while in 0.05 s they make 1200 and a swipe.
    if (distance < _minSwipeMagnitude || distance / touch.deltaTime < _minSwipeSpeed) return false;
    SwipeTowards(touch.deltaPosition).Invoke();
    return true;
}

// The first finger to lift ends the pair and clears the flag, so the second one to lift raises
// TouchFinished.
void KM_InputManager::OnTouchEnded() {
    (std::exchange(_isTwinTouch, false) ? TwinTouchFinished() : TouchFinished()).Invoke();
}
