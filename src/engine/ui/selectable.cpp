/*
 * Controls register with the focus while enabled and keep the hover and press flags from which
 * their state follows. Buttons and toggles act in `OnSubmit`. A toggle belongs to its group's list
 * only while enabled, and switching it on makes the group switch off the others, which runs `Set`
 * again on each of them.
 */
#include "engine/ui/selectable.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/focus.h"
#include "engine/ui/ui_system.h"

REGISTER_TYPE(Selectable);
REGISTER_TYPE(Button);
REGISTER_TYPE(Toggle);
REGISTER_TYPE(ToggleGroup);

void Selectable::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("interactable", interactable)("navigation", navigation.mode)("clickSound", clickSound);
    fields("up", navigation.up)("down", navigation.down)("left", navigation.left)("right", navigation.right);
    fields("image", image)("hoverSprite", hoverSprite)("pressedSprite", pressedSprite);
    fields("disabledSprite", disabledSprite)("focusSprite", focusSprite);
    fields("pressedColor", pressedColor)("disabledColor", disabledColor);
    fields("hoverScale", hoverScale)("pressedScale", pressedScale);
}

void Selectable::OnEnabled() {
    GetRect().parts.selectable = this;
    Service<Focus>().controls.push_back(this);
}

void Selectable::OnDisabled() {
    GetRect().parts.selectable = nullptr;
    std::erase(Service<Focus>().controls, this);
    // Exit and release do not reach a disabled component, so the flags would otherwise still be
    // set when it is enabled again.
    m_Pressed = m_Hovered = false;
}

bool Selectable::AcceptsInput() const {
    return interactable && IsLive() && GroupEffect::On(Object().Get()).interactable;
}

void Selectable::Select() {
    Ui::SetSelected(Object());
}

bool Selectable::IsSelected() const {
    return Ui::Selected() == Object();
}

// The order ranks the states: a press outweighs hovering. Only the control's own `interactable`
// leads to `Disabled`; a group that blocks input merely suppresses `Hovered`.
Selectable::State Selectable::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (m_Pressed) return State::Pressed;
    return m_Hovered && AcceptsInput() ? State::Hovered : State::Normal;
}

Ref<Image> Selectable::TargetImage() const {
    return image ? image : GetComponent<Image>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    m_Pressed = true;
    Select();
}

void Selectable::PlayClickSound() const {
    const Ref<AudioSource> source = Service<UiSystem>().soundSource;
    if (source) source->PlayOneShot(clickSound);
}

void Button::OnSubmit() {
    if (!AcceptsInput()) return;
    PlayClickSound();
    onClick.Invoke();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", m_IsOn)("onMark", onMark)("offMark", offMark)("group", m_Group);
}

void Toggle::OnEnabled() {
    // The base registers the control first; `OnDisabled` undoes the steps in reverse.
    Selectable::OnEnabled();
    ShowValue();
    JoinGroup();
}

void Toggle::OnDisabled() {
    LeaveGroup();
    Selectable::OnDisabled();
}

void Toggle::OnSubmit() {
    if (!AcceptsInput()) return;
    PlayClickSound();
    SetIsOn(!m_IsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Has to come before the assignment, while `m_Group` still names the old group. A toggle that
    // is not live joins later, in `OnEnabled`.
    LeaveGroup();
    m_Group = group;
    if (IsLive()) JoinGroup();
}

void Toggle::JoinGroup() {
    if (!m_Group) return;
    m_Group->m_Toggles.emplace_back(this);
    // A toggle that arrives switched on wins over those already in the group.
    if (m_IsOn) m_Group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (m_Group) std::erase(m_Group->m_Toggles, Ref<Toggle>(this));
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    // Set before the group is consulted, so that this toggle counts with its new state. Switching
    // off the last one is then undone without a notification, while a newly switched-on toggle
    // lets the previous one go off.
    m_IsOn = on;
    if (m_Group && IsLive()) {
        if (!on && !m_Group->allowSwitchOff && !m_Group->AnyTogglesOn()) {
            m_IsOn = true;
            return;
        }
        if (on) m_Group->SwitchOffAllBut(this, notify);
    }
    ShowValue();
    // The others have been switched off by now, so their listeners hear of the change before this
    // toggle's do.
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowValue() {
    if (onMark) onMark->SetActive(m_IsOn);
    if (offMark) offMark->SetActive(!m_IsOn);
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

// The first one in joining order, or empty when none is on.
Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(m_Toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return found == m_Toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this loan the last toggle that is on would refuse to go off.
    const bool allowed = std::exchange(allowSwitchOff, true);
    SwitchOffAllBut(nullptr, true);
    allowSwitchOff = allowed;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, because listeners may make toggles join or leave the group meanwhile.
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        if (!toggle || toggle == kept) continue;
        notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}
