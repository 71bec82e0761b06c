/*
 * Implements the squad card, whose numbers are all derived from its member entries, each a unit
 * type with a count. The totals run through one summing helper, with thin layers on top that pick
 * a value from the unit's stats or from its normal attack. Nothing is cached, so a change to a
 * member shows in the next call. The copy helpers give a copied card its own unit and attack
 * assets, so that editing the copy leaves the source card as it was.
 */
#include "cards/data/squad_data.h"

#include "battle/combat/attack.h"
#include "battle/units/factions.h"
#include "battle/units/unit_data.h"
#include "core/shell/localizer.h"

REGISTER_TYPE(KM_SO_SquadData);

namespace {

// Multiplies each unit's value by its count: 2 units of 50 and 1 of 80 give 180. Entries without
// unit data add nothing.
template <class ValueOf>
float SumOverUnits(const std::vector<KM_SquadMember>& members, ValueOf valueOf) {
    float total = 0;
    for (const KM_SquadMember& member : members) {
        if (member.m_UnitData) {
            total += static_cast<float>(valueOf(*member.m_UnitData)) * static_cast<float>(member.m_Count);
        }
    }
    return total;
}

template <class ValueOf>
float SumOverStats(const std::vector<KM_SquadMember>& members, ValueOf valueOf) {
    // std::invoke lets callers pass either a pointer to a getter or a lambda.
    return SumOverUnits(members, [&](const KM_SO_UnitData& unit) { return std::invoke(valueOf, unit.UnitStats()); });
}

template <class ValueOf>
float SumOverAttacks(const std::vector<KM_SquadMember>& members, ValueOf valueOf) {
    return SumOverUnits(members, [&](const KM_SO_UnitData& unit) {
        // A unit without a normal attack counts as 0, so it adds nothing to any attack total.
        return unit.NormalAttackBehavior() ? std::invoke(valueOf, *unit.NormalAttackBehavior()) : 0;
    });
}

KM_SO_UnitAttack* NewAttackLike(const KM_SO_UnitAttack& source) {
    // The pointer form of the cast gives null for any attack that is not ranged, and such an
    // attack becomes a melee one.
    const auto* ranged = dynamic_cast<const KM_SO_UnitAttackRanged*>(&source);
    if (!ranged) {
        return Assets::Create<KM_SO_UnitAttackMelee>();
    }
    auto* attack = Assets::Create<KM_SO_UnitAttackRanged>();
    // The projectile values are set here because CopyAttack sees only the common attack type. A
    // new kind of attack with values of its own needs a branch in this function.
    attack->SetProjectilePrefab(ranged->ProjectilePrefab());
    attack->SetSpeed(ranged->Speed());
    attack->SetProjectileMotion(ranged->ProjectileMotion());
    return attack;
}

// These two copy what a module file can say of a unit, and nothing else.

KM_SO_UnitAttack* CopyAttack(const KM_SO_UnitAttack& source) {
    KM_SO_UnitAttack* attack = NewAttackLike(source);
    attack->SetDamage(source.Damage());
    attack->SetCriticalRate(source.CriticalRate());
    attack->SetCritDamageMultiplier(source.CritDamageMultiplier());
    attack->SetHitsPerAttack(source.HitsPerAttack());
    attack->SetHitDelay(source.HitDelay());
    attack->SetAttackCountBeforeRest(source.AttackCountBeforeRest());
    attack->SetRestTime(source.RestTime());
    attack->SetAttackRange(source.AttackRange());
    attack->SetAttackSpeed(source.AttackSpeed());
    attack->AttackEffectRanges() = source.AttackEffectRanges();
    attack->SetTargetTo(source.TargetTo());
    return attack;
}

// The faction comes from the caller and not from the source unit, so the copy belongs to the card
// it is made for.
KM_SO_UnitData* CopyUnit(const KM_SO_UnitData& source, KM_SO_Factions* faction) {
    auto* unit = Assets::Create<KM_SO_UnitData>();
    unit->SetFaction(faction);
    unit->SpawnSfxList() = source.SpawnSfxList();
    // The list is copied but the abilities in it are shared with the source unit.
    unit->Abilities() = source.Abilities();
    unit->SetUnitSize(source.UnitSize());
    unit->UnitStats() = source.UnitStats();
    // Must follow the line that copies the stats, which would otherwise bring the source's level
    // back.
    unit->UnitStats().SetLevel(0);
    if (source.NormalAttackBehavior()) {
        // The attack gets its own copy, so changing the new unit's damage or range does not reach
        // the source.
        unit->SetNormalAttackBehavior(CopyAttack(*source.NormalAttackBehavior()));
    }
    unit->SetAttackAnim(source.AttackAnim());
    unit->SetHeadSprite(source.HeadSprite());
    unit->SetHeadBackSprite(source.HeadBackSprite());
    unit->SetBodySprite(source.BodySprite());
    unit->SetBodyBackSprite(source.BodyBackSprite());
    unit->SetArmLSprite(source.ArmLSprite());
    unit->SetArmRSprite(source.ArmRSprite());
    unit->SetAnimController(source.AnimController());
    return unit;
}

}  // namespace

void KM_SO_SquadData::Describe(Fields& fields) {
    KM_SO_CardData::Describe(fields);
    fields("m_ExpToLevelUp", m_ExpToLevelUp)("m_TrainingTime", m_TrainingTime);
    fields("m_Archetype", m_Archetype)("m_Faction", m_Faction);
    fields("m_SquadUpgradeFrom", m_SquadUpgradeFrom)("m_SquadUpgradeChoiceData", m_SquadUpgradeChoiceData);
    fields("m_SquadMembers", m_SquadMembers);
}

std::string KM_SO_SquadData::GetCardName(const std::string& languageCode) const {
    return isMod ? ModName(languageCode) : KM_Localizer::GetSquadName(CardID());
}

std::string KM_SO_SquadData::GetCardDesc() const {
    return isMod ? ModDesc() : KM_Localizer::GetSquadCardEffectDesc(CardID());
}

void KM_SO_SquadData::CopyCardData(const KM_SO_CardData& source) {
    // Throws std::bad_cast for a source that is not a squad, before anything on this card has
    // changed.
    const auto& squad = dynamic_cast<const KM_SO_SquadData&>(source);
    KM_SO_CardData::CopyCardData(source);
    // Set before the unit is copied, because CopyUnit is handed this faction.
    m_Faction = squad.m_Faction;
    if (!squad.m_SquadMembers.empty()) {
        const KM_SquadMember first = squad.m_SquadMembers.front();
        // Appends and does not replace: a card that already has members keeps them, and a second
        // call adds another entry. Only the first entry is taken, with its count, and its unit
        // data must not be null.
        m_SquadMembers.emplace_back(CopyUnit(*first.m_UnitData, m_Faction), first.m_Count);
    }
}

CardList KM_SO_SquadData::UpgradeSources() const {
    return {m_SquadUpgradeFrom.begin(), m_SquadUpgradeFrom.end()};
}

CardList KM_SO_SquadData::UpgradeChoices() const {
    return {m_SquadUpgradeChoiceData.begin(), m_SquadUpgradeChoiceData.end()};
}

// Counts units and not entries: entries of 3 and 2 give 5.
int KM_SO_SquadData::GetMemberCount() const {
    int count = 0;
    for (const KM_SquadMember& member : m_SquadMembers) {
        count += member.m_Count;
    }
    return count;
}

float KM_SO_SquadData::GetTotalHealth() const {
    return SumOverStats(m_SquadMembers, &KM_UnitStats::HealthPoint);
}

float KM_SO_SquadData::GetTotalArmor() const {
    return SumOverStats(m_SquadMembers, &KM_UnitStats::Armor);
}

float KM_SO_SquadData::GetTotalMoveSpeed() const {
    return SumOverStats(m_SquadMembers, &KM_UnitStats::MoveSpeed);
}

KM_MinMax KM_SO_SquadData::GetTotalDamage() const {
    // The low and high ends are summed separately. Two units of 3 to 5 and one of 10 to 12 give 16
    // to 22.
    return {SumOverAttacks(m_SquadMembers, [](const KM_SO_Attack& attack) { return attack.Damage().minValue; }),
            SumOverAttacks(m_SquadMembers, [](const KM_SO_Attack& attack) { return attack.Damage().maxValue; })};
}

float KM_SO_SquadData::GetTotalAttackSpeed() const {
    return SumOverAttacks(m_SquadMembers, &KM_SO_Attack::AttackSpeed);
}

int KM_SO_SquadData::GetTotalHitsPerAttack() const {
    // The shared helper sums in float, so the result is turned back into a whole number.
    return TruncateToInt(SumOverAttacks(m_SquadMembers, &KM_SO_Attack::HitsPerAttack));
}

float KM_SO_SquadData::GetTotalCriticalChance() const {
    return SumOverAttacks(m_SquadMembers, &KM_SO_Attack::CriticalRate);
}

float KM_SO_SquadData::GetTotalAttackRange() const {
    return SumOverAttacks(m_SquadMembers, &KM_SO_Attack::AttackRange);
}

// Turns any of the totals into an average: a total of 12 over 4 units gives 3. The check keeps an
// empty squad from dividing by zero.
float KM_SO_SquadData::PerMember(float total) const {
    const int count = GetMemberCount();
    return count > 0 ? total / static_cast<float>(count) : 0;
}

float KM_SO_SquadData::GetAverageAttackAnimTime() const {
    // Each attack is asked for its duration at the squad's summed attack speed.
    const float speed = GetTotalAttackSpeed();
    const float duration = PerMember(SumOverAttacks(
        m_SquadMembers, [speed](const KM_SO_Attack& attack) { return attack.GetAttackDurationMod(speed); }));
    // Two units with an animation of 0.4 and a duration of 1.6 each average to 0.4 / 1.6 = 0.25. A
    // duration of zero, as in a squad without attacks, gives 0.
    return duration > 0 ? PerMember(SumOverAttacks(m_SquadMembers, &KM_SO_Attack::AttackAnimTime)) / duration : 0;
}

bool KM_SO_SquadData::IsContainTowerUnits() const {
    // One tower unit is enough; an empty squad gives false.
    return std::ranges::any_of(
        m_SquadMembers, [](const KM_SquadMember& member) { return member.m_UnitData && member.m_UnitData->IsTower(); });
}

void KM_SO_SquadData::SetMemberCount(int count) {
    // Without members this does nothing. Other entries keep their counts, so with entries of 3 and
    // 2, setting 5 makes GetMemberCount return 7.
    if (!m_SquadMembers.empty()) {
        m_SquadMembers.front().m_Count = count;
    }
}

void KM_SO_SquadData::GetIconFromUnitSprite() {
    // at() throws std::out_of_range for a squad without members, so add the first member, with its
    // unit data, before calling this.
    const KM_SO_UnitData& unit = *m_SquadMembers.at(0).m_UnitData;
    SetCardIcon(unit.HeadSprite() ? unit.HeadSprite() : unit.BodySprite());
}

std::vector<KM_SO_Ability*> KM_SO_SquadData::DistinctAbilities() const {
    std::vector<KM_SO_Ability*> abilities;
    for (const KM_SquadMember& member : m_SquadMembers) {
        if (!member.m_UnitData) continue;
        for (KM_SO_Ability* ability : member.m_UnitData->Abilities()) {
            // Compares pointers, so two separate assets with equal contents both stay. The list is
            // searched each time to keep the order: units with A, B and then B, C give A, B, C.
            if (ability && std::ranges::find(abilities, ability) == abilities.end()) abilities.push_back(ability);
        }
    }
    return abilities;
}
