#pragma once

#include <array>

#include "core/framework/singleton.h"

struct Touch;

/// Turns touches and the back key into events, which can be listened to before the manager exists.
class KM_InputManager final : public MyTools_GenericSingleton<KM_InputManager> {
public:
    /// The argument tells whether the finger is over the interface.
    static Event<bool>& TouchStarted();
    /// Raised in every frame in which a single finger moves.
    static Event<bool>& TouchLongStarted();
    static Event<>& TouchFinished();
    static Event<>& TwinTouchStarted();
    /// How far each finger is from where it came down.
    static Event<Vec2, Vec2>& TwinTouchUpdated();
    static Event<>& TwinTouchFinished();
    static Event<>& SwipeForward();
    static Event<>& SwipeBackward();
    static Event<>& SwipeUp();
    static Event<>& SwipeDown();
    static Event<>& EscapeButtonPressed();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    /// False when a move ends the frame's input, the back key included.
    bool ReadTouches();
    void OnTouchBegan(const Touch& touch, int index);
    /// False when the move was too slight to look at further fingers.
    bool OnTouchMoved(const Touch& touch);
    void OnTouchEnded();

    float _minSwipeMagnitude = 0;
    float _minSwipeSpeed = 0;
    bool _isTwinTouch = false;
    std::array<Vec2, 2> _touchPositions{};
};
