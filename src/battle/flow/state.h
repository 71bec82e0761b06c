#pragma once

#include "engine/engine.h"

class KM_StateController;

/// Something a state does to its host. Assets are shared by all hosts, so an action keeps nothing between calls.
class KM_SO_StateAction : public Asset {
public:
    virtual void StartAction(KM_StateController&) {}
    virtual void UpdateAction(KM_StateController&) {}
};

class KM_SO_Condition : public Asset {
public:
    virtual bool IsConditionMeet(KM_StateController& controller) = 0;
};

class KM_SO_State : public Asset {
public:
    virtual void StartState(KM_StateController& controller) = 0;
    virtual void UpdateState(KM_StateController& controller) = 0;
};

class KM_Transition {
public:
    void Describe(Fields& fields);
    KM_SO_State* TrueState() const { return m_TrueState; }
    KM_SO_State* FalseState() const { return m_FalseState; }
    /// Stops asking at the first condition that fails; an empty list holds.
    bool IsAllConditonMeets(KM_StateController& controller) const;

private:
    std::vector<KM_SO_Condition*> m_Conditions;
    KM_SO_State* m_TrueState = nullptr;
    KM_SO_State* m_FalseState = nullptr;
};

/// Runs its actions in order, then tests its transitions until one holds.
class KM_SO_BasicState final : public KM_SO_State {
public:
    void Describe(Fields& fields) override;
    void StartState(KM_StateController& controller) override;
    void UpdateState(KM_StateController& controller) override;

private:
    void StartActions(KM_StateController& controller);
    void UpdateActions(KM_StateController& controller);
    void CheckTransitions(KM_StateController& controller);

    std::vector<KM_SO_StateAction*> m_Actions;
    std::vector<KM_Transition> m_Transitions;
};
