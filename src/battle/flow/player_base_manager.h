#pragma once

#include "core/framework/singleton.h"
#include "engine/engine.h"

class KM_BaseHealthUI;
class KM_Building;
class KM_SO_BattleResources;
class KM_SO_BuildingRuntimeSets;
class KM_SO_CommanderSkinDatabase;
class KM_SO_Persistents;

/// Grants the commander's starting mana, feeds the player base's health bar and keeps the battle clock.
class KM_PlayerBaseManager final : public MyTools_GenericSingleton<KM_PlayerBaseManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    /// Empty until the map has been built.
    Ref<KM_Building> PlayerBase();
    Ref<KM_BaseHealthUI> PlayerBaseUI() const { return m_PlayerBaseUI; }
    float BattleElapsedTime() const { return m_BattleElapsedTime; }
    void SetBattleElapsedTime(float value) { m_BattleElapsedTime = value; }

private:
    KM_SO_BuildingRuntimeSets* BuildingRuntimeSets = nullptr;
    Ref<KM_Building> m_PlayerBase;
    Ref<KM_BaseHealthUI> m_PlayerBaseUI;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_BattleResources* m_PlayerResources = nullptr;
    KM_SO_CommanderSkinDatabase* m_CommanderSkinDatabase = nullptr;
    /// Seconds of game time spent fighting.
    float m_BattleElapsedTime = 0;
};
