/*
 * Supplies the concrete buff effects, which change a unit's stats, health, movement or side, or
 * pay out to the battle's mana and the player's base. KM_BuffController calls them: StartEffect at
 * the start, UpdateEffect at each tick and EndEffect when the buff ends, as long as the unit
 * lives. Where an update should also act at once, StartEffect calls it; poison and healing wait
 * out their first tick.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/combat/buff_data.h"
#include "battle/flow/battle_resources.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/unit_ui.h"
#include "core/framework/floating_text.h"

class KM_SO_BE_ModifyStats final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    void StartEffect(KM_Unit& unit) override { unit.SaveStatMod(m_CalculationType, m_Value, m_StatsType); }
    // Takes the change back by saving its opposite, +5 and then -5, so m_Value must stay the same
    // while the buff runs.
    void EndEffect(KM_Unit& unit) override { unit.SaveStatMod(m_CalculationType, -m_Value, m_StatsType); }

private:
    KM_StatsType m_StatsType = KM_StatsType::NONE;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_BE_ModifyStats);

class KM_SO_BE_Poison final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields("m_DamageOvertime", m_DamageOvertime)("m_IgnoreArmor", m_IgnoreArmor);
    }

    void UpdateEffect(KM_Unit& unit) override {
        // m_DamageOvertime is the damage of one tick, not of the whole buff, and is dealt in the
        // name of NEUTRAL, not of whoever applied the buff.
        unit.TakeDamage(m_DamageOvertime, KM_Allegiance::NEUTRAL, false, m_IgnoreArmor);
    }

private:
    int m_DamageOvertime = 0;
    bool m_IgnoreArmor = false;
};
REGISTER_TYPE(KM_SO_BE_Poison);

class KM_SO_BE_Regenerate final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields("m_HealOvertime", m_HealOvertime);
    }

    void UpdateEffect(KM_Unit& unit) override { unit.RestoreHealth(m_HealOvertime); }

private:
    // Restored at each tick, not spread over the whole buff.
    int m_HealOvertime = 0;
};
REGISTER_TYPE(KM_SO_BE_Regenerate);

/// Wants an update tick of 0: between two updates the unit's graph may set it walking or striking again.
class KM_SO_BE_Stun final : public KM_SO_BuffEffect {
public:
    void StartEffect(KM_Unit& unit) override { UpdateEffect(unit); }
    void UpdateEffect(KM_Unit& unit) override {
        unit.StopMovement();
        unit.CurrentAttackSequence().Pause();
    }
    void EndEffect(KM_Unit& unit) override {
        // With two stuns on a unit, the end of one sets it going again until the other's next
        // update stops it.
        unit.ContinueMovement();
        unit.CurrentAttackSequence().Play();
    }
};
REGISTER_TYPE(KM_SO_BE_Stun);

class KM_SO_BE_GainMana final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields("m_ManaAmount", m_ManaAmount).Required("m_BattleResource", m_BattleResource);
    }

    void StartEffect(KM_Unit& unit) override { UpdateEffect(unit); }
    void UpdateEffect(KM_Unit& unit) override {
        // Paid at the start and again at each tick: an amount of 5 over 3 seconds with a tick of 1
        // comes to 15, as the buff ends before a third tick.
        m_BattleResource->AddMana(static_cast<float>(m_ManaAmount));
        // A unit without a bar still brings in the mana; only the number is not shown.
        if (const Ref<KM_UnitUI> bar = unit.UnitUI()) bar->ManaTextSpawner()->SpawnText(std::to_string(m_ManaAmount));
    }

private:
    int m_ManaAmount = 0;
    KM_SO_BattleResources* m_BattleResource = nullptr;
};
REGISTER_TYPE(KM_SO_BE_GainMana);

/// Heals by `m_Value` for INCREASE, and otherwise by that fraction of the base's current health.
class KM_SO_BE_ModifyPlayerBaseHealth final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    void StartEffect(KM_Unit& unit) override { UpdateEffect(unit); }
    void UpdateEffect(KM_Unit&) override {
        const auto bases = m_BuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
        if (bases.empty()) return;
        KM_Building& base = *bases.front();
        // Only the first base is healed. INCREASE cuts 7.9 down to 7. Otherwise 0.1 heals 20 at
        // 200 health and 22 at 220, because the share is taken from current health at each update.
        base.RestoreHealth(m_CalculationType == KM_StatsModifierCalculationType::INCREASE
                               ? TruncateToInt(m_Value)
                               : RoundToInt(m_Value * static_cast<float>(base.GetCurrentHealth())));
    }

private:
    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_BE_ModifyPlayerBaseHealth);

class KM_SO_BE_ConvertUnit final : public KM_SO_BuffEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_BuffEffect::Describe(fields);
        fields.Required("m_ConvertToSet", m_ConvertToSet);
        fields("m_ConvertChanceBasedOnUnitHp", m_ConvertChanceBasedOnUnitHp)("m_ConvertChance", m_ConvertChance);
    }

    void StartEffect(KM_Unit& unit) override {
        // Rolled once, as the buff starts; after a failed roll the buff still runs its course.
        if (Succeeds(unit))
            unit.Convert(m_ConvertToSet);
        else
            Log::Warning("Convert Failed");
    }
    // Called after a failed roll too, since the outcome is not kept.
    void EndEffect(KM_Unit& unit) override { unit.RestoreFromConvert(); }

private:
    bool Succeeds(const KM_Unit& unit) const {
        // The chance is a fraction from 0 to 1: 0.25 converts about one unit in four.
        if (!m_ConvertChanceBasedOnUnitHp) return Random::Value() <= m_ConvertChance;
        const int maxHealth = unit.GetMaxHealth();
        // The roll goes from 0 to maxHealth, taking the upper bound of Range as exclusive. At 30
        // of 100 health the rolls 0 to 70 succeed, 71 out of 101; at full health only 0 does.
        return Random::Range(0, maxHealth + 1) <= maxHealth - unit.GetCurrentHealth();
    }

    KM_SO_UnitRuntimeSets* m_ConvertToSet = nullptr;
    /// The more wounded the unit, the likelier.
    bool m_ConvertChanceBasedOnUnitHp = false;
    float m_ConvertChance = 0;
};
REGISTER_TYPE(KM_SO_BE_ConvertUnit);
