#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

class AudioClip;
class Selectable;

enum class NavigationMode { Automatic, Explicit, None };

/// Where the arrow keys and the pad lead from a control. `Automatic` finds the nearest uncovered control.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up, down, left, right;

    static Navigation Explicit(Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left, Ref<Selectable> right) {
        return {NavigationMode::Explicit, up, down, left, right};
    }
};

/// A control that can be pressed and selected. Its looks apply to the object and all below it as they are drawn, so
/// they never disturb colours or scales that code or tweens set.
class Selectable : public UiComponent, public PointerHandler {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    bool interactable = true;
    Navigation navigation;
    /// The image whose sprite the states replace; the object's own when unset.
    Ref<Image> image;
    Sprite* hoverSprite = nullptr;
    Sprite* pressedSprite = nullptr;
    Sprite* disabledSprite = nullptr;
    /// Drawn around the control while keys or a pad have it selected; a plain frame when unset.
    Sprite* focusSprite = nullptr;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.62f, 0.6f, 0.66f, 1};
    float hoverScale = 1;
    float pressedScale = 1;
    AudioClip* clickSound = nullptr;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Enabled, interactable, and not locked by a group above.
    bool AcceptsInput() const;
    void Select();
    bool IsSelected() const;
    bool IsPressed() const { return m_Pressed; }
    State CurrentState() const;
    Ref<Image> TargetImage() const;
    /// A step of the arrow keys or the pad. Returns whether the control used it itself.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    unsigned Interests() const override { return TakesPress; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_Pressed = false; }
    void OnPointerEnter(const PointerEvent&) override { m_Hovered = true; }
    void OnPointerExit(const PointerEvent&) override { m_Hovered = false; }

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void PlayClickSound() const;

private:
    bool m_Pressed = false;
    bool m_Hovered = false;
};

class Button : public Selectable {
public:
    /// Code may call this directly, even on a hidden button.
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Active only while the toggle is on, and only while it is off.
    Ref<SceneObject> onMark, offMark;

    bool IsOn() const { return m_IsOn; }
    /// An unchanged value notifies nobody. In a group, the toggle that goes off notifies before the one that goes on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(bool on, bool notify);
    void JoinGroup();
    void LeaveGroup();
    void ShowValue();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on. Hidden toggles are out of the group and keep their state.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
    void SetAllTogglesOff();
    void Describe(Fields& fields) override;

private:
    friend class Toggle;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> m_Toggles;
};
