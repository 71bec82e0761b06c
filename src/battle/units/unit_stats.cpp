/*
 * Works out the stats a unit fights with. Health, armor, view distance and move speed start from
 * the unit's data and pass through the modifiers of the unit and its side; most attack figures
 * come from Combatant. The results are then held within the limits below. Nothing is stored here,
 * so a change of modifiers or side shows at the next call.
 */
#include "battle/combat/attack.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "cards/data/global_stats_mod.h"
#include "core/save/stored_values.h"

namespace {

struct Limits {
    float low, high;
};

constexpr Limits kHealth{0, 9999};
// Armor alone may go below zero.
constexpr Limits kArmor{-100, 100};
constexpr Limits kViewDistance{1, 20};
constexpr Limits kMoveSpeed{0, 10};
constexpr Limits kDamage{0, 9999};
constexpr Limits kCriticalRate{0, 1};
constexpr Limits kCriticalMultiplier{1, 10};
constexpr Limits kAttackSpeed{10, 200};
constexpr Limits kHitsPerAttack{1, 99};
constexpr Limits kAttacksBeforeRest{0, 99};
constexpr Limits kAttackRange{1, 99};
constexpr Limits kSeconds{0, 10};
constexpr float kNoviceMoveSpeed = 5;

/// A unit that has no definition yet has no stats at all.
template <class T>
T Within(Limits limits, const KM_Unit& unit, T value) {
    // Without data the result is 0 even where the lower limit is higher: attack speed gives 0, not
    // 10.
    return unit.UnitData() ? Clamp(value, static_cast<T>(limits.low), static_cast<T>(limits.high)) : 0;
}

// The figure is a pointer to a getter of the unit's stats, which lets one helper serve whole and
// fractional stats alike.
template <class Figure>
float Modified(const KM_Unit& unit, Figure figure, KM_StatsType statsType) {
    const KM_SO_UnitData* data = unit.UnitData();
    return data ? unit.GetModifiedStats(static_cast<float>((data->UnitStats().*figure)()), statsType) : 0;
}

}  // namespace

KM_SO_GlobalStatsMod* KM_Unit::GlobalStatsMod() const {
    // Whoever is not on the player's side gets the enemy modifiers.
    return m_Allegiance == KM_Allegiance::PLAYER ? m_PlayerGlobalStatsMod : m_EnemyGlobalStatsMod;
}

bool KM_Unit::IsNovice() const {
    // Both must hold, so the special stats end with the tutorial although the unit keeps its mark.
    return m_IsTutorialSoldier && GameData::Lables::IsTutorialRunning();
}

float KM_Unit::GetModifiedStats(float statsValue, KM_StatsType statsType) const {
    // A side may have no hub; null lists are passed on then, and the unit's own modifiers still
    // count.
    const KM_SO_GlobalStatsMod* hub = GlobalStatsMod();
    return KM_Stat::GetModifiedStats({&m_IncreaseStatsMods, hub ? &hub->Unit_IncreaseStatsMods() : nullptr},
                                     {&m_MultiplyStatsMods, hub ? &hub->Unit_MultiplyStatsMods() : nullptr}, statsValue,
                                     statsType);
}

int KM_Unit::BaseHealth() const {
    return m_UnitData ? m_UnitData->UnitStats().HealthPoint() : 0;
}

int KM_Unit::GetMaxHealth() const {
    // Returned before modifiers and data are looked at, so neither can change it.
    if (IsNovice()) return static_cast<int>(kHealth.high);
    // Rounded first, then limited: 120.6 becomes 121, and 10000.2 becomes 9999.
    return Within(kHealth, *this, RoundToInt(Modified(*this, &KM_UnitStats::HealthPoint, KM_StatsType::MAX_HEALTH)));
}

float KM_Unit::GetArmor() const {
    if (IsNovice()) return kArmor.high;
    return Within(kArmor, *this, Modified(*this, &KM_UnitStats::Armor, KM_StatsType::ARMOR));
}

float KM_Unit::GetViewDistance() const {
    return Within(kViewDistance, *this, Modified(*this, &KM_UnitStats::ViewDistance, KM_StatsType::VIEW_DISTANCE));
}

float KM_Unit::GetMoveSpeed() const {
    if (IsNovice()) return kNoviceMoveSpeed;
    return Within(kMoveSpeed, *this, Modified(*this, &KM_UnitStats::MoveSpeed, KM_StatsType::MOVE_SPEED));
}

int KM_Unit::GetDamage() const {
    const KM_SO_Attack* attack = GetAttackBehavior();
    if (!attack) return 0;
    // Rolled anew at each call, so code that needs one figure for a hit must keep the result.
    const float roll = attack->Damage().GetRoundedRandomValue();
    return Within(kDamage, *this, RoundToInt(GetModifiedStats(roll, KM_StatsType::DAMAGE)));
}

int KM_Unit::GetDamage(bool& isCritical) const {
    // The limit applies to the finished figure: 12000 from Combatant comes out as 9999, and
    // isCritical stays as Combatant left it.
    return Within(kDamage, *this, Combatant::GetDamage(isCritical));
}

float KM_Unit::GetCriticalRate() const {
    return Within(kCriticalRate, *this, Combatant::GetCriticalRate());
}

float KM_Unit::GetCritDamageMultiplier() const {
    return Within(kCriticalMultiplier, *this, Combatant::GetCritDamageMultiplier());
}

float KM_Unit::GetAttackSpeed() const {
    return Within(kAttackSpeed, *this, Combatant::GetAttackSpeed());
}

int KM_Unit::GetHitsPerAttack() const {
    // A unit with data lands at least one hit per attack, whatever its modifiers say.
    return Within(kHitsPerAttack, *this, Combatant::GetHitsPerAttack());
}

int KM_Unit::GetAttackCountBeforeRest() const {
    return Within(kAttacksBeforeRest, *this, Combatant::GetAttackCountBeforeRest());
}

float KM_Unit::GetAttackRange() const {
    return Within(kAttackRange, *this, Combatant::GetAttackRange());
}

float KM_Unit::GetHitDelay() const {
    // This and the other durations below share one range, so none is negative or longer than 10
    // seconds.
    return Within(kSeconds, *this, Combatant::GetHitDelay());
}

float KM_Unit::GetRestTime() const {
    return Within(kSeconds, *this, Combatant::GetRestTime());
}

float KM_Unit::GetCastTime() const {
    return Within(kSeconds, *this, Combatant::GetCastTime());
}

float KM_Unit::GetAttackAnimTime() const {
    return Within(kSeconds, *this, Combatant::GetAttackAnimTime());
}

float KM_Unit::GetAttackCooldown() const {
    return Within(kSeconds, *this, Combatant::GetAttackCooldown());
}

KM_SO_Attack* KM_Unit::GetAttackBehavior() const {
    return m_UnitData ? m_UnitData->NormalAttackBehavior() : nullptr;
}

KM_SO_AttackAnim* KM_Unit::GetAttackAnim() const {
    // Can still be null when the data names no animation; the message below is only for missing
    // data.
    if (m_UnitData) return m_UnitData->AttackAnim();
    Log::Info("unit data for unit attack anim not found");
    return nullptr;
}
