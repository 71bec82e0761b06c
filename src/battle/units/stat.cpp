/*
 * Works out modified stats from a base value and lists of modifiers. Entries of the wanted type
 * are summed over the increase lists and over the multiply lists, then the base is raised by the
 * first sum and scaled by the second. Mana generation is a period, so there the same modifiers
 * shorten the value. SaveStatMod keeps a single entry per type, which suits the lookup, as that
 * stops at the first match.
 */
#include "battle/units/stat.h"

namespace {

float SumOf(std::initializer_list<const StatList*> lists, KM_StatsType statsType) {
    float sum = 0;
    for (const StatList* list : lists) {
        // A null list counts as an empty one, so callers can pass optional lists as they are.
        if (!list) continue;
        if (const KM_Stat* stat = KM_Stat::GetStatsModByType(*list, statsType)) sum += stat->Value();
    }
    return sum;
}

}  // namespace

bool CompareValue(float value, KM_ValueComparisonType comparison, float threshold) {
    switch (comparison) {
        // The comparison is exact, with no tolerance for rounding.
        case KM_ValueComparisonType::EQUAL: return value == threshold;
        case KM_ValueComparisonType::EQUAL_LESS: return value <= threshold;
        case KM_ValueComparisonType::EQUAL_MORE: return value >= threshold;
        case KM_ValueComparisonType::LESS_THAN: return value < threshold;
        case KM_ValueComparisonType::MORE_THAN: return value > threshold;
    }
    return false;
}

void KM_Stat::Describe(Fields& fields) {
    fields("m_StatsType", m_StatsType)("m_Value", m_Value);
}

// Values of one type add up: saving 5 and then 3 leaves one entry of 8.
void KM_Stat::SaveStatMod(StatList& statList, float value, KM_StatsType statsType) {
    const auto found = std::ranges::find(statList, statsType, &KM_Stat::m_StatsType);
    if (found == statList.end())
        statList.emplace_back(statsType, value);
    else
        found->m_Value += value;
}

const KM_Stat* KM_Stat::GetStatsModByType(const StatList& statsMods, KM_StatsType statsType) {
    for (const KM_Stat& stat : statsMods)
        if (stat.m_StatsType == statsType) return &stat;
    return nullptr;
}

float KM_Stat::GetModifiedStats(std::initializer_list<const StatList*> increaseLists,
                                std::initializer_list<const StatList*> multiplyLists, float statsValue,
                                KM_StatsType statsType) {
    const float increase = SumOf(increaseLists, statsType);
    const float multiply = SumOf(multiplyLists, statsType);
    if (statsType != KM_StatsType::MANA_GENERATION_RATE) {
        const float increased = statsValue + increase;
        // The multiplier also applies to the increase: 100 with +20 and +0.5 gives 120 + 60 = 180.
        return increased + increased * multiply;
    }

    // From -100 % on nothing is ever generated: the period is endless.
    if (multiply <= -1) return std::numeric_limits<float>::max();
    // A period of 10 with an increase of 2 and a multiplier of 1 becomes (10 - 2) / 2 = 4. An
    // increase above the base would make it negative, so it stops at 0. The check above keeps the
    // divisor positive.
    return std::max(0.f, (statsValue - increase) / (multiply + 1));
}

float KM_Stat::GetModifiedStats(float increaseStatMod, float multiplyStatMod, float statsValue) {
    // Gives the same result as the general case above for sums already at hand, but has no special
    // case for mana generation.
    return (statsValue + increaseStatMod) * (1 + multiplyStatMod);
}

Color KM_Stat::GetPositiveStatColor() {
    return Color::Hex(0x00ff00);
}

Color KM_Stat::GetNegativeStatColor() {
    return Color::Hex(0xff6b28);
}

Color KM_Stat::GetNeutralStatColor() {
    return Color::White();
}

void KM_BasicStats::Describe(Fields& fields) {
    fields("m_HealthPoint", m_HealthPoint)("m_Armor", m_Armor)("m_ViewDistance", m_ViewDistance);
}

void KM_UnitStats::Describe(Fields& fields) {
    KM_BasicStats::Describe(fields);
    fields("m_MoveSpeed", m_MoveSpeed)("m_Level", m_Level);
}
