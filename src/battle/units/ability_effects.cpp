/*
 * Effects that an ability can have on the unit carrying it or on units around it. The base class's
 * OnStart calls Invoke once when the requirements begin to hold; effects that last also override
 * OnUpdate or OnEnd, and the others are finished after Invoke. NearbyEffect picks units by
 * distance and leaves the action to Affect in its subclasses. The effects hold configured values
 * only, so whatever OnEnd takes back has to follow from those values or from the unit.
 */
#include "battle/combat/buff_data.h"
#include "battle/units/ability.h"
#include "battle/units/land_mine_data.h"
#include "battle/units/land_mine_manager.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/squad_data.h"
#include "engine/navigation/nav_agent.h"

/// Gives the user's next hits, or kills, an extra effect.
class KM_SO_AbEf_ChargeNextAttacks final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields("m_OnHitAttackEffectMod", m_OnHitAttackEffectMod);
        fields("m_OnTargetKilledAttackEffectMod", m_OnTargetKilledAttackEffectMod);
    }

private:
    static void Charge(std::vector<KM_AttackEffectMod>& mods, const KM_AttackEffectMod& mod) {
        // A mod without an effect or without charges is skipped, so either of the two may be left
        // unset in the asset. The list receives a copy, and changes to that entry do not reach the
        // asset.
        if (mod.AttackEffect() && mod.ChargeCount() > 0) mods.push_back(mod);
    }
    // Each start adds new entries. There is no OnEnd here, so charges not yet used stay with the
    // unit when the ability ends.
    void Invoke(KM_Unit& user) override {
        Charge(user.OnHitAttackEffectMods(), m_OnHitAttackEffectMod);
        Charge(user.OnTargetKilledAttackEffectMods(), m_OnTargetKilledAttackEffectMod);
    }

    KM_AttackEffectMod m_OnHitAttackEffectMod;
    KM_AttackEffectMod m_OnTargetKilledAttackEffectMod;
};
REGISTER_TYPE(KM_SO_AbEf_ChargeNextAttacks);

/// Modifies a stat for as long as the ability runs.
class KM_SO_AbEf_ChargeStats final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }
    // Undoes Invoke by saving the same mod with the sign turned: a start with 5 is answered by -5.
    // This needs exactly one end per start, which the controller's invoked flag provides, and a
    // value that does not change in between.
    void OnEnd(KM_Unit& user) override { user.SaveStatMod(m_CalculationType, -m_Value, m_StatsType); }

private:
    void Invoke(KM_Unit& user) override { user.SaveStatMod(m_CalculationType, m_Value, m_StatsType); }

    KM_StatsType m_StatsType = KM_StatsType::NONE;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_AbEf_ChargeStats);

// Costs the user health once per start, not per frame. Paired with a periodic condition, that
// means once per period.
class KM_SO_AbEf_DamageSelfHP final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields("m_UsePercentage", m_UsePercentage)("m_DamagePercentage", m_DamagePercentage);
        fields("m_DamageAmount", m_DamageAmount);
    }

private:
    void Invoke(KM_Unit& user) override {
        // A fraction of maximum health, not of what is left: 0.25 with a maximum of 120 takes 30,
        // however hurt the unit is.
        const int share = RoundToInt(m_DamagePercentage * static_cast<float>(user.GetMaxHealth()));
        // The damage belongs to no side, is not critical and ignores armor.
        user.TakeDamage(m_UsePercentage ? share : m_DamageAmount, KM_Allegiance::NEUTRAL, false, true);
    }

    bool m_UsePercentage = false;
    float m_DamagePercentage = 0;
    int m_DamageAmount = 0;
};
REGISTER_TYPE(KM_SO_AbEf_DamageSelfHP);

class KM_SO_AbEf_RestoreSelfHP final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields("m_HealAmount", m_HealAmount);
    }

private:
    // A fixed amount, given once at the start and not taken back at the end.
    void Invoke(KM_Unit& user) override { user.RestoreHealth(m_HealAmount); }

    int m_HealAmount = 0;
};
REGISTER_TYPE(KM_SO_AbEf_RestoreSelfHP);

/// Does something to every unit of one fixed set within a radius of the user.
class NearbyEffect : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields("m_Radius", m_Radius).Required("m_UnitRuntimeSets", m_UnitRuntimeSets);
    }

private:
    virtual void Affect(KM_Unit& unit, const KM_Unit& user) = 0;

    // Final, so subclasses decide what happens to a unit but not which units are reached. It runs
    // once per start: a unit that walks into the radius later gets nothing until the ability
    // starts again.
    void Invoke(KM_Unit& user) final {
        const Vec3 centre = user.Position();
        // A copy, because Affect may kill a unit and so change the set during the loop. References
        // in the copy can become empty meanwhile, hence the check before each use.
        const std::vector<Ref<KM_Unit>> units = m_UnitRuntimeSets->Entities();
        // The radius is inclusive: at 5, a unit exactly 5 away is affected. The user is at
        // distance 0, so it is affected too if it belongs to the set.
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
            if (*unit && Distance((*unit)->Position(), centre) <= m_Radius) Affect(**unit, user);
    }

    float m_Radius = 0;
    KM_SO_UnitRuntimeSets* m_UnitRuntimeSets = nullptr;
};

class KM_SO_AbEf_GiveBuffToNearby final : public NearbyEffect {
public:
    void Describe(Fields& fields) override {
        NearbyEffect::Describe(fields);
        fields.Required("m_BuffData", m_BuffData);
    }

private:
    void Affect(KM_Unit& unit, const KM_Unit&) override { unit.AddBuff(m_BuffData); }

    KM_SO_BuffData* m_BuffData = nullptr;
};
REGISTER_TYPE(KM_SO_AbEf_GiveBuffToNearby);

class KM_SO_AbEf_GiveDamageToNearby final : public NearbyEffect {
public:
    void Describe(Fields& fields) override {
        NearbyEffect::Describe(fields);
        fields("m_DamageAmount", m_DamageAmount)("m_IgnoreArmor", m_IgnoreArmor);
    }

private:
    void Affect(KM_Unit& unit, const KM_Unit& user) override {
        // The hit counts as coming from the user's side, and is not critical.
        unit.TakeDamage(m_DamageAmount, user.Allegiance(), false, m_IgnoreArmor);
    }

    int m_DamageAmount = 0;
    bool m_IgnoreArmor = false;
};
REGISTER_TYPE(KM_SO_AbEf_GiveDamageToNearby);

class KM_SO_AbEf_RestoreHPToNearby final : public NearbyEffect {
public:
    void Describe(Fields& fields) override {
        NearbyEffect::Describe(fields);
        fields("m_HealAmount", m_HealAmount);
    }

private:
    void Affect(KM_Unit& unit, const KM_Unit&) override { unit.RestoreHealth(m_HealAmount); }

    int m_HealAmount = 0;
};
REGISTER_TYPE(KM_SO_AbEf_RestoreHPToNearby);

class KM_SO_AbEf_SpawnLandMine final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityEffect::Describe(fields);
        fields.Required("m_LandMineData", m_LandMineData);
        fields("m_LandMineCount", m_LandMineCount)("m_SpawnAreaRadius", m_SpawnAreaRadius);
    }

private:
    void Invoke(KM_Unit& user) override {
        // The centre is the user's position at the moment the ability starts.
        KM_LandMineManager::Instance()->SpawnLandMines(m_LandMineData, user.Position(), m_SpawnAreaRadius,
                                                       m_LandMineCount);
    }

    KM_SO_LandMineData* m_LandMineData = nullptr;
    int m_LandMineCount = 1;
    float m_SpawnAreaRadius = 0;
};
REGISTER_TYPE(KM_SO_AbEf_SpawnLandMine);

// Takes the user out of targeting from start to end of the ability. Subclasses that add to Invoke
// or OnEnd must call these versions as well.
class KM_SO_AbEf_Untargetable : public KM_SO_AbilityEffect {
public:
    // Leaving its base makes a unit targetable, so this is said again every frame.
    void OnUpdate(KM_Unit& user) override {
        // A dead unit with no health left is passed over, so its flag stays as it is.
        if (!user.IsDead() || user.GetCurrentHealth() > 0) user.SetTargetable(false);
    }
    // A corpse made targetable again would draw the towers' fire until it decays.
    void OnEnd(KM_Unit& user) override { user.SetTargetable(!user.IsDead()); }

protected:
    void Invoke(KM_Unit& user) override { user.SetTargetable(false); }
};
REGISTER_TYPE(KM_SO_AbEf_Untargetable);

/// Untargetable, and half transparent to show it.
class KM_SO_AbEf_Stealth final : public KM_SO_AbEf_Untargetable {
public:
    // The color returns even for a dead user, while the base call keeps a corpse untargetable.
    void OnEnd(KM_Unit& user) override {
        KM_SO_AbEf_Untargetable::OnEnd(user);
        user.ChangeSpritesColor(Color::White(), kFadeSeconds);
    }

private:
    static constexpr float kFadeSeconds = 0.2f;

    void Invoke(KM_Unit& user) override {
        // Without this call the unit would look hidden but could still be targeted until the next
        // OnUpdate.
        KM_SO_AbEf_Untargetable::Invoke(user);
        user.ChangeSpritesColor(Color::White().WithAlpha(0.5f), kFadeSeconds);
    }
};
REGISTER_TYPE(KM_SO_AbEf_Stealth);

REGISTER_TYPE(KM_SO_AbEf_SpawnSquad);

void KM_SO_AbEf_SpawnSquad::Describe(Fields& fields) {
    KM_SO_AbilityEffect::Describe(fields);
    fields.Required("m_SquadData", m_SquadData);
    fields("m_IsPlayerSquad", m_IsPlayerSquad)("m_SpawnDistance", m_SpawnDistance);
}

void KM_SO_AbEf_SpawnSquad::Invoke(KM_Unit& user) {
    // Invoke does not wait for the summon, so the ability counts as started before the squad
    // appears. Nothing here stops the routine when the ability ends.
    user.StartRoutine(Summon(&user));
}

// The user is passed by value because the routine goes on after Invoke has returned; a reference
// to the temporary Ref would dangle after the first wait.
Routine KM_SO_AbEf_SpawnSquad::Summon(Ref<KM_Unit> user) {
    constexpr float kPause = 0.6f;
    // Walking and state are noted before the stop, since the last step compares against how the
    // unit was when the summon began.
    const bool wasWalking = user->GetComponent<NavAgent>()->canMove;
    const KM_SO_State* state = user->CurrentState();
    user->StopMovement();
    co_await WaitSeconds(kPause);

    // Without a target the summon is called off, and the unit stays stopped until its graph moves it again.
    const EntityRef<KM_ITargetable> target = user->GetCurrentTarget();
    if (!target) co_return;
    // Worked out after the pause, from where both stand by then. With the user at x = 10, the
    // target at x = 20 and a distance of 3, the squad appears at x = 13.
    const Vec3 direction = Normalized(target->GetPosition() - user->Position());
    KM_SquadManager::Instance()->SpawnSummonedSquad_Free(m_SquadData, user->Position() + direction * m_SpawnDistance,
                                                         m_IsPlayerSquad);
    // Holds the unit for a second pause after the squad appears, about 1.2 seconds in all.
    co_await WaitSeconds(kPause);

    // A corpse, a fighter held still, or a state entered meanwhile has decided for itself whether the unit walks.
    if (wasWalking && user->CurrentState() == state) user->ContinueMovement();
}
