#pragma once

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/state.h"

// Bases for the actions and conditions that need the battle scene as their host. Any other host throws.

class BattleAction : public KM_SO_StateAction {
public:
    void StartAction(KM_StateController& host) final { Start(dynamic_cast<KM_BattleSceneManager&>(host)); }
    void UpdateAction(KM_StateController& host) final { Update(dynamic_cast<KM_BattleSceneManager&>(host)); }

private:
    virtual void Start(KM_BattleSceneManager&) {}
    virtual void Update(KM_BattleSceneManager&) {}
};

class BattleCondition : public KM_SO_Condition {
public:
    bool IsConditionMeet(KM_StateController& host) final { return Holds(dynamic_cast<KM_BattleSceneManager&>(host)); }

private:
    virtual bool Holds(KM_BattleSceneManager& battle) = 0;
};
