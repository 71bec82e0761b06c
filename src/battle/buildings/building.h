#pragma once

#include "battle/buildings/building_type.h"
#include "battle/combat/combatant.h"

class BoxCollider;
class KM_BuildingBarrier;
class KM_BuildingUI;
class KM_SO_Attack;
class KM_SO_BattleSceneDebugger;
class KM_SO_Building;
class KM_SO_BuildingRuntimeSets;
class KM_SO_GameParameters;
class KM_SO_GlobalStatsMod;
class KM_SO_Persistents;
class KM_WorldObjectUI;
class MeshRenderer;

/// A base, a village or a tower. The player's buildings generate mana; villages are captured rather than destroyed.
class KM_Building final : public Combatant {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    KM_Building* AsBuilding() override { return this; }

    /// Gives it its health, once, after the map has been built.
    void Init();
    void ChangeBuildingAllegiance(KM_Allegiance newAllegiance);
    /// Hides its bar and brings it down.
    void DisableBuilding();

    KM_SO_Building* BuildingData() const { return m_BuildingData; }
    KM_BuildingType BuildingType() const { return m_BuildingType; }
    KM_Allegiance CurrentAllegiance() const { return m_CurrentAllegiance; }
    Ref<BoxCollider> BuildingCollider() const { return m_BuildingCollider; }
    Ref<BoxCollider> SpawnerTriggerCollider() const { return m_SpawnerTriggerCollider; }
    Ref<KM_BuildingBarrier> BuildingBarrier() const { return m_BuildingBarrier; }
    int CurrentAllegiancePoint() const { return m_CurrentAllegiancePoint; }
    Ref<KM_BuildingUI> BuildingUI() const { return m_BuildingUI; }
    bool CanBeCaptured() const { return m_CanBeCaptured; }
    KM_Allegiance Allegiance() const override { return m_CurrentAllegiance; }
    float GetHitboxHeight() const override { return 0; }
    Vec3 GetProjectileSpawnPosition() const;
    /// A capturable building is off limits to its own side; any other once it has fallen.
    bool IsDisabled(KM_Allegiance attackerAllegiance) const override;
    bool IsDisabled() const { return m_CurrentHealth <= 0; }

    float GetModifiedStats(float statsValue, KM_StatsType statsType) const override;
    /// The run's maximum health, for every building.
    int GetMaxHealth() const override;
    void SetCurrentHealth(int health) { m_CurrentHealth = health; }
    float GetArmor() const override;
    float GetViewDistance() const override;
    KM_SO_Attack* GetAttackBehavior() const override;
    /// Without a definition a count that the cycle's counter never reaches.
    int GetAttackCountBeforeRest() const override;
    void TakeDamage(int damage, KM_Allegiance attackerAllegiance, bool isCritical, bool ignoreArmor) override;
    void RestoreHealth(int healthRestored) override;

    void SetManaGeneratorStatus(bool value) { m_CanGenerateMana = value; }
    /// Seconds between two generations.
    float GetManaGenerationRate() const;
    float GetManaPerGeneration() const;

    void SetWorldUI(Ref<KM_WorldObjectUI> widget) override;
    bool HaveWorldUI() const override { return static_cast<bool>(m_BuildingUI); }

private:
    int BaseHealth() const override;
    KM_Allegiance StartingSide() const;
    int StartingHealth() const;
    KM_SO_BuildingRuntimeSets* SetOf(KM_Allegiance side) const;
    void ShowSide();
    void ReportCapture() const;
    void WearDown(int points);
    void LoseHealth(int damage);
    void GenerateMana(float elapsedTime);
    template <class Figure>
    float CommanderManaFigure(Figure ofBase, Figure ofVillage) const;
    void RefreshBar();

    KM_SO_Building* m_BuildingData = nullptr;
    KM_BuildingType m_BuildingType = KM_BuildingType::NONE;
    KM_Allegiance m_CurrentAllegiance = KM_Allegiance::NEUTRAL;
    KM_SO_BuildingRuntimeSets* m_PlayerRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* m_EnemyRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* m_NeutralRuntimeSets = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebugger = nullptr;
    KM_SO_GameParameters* m_GameParameter = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    Ref<SceneObject> m_RendererHolder;
    Ref<BoxCollider> m_BuildingCollider;
    /// Units spawned here cannot be targeted until they have left it.
    Ref<BoxCollider> m_SpawnerTriggerCollider;
    Ref<MeshRenderer> m_AllegianceFlag;
    Color m_NeutralColor;
    Color m_PlayerColor;
    Color m_EnemyColor;
    Ref<SceneObject> m_HauntedEffect;
    Ref<SceneObject> m_DestroyEffect;
    Ref<SceneObject> projectileSource;
    Ref<KM_BuildingBarrier> m_BuildingBarrier;
    /// How much higher than usual a tall building wears its bar.
    float m_BarLift = 0;

    KM_SO_GlobalStatsMod* m_ActiveGlobalStatsMod = nullptr;
    /// What is left to wear down before a capturable building changes sides.
    int m_CurrentAllegiancePoint = 0;
    float m_ManaGenerationRateCounter = 0;
    Ref<KM_BuildingUI> m_BuildingUI;
    bool m_CanGenerateMana = false;
    bool m_CanBeCaptured = false;
    bool m_IsInitiated = false;
    bool m_HasFallen = false;
};
