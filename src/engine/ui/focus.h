#pragma once

#include <vector>

#include "engine/ui/selectable.h"

class TextField;

/// The one selected object, and what keys and the pad do with it. Reached through `Service<Focus>()`.
class Focus {
public:
    /// The enabled ones.
    std::vector<Selectable*> controls;

    Ref<SceneObject> Selected() const { return m_Selected; }
    void Select(Ref<SceneObject> object);
    Ref<TextField> EditedField() const;
    /// The selection is marked only while the player steers by keys or pad.
    bool IsShownOn(const SceneObject& object) const { return m_Steering && m_Selected == &object; }

    /// A press anywhere but on the selected control drops the selection.
    void OnPress(Ref<SceneObject> hit);
    void Update();

private:
    Vec2 ReadStep();
    void Step(Vec2 direction);
    void SteerTo(Ref<Selectable> control);
    Ref<Selectable> Current() const;
    Ref<Selectable> Nearest(const Selectable& from, Vec2 direction) const;
    Ref<Selectable> NextInOrder() const;

    Ref<SceneObject> m_Selected;
    bool m_Steering = false;
    double m_StickRestsUntil = 0;
};
