#pragma once

#include "battle/combat/attacker.h"
#include "battle/flow/state_controller.h"
#include "battle/units/stat.h"

class KM_Building;
class KM_Destructible;
class KM_SO_Attack;
class KM_SO_AttackEffect;
class KM_SO_AttackEffectRange;
class KM_SO_BattleResources;
class KM_SO_GlobalStatsMod;
class KM_SO_RelicPersistents;
class KM_SO_State;
class KM_Unit;

/// What units and buildings share: a behaviour graph, targets, stat modifiers and the attack cycle.
///
/// Without an attack every attack figure is 0. None is clamped here; units clamp theirs.
class Combatant : public KM_StateController, public KM_IDamageable, public KM_IHaveWorldObjectUI, public KM_IAttacker {
public:
    void Describe(Fields& fields) override;
    /// Takes the shared assets that its template leaves unset from the data holder.
    void OnCreated() override;
    void ChangeToState(KM_SO_State* state) override;
    Combatant* AsCombatant() final { return this; }
    KM_Unit* AsUnit() override { return nullptr; }
    KM_Building* AsBuilding() override { return nullptr; }

    Ref<SceneObject> GetTransform() const final;
    Vec3 GetPosition() const final;
    std::string GetObjectName() const final;

    virtual KM_Allegiance Allegiance() const = 0;
    virtual int GetMaxHealth() const = 0;
    virtual float GetArmor() const = 0;
    virtual float GetViewDistance() const = 0;
    int GetCurrentHealth() const { return m_CurrentHealth; }

    /// The value in force, with its own modifiers and those of its side.
    virtual float GetModifiedStats(float statsValue, KM_StatsType statsType) const = 0;
    /// A change of maximum health also heals by the maximum's lead over the definition's health.
    void SaveIncreaseStatMod(float value, KM_StatsType statsType);
    void SaveMultiplyStatMod(float value, KM_StatsType statsType);
    /// One of the two above, or nothing for NONE.
    void SaveStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType statsType);

    /// The current target becomes the last one.
    void ChangeCurrentTarget(EntityRef<KM_ITargetable> target);
    EntityRef<KM_ITargetable> GetCurrentTarget() const { return m_CurrentTarget; }
    /// Forgets the current target and what the scans found.
    void ResetTempTargets();
    EntityRef<KM_ITargetable> LastTarget() const { return m_LastTarget; }
    Ref<KM_Unit> TempTargetedUnit() const { return m_TempTargetedUnit; }
    void SetTempTargetedUnit(Ref<KM_Unit> value) { m_TempTargetedUnit = value; }
    Ref<KM_Building> TempTargetedBuilding() const { return m_TempTargetedBuilding; }
    void SetTempTargetedBuilding(Ref<KM_Building> value) { m_TempTargetedBuilding = value; }
    Ref<KM_Destructible> TempTargetedDestructible() const { return m_TempTargetedDestructible; }
    void SetTempTargetedDestructible(Ref<KM_Destructible> value) { m_TempTargetedDestructible = value; }
    const std::vector<KM_SO_State*>& StateHistory() const { return m_StateHistory; }

    std::vector<KM_AttackEffectMod>& OnHitAttackEffectMods() final { return m_OnHitAttackEffectMods; }
    std::vector<KM_AttackEffectMod>& OnTargetKilledAttackEffectMods() final { return m_OnTargetKilledAttackEffectMods; }
    int GetDamage(bool& isCritical) const override;
    float GetCriticalRate() const override;
    float GetCritDamageMultiplier() const override;
    float GetCastTime() const override;
    int GetHitsPerAttack() const override;
    float GetHitDelay() const override;
    float GetAttackCooldown() const override;
    float GetAttackAnimTime() const override;
    float GetAttackSpeed() const override;
    int GetAttackCountBeforeRest() const override;
    float GetRestTime() const override;
    float GetAttackRange() const override;
    std::vector<KM_SO_AttackEffect*> GetOnHitAttackEffects() final;
    std::vector<KM_SO_AttackEffect*> GetOnTargetKilledAttackEffects() final;
    std::vector<KM_SO_AttackEffectRange*> GetAttackEffectRanges() const final;
    void Attack(float elapsedTime, KM_IDamageable& target, KM_SO_Attack& attackBehavior) override;
    void OnAttackCompleted() override;

protected:
    /// The definition's health points.
    virtual int BaseHealth() const = 0;
    /// The cast is over: play the attack's sequence.
    virtual void StartAttack(KM_IDamageable& target, KM_SO_Attack& attackBehavior);
    /// To be called every frame, attacking or not.
    void UpdateAttackCooldown(float elapsedTime);
    /// Ready for a first attack, after one cast time.
    void ResetAttackCycle();
    /// A full cast time, at the attack speed in force now.
    void ResetCastTime();
    int DamageAfterArmor(int damage, bool ignoreArmor) const;

    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
    KM_SO_BattleResources* m_BattleResourcesPlayer = nullptr;

    int m_CurrentHealth = 0;
    StatList m_IncreaseStatsMods;
    StatList m_MultiplyStatsMods;
    std::vector<KM_AttackEffectMod> m_OnHitAttackEffectMods;
    std::vector<KM_AttackEffectMod> m_OnTargetKilledAttackEffectMods;
    EntityRef<KM_ITargetable> m_CurrentTarget;
    EntityRef<KM_ITargetable> m_LastTarget;
    bool m_IsAttackSequenceCalled = false;

private:
    /// What the scans last found, one of each kind.
    Ref<KM_Unit> m_TempTargetedUnit;
    Ref<KM_Building> m_TempTargetedBuilding;
    Ref<KM_Destructible> m_TempTargetedDestructible;

    float m_CastTimeCounter = 0;
    float m_AttackCooldownCounter = 0;
    int m_AttackCountBeforeRestCounter = 0;
    float m_RestTimeCounter = 0;

    int m_MaxHistory = 10;
    /// The states entered, oldest first, for inspection.
    std::vector<KM_SO_State*> m_StateHistory;
};
