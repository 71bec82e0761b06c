#pragma once

#include "engine/engine.h"

class KM_SO_BattleSceneDebugger;
class KM_SO_RelicPersistents;

/// Gives both sides the battle debugger's relics when its relic switch is on.
class KM_RelicManager final : public Component {
public:
    void OnCreated() override;

private:
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebugger = nullptr;
};
