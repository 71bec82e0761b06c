#pragma once

#include "engine/engine.h"

class Combatant;
class KM_Building;
class KM_SO_State;
class KM_Unit;

/// Runs a graph of state assets: the battle scene, a unit or a building.
class KM_StateController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Starts `state` at once, even when it is the current one. The stay sentinel changes nothing.
    virtual void ChangeToState(KM_SO_State* state) = 0;
    KM_SO_State* CurrentState() const { return m_CurrentState; }
    KM_SO_State* LastState() const { return m_LastState; }

    /// Cheap downcasts for actions and conditions, which ask every frame.
    virtual Combatant* AsCombatant() { return nullptr; }
    virtual KM_Unit* AsUnit() { return nullptr; }
    virtual KM_Building* AsBuilding() { return nullptr; }

protected:
    /// Makes `state` current and starts it, if there is one.
    void EnterState(KM_SO_State* state);

    KM_SO_State* m_CurrentState = nullptr;
    KM_SO_State* m_LastState = nullptr;
    /// The stay sentinel. Left unset, a transition without a target stays.
    KM_SO_State* m_RemainInState = nullptr;
};
