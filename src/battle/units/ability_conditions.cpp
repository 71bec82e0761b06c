/*
 * Conditions that an ability can list as requirements, each answering yes or no for one unit at
 * one moment. They hold configured values only and nothing about a particular unit, so elapsed
 * times come in from the controller or are read from the unit. Most of the work is in the stat
 * condition, which first turns the chosen stat into a value and a ratio and then compares one of
 * the two with its threshold.
 */
#include "battle/combat/attack.h"
#include "battle/flow/state.h"
#include "battle/units/ability.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"

/// Holds once some time has gone by.
class WaitingCondition : public KM_SO_AbilityCondition {
public:
    void Describe(Fields& fields) override {
        // Without this call the fields of the base class would be missing from the description.
        KM_SO_AbilityCondition::Describe(fields);
        fields("m_WaitPeriod", m_WaitPeriod);
    }

protected:
    float m_WaitPeriod = 2;
};

/// Starting restarts the timer, so the ability runs for one frame in each period.
class KM_SO_AC_AbilityNotActiveForPeriod final : public WaitingCondition {
public:
    bool IsConditionMeet(KM_Unit&, float lastTimeSinceAbilityInvoked) override {
        // With a period of 2, a timer at 1.9 fails and one at 2.0 passes. The controller's timer
        // begins at 0, so a new ability waits a full period before its first start.
        return lastTimeSinceAbilityInvoked >= m_WaitPeriod;
    }
};
REGISTER_TYPE(KM_SO_AC_AbilityNotActiveForPeriod);

// Reads the unit's own clock and not the controller's. Starting the ability does not reset that
// clock by itself, so the effects can stay on for many frames.
class KM_SO_AC_NotAttackingForPeriod final : public WaitingCondition {
public:
    bool IsConditionMeet(KM_Unit& user, float) override { return user.TimePassedAfterAttacking() >= m_WaitPeriod; }
};
REGISTER_TYPE(KM_SO_AC_NotAttackingForPeriod);

// Works like the condition above, but with the unit's clock for damage taken.
class KM_SO_AC_NotTakingDamageForPeriod final : public WaitingCondition {
public:
    bool IsConditionMeet(KM_Unit& user, float) override { return user.TimePassedAfterTakingDamage() >= m_WaitPeriod; }
};
REGISTER_TYPE(KM_SO_AC_NotTakingDamageForPeriod);

class KM_SO_AC_IsUnitOnState final : public KM_SO_AbilityCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityCondition::Describe(fields);
        fields("m_UnitState", m_UnitState);
    }
    // Compares pointers, so the unit must be in this very state asset; another state with the same
    // contents does not count.
    bool IsConditionMeet(KM_Unit& user, float) override { return user.CurrentState() == m_UnitState; }

private:
    KM_SO_State* m_UnitState = nullptr;
};
REGISTER_TYPE(KM_SO_AC_IsUnitOnState);

/// Compares a stat, or its ratio to the unmodified one (1 is 100 %), with a threshold.
class KM_SO_AC_CurrentStats final : public KM_SO_AbilityCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_AbilityCondition::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_ValueComparisonType", m_ValueComparisonType);
        fields("m_IsUsingPercentage", m_IsUsingPercentage)("m_PercentageValue", m_PercentageValue)("m_Value", m_Value);
    }
    bool IsConditionMeet(KM_Unit& user, float) override {
        const Reading stat = GetStats(user);
        // The percentage is a fraction: 30 health out of 120 reads as 0.25, so a limit of 25 % is
        // entered as 0.25 and not as 25.
        return m_IsUsingPercentage ? CompareValue(stat.percentage, m_ValueComparisonType, m_PercentageValue)
                                   : CompareValue(stat.value, m_ValueComparisonType, m_Value);
    }

private:
    /// The stat in force, and its share of the unmodified one.
    struct Reading {
        float value;
        float percentage;
    };
    template <class T, class U>
    static Reading Of(T current, U unmodified) {
        // Both numbers become float before the division; as integers, 30 / 120 would give 0.
        return {static_cast<float>(current), static_cast<float>(current) / static_cast<float>(unmodified)};
    }

    Reading GetStats(const KM_Unit& unit) const {
        using enum KM_StatsType;
        const KM_UnitStats& stats = unit.UnitData()->UnitStats();
        // Stats that every unit has are answered here. The rest belong to the attack and are
        // passed on to GetAttackStats.
        switch (m_StatsType) {
            case MAX_HEALTH: return Of(unit.GetMaxHealth(), stats.HealthPoint());
            // Measured against the maximum now in force, not the one in the unit data as for
            // MAX_HEALTH, so a raised maximum lowers this ratio.
            case CURRENT_HEALTH: return Of(unit.GetCurrentHealth(), unit.GetMaxHealth());
            case ARMOR: return Of(unit.GetArmor(), stats.Armor());
            case VIEW_DISTANCE: return Of(unit.GetViewDistance(), stats.ViewDistance());
            case MOVE_SPEED: return Of(unit.GetMoveSpeed(), stats.MoveSpeed());
            default:
                // A unit without an attack reads its attack's stats as 0, like a stat it has none of.
                return unit.GetAttackBehavior() ? GetAttackStats(unit, *unit.GetAttackBehavior()) : Reading{0, 0};
        }
    }

    Reading GetAttackStats(const KM_Unit& unit, const KM_SO_Attack& attack) const {
        using enum KM_StatsType;
        switch (m_StatsType) {
            case DAMAGE: {
                const int value = unit.GetDamage();
                // The attack's damage is a range, so its mid value stands in for the unmodified
                // stat: 30 against a mid value of 20 gives 1.5.
                return {static_cast<float>(value), Of(unit.GetDamage(), attack.Damage().GetMidValue()).percentage};
            }
            case CRITICAL_RATE: return Of(unit.GetCriticalRate(), attack.CriticalRate());
            case CRITICAL_MULTIPLIER: return Of(unit.GetCritDamageMultiplier(), attack.CritDamageMultiplier());
            case HITS_PER_ATTACK: return Of(unit.GetHitsPerAttack(), attack.HitsPerAttack());
            case ATTACK_SPEED: return Of(unit.GetAttackSpeed(), attack.AttackSpeed());
            case ATTACK_COUNT_BEFORE_REST: return Of(unit.GetAttackCountBeforeRest(), attack.AttackCountBeforeRest());
            case REST_TIME: return Of(unit.GetRestTime(), attack.RestTime());
            case ATTACK_RANGE: return Of(unit.GetAttackRange(), attack.AttackRange());
            // Reached for NONE and for any type that neither switch lists. The comparison is still
            // made, with 0 as the stat.
            default: return {0, 0};
        }
    }

    KM_StatsType m_StatsType = KM_StatsType::NONE;
    KM_ValueComparisonType m_ValueComparisonType = KM_ValueComparisonType::EQUAL;
    // Picks the threshold that counts: m_PercentageValue when true, m_Value when false. The other
    // one is ignored.
    bool m_IsUsingPercentage = false;
    float m_PercentageValue = 0;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_AC_CurrentStats);
