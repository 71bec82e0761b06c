#pragma once

#include <functional>
#include <vector>

#include "engine/ui/pointer.h"

struct Touch;

/// Calls every enabled `PointerHandler` of an object. An empty reference is ignored.
void SendToHandlers(Ref<SceneObject> object, const std::function<void(PointerHandler&)>& send);

/// Turns touches and the mouse into the events of `PointerHandler`. Reached through `Service<PointerRouter>()`.
class PointerRouter {
public:
    void Update();

private:
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> dragged;
        bool beganInWorld = false;
        bool mayClick = true;
    };

    void UpdateHover();
    void SetHovered(Ref<SceneObject> hovered, Vec2 position);
    void Scroll();
    void Press(const Touch& touch);
    void Move(Gesture& gesture, Vec2 position);
    void Release(Gesture gesture, bool cancelled);

    std::vector<Gesture> m_Gestures;
    /// From the hovered object up to its root.
    std::vector<Ref<SceneObject>> m_Hovered;
    Vec2 m_HoverPosition{-1};
    double m_HoverTestedAt = 0;
};
