#pragma once

#include <functional>

#include "engine/engine.h"

/// One finger or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    float scroll = 0;  ///< Wheel notches, positive away from the player.
    bool dragging = false;
    Ref<SceneObject> hovered;  ///< The topmost thing under the pointer.
    Ref<SceneObject> pressed;  ///< The object that took the press.
};

/// The kinds of event a handler takes. An event goes to the nearest object, from the one hit upwards, that takes it.
enum PointerInterest : unsigned { TakesPress = 1, TakesDrag = 2, TakesScroll = 4 };

/// Mix into a component to hear the pointer and the selection. Drags and the release go to the pressed object wherever
/// the pointer is by then. Enter and exit reach every handler from the object hit up to its root.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// A handler that only hovers returns 0, so that presses and drags pass on to its parents. Drags that a handler
    /// takes still yield to a scroll view around it, unless `KeepsDrag` says otherwise.
    virtual unsigned Interests() const { return TakesPress | TakesDrag; }
    virtual bool KeepsDrag() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Enter, or the pad's confirm button, while the object is selected.
    virtual void OnSubmit() {}
};

/// Offers the pointer's events of one object as listener lists. It takes only the kinds that have a listener.
class PointerListener final : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
    Event<> onSelect, onDeselect;

    unsigned Interests() const override;
    bool KeepsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }
    void OnSelect() override { onSelect.Invoke(); }
    void OnDeselect() override { onDeselect.Invoke(); }
};
