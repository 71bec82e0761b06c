#pragma once

#include "engine/engine.h"

class KM_SO_Ability;
class KM_Unit;

/// One ability on one unit.
class KM_AbilityController {
public:
    KM_AbilityController(KM_SO_Ability* data, Ref<SceneObject> abilityUserTransform);
    KM_SO_Ability* Data() const { return m_Data; }
    bool IsAbilityInvoked() const { return m_IsAbilityInvoked; }
    void SetIsAbilityInvoked(bool value) { m_IsAbilityInvoked = value; }
    float LastTimeSinceAbilityInvoked() const { return m_LastTimeSinceAbilityInvoked; }
    void SetLastTimeSinceAbilityInvoked(float value) { m_LastTimeSinceAbilityInvoked = value; }

    /// Starts, continues or ends the effects, as the requirements say.
    void UpdateDefault(KM_Unit& user);
    /// Does nothing unless the ability is running.
    void EndAbility(KM_Unit& user);
    /// To be called before the controller is dropped: pooled units would otherwise collect visual effects.
    void DestroyVfx();

private:
    void HideVfx();

    KM_SO_Ability* m_Data = nullptr;
    bool m_IsAbilityInvoked = false;
    float m_LastTimeSinceAbilityInvoked = 0;
    Ref<SceneObject> m_SpawnedAbilityVfx;
};
