#pragma once

#include "engine/engine.h"

enum class KM_StatsType {
    NONE = 0,
    MAX_HEALTH = 1,
    CURRENT_HEALTH = 2,
    ARMOR = 3,
    VIEW_DISTANCE = 4,
    MOVE_SPEED = 5,
    DAMAGE = 6,
    CRITICAL_RATE = 7,
    CRITICAL_MULTIPLIER = 8,
    HITS_PER_ATTACK = 10,
    ATTACK_SPEED = 13,
    ATTACK_COUNT_BEFORE_REST = 14,
    REST_TIME = 15,
    ATTACK_RANGE = 16,
    USAGE_COST = 17,
    MANA_GENERATION_RATE = 18,
    MANA_PER_GENERATION = 19,
    USAGE_COUNT = 20,
};

/// Which of a holder's two lists a modifier goes into.
enum class KM_StatsModifierCalculationType { NONE, INCREASE, MULTIPLY };

enum class KM_ValueComparisonType { EQUAL, EQUAL_LESS, EQUAL_MORE, LESS_THAN, MORE_THAN };

/// False for a comparison that is none of the five.
bool CompareValue(float value, KM_ValueComparisonType comparison, float threshold);

class KM_Stat;
using StatList = std::vector<KM_Stat>;

/// One stat modifier. In a multiply list 0.25 means +25 %.
class KM_Stat {
public:
    KM_Stat() = default;
    KM_Stat(KM_StatsType statsType, float value) : m_StatsType(statsType), m_Value(value) {}
    void Describe(Fields& fields);
    KM_StatsType StatsType() const { return m_StatsType; }
    void SetStatsType(KM_StatsType value) { m_StatsType = value; }
    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

    /// Adds to the list's entry of that kind, or appends one. Saving the negative value takes a modifier back.
    static void SaveStatMod(StatList& statList, float value, KM_StatsType statsType);
    /// The first entry of that kind, which is the only one that counts; null without one.
    static const KM_Stat* GetStatsModByType(const StatList& statsMods, KM_StatsType statsType);
    /// (base + increases) * (1 + multipliers). The mana generation rate is a period, so modifiers shorten it instead.
    /// Null lists count as empty.
    static float GetModifiedStats(std::initializer_list<const StatList*> increaseLists,
                                  std::initializer_list<const StatList*> multiplyLists, float statsValue,
                                  KM_StatsType statsType);
    static float GetModifiedStats(float increaseStatMod, float multiplyStatMod, float statsValue);

    static Color GetPositiveStatColor();
    static Color GetNegativeStatColor();
    static Color GetNeutralStatColor();

private:
    KM_StatsType m_StatsType = KM_StatsType::NONE;
    float m_Value = 0;
};

/// The base stats that units and buildings share.
class KM_BasicStats {
public:
    void Describe(Fields& fields);
    int HealthPoint() const { return m_HealthPoint; }
    void SetHealthPoint(int value) { m_HealthPoint = value; }
    float Armor() const { return m_Armor; }
    void SetArmor(float value) { m_Armor = value; }
    float ViewDistance() const { return m_ViewDistance; }
    void SetViewDistance(float value) { m_ViewDistance = value; }

private:
    int m_HealthPoint = 0;
    float m_Armor = 0;
    float m_ViewDistance = 10;
};

class KM_UnitStats : public KM_BasicStats {
public:
    void Describe(Fields& fields);
    float MoveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(float value) { m_MoveSpeed = value; }
    int Level() const { return m_Level; }
    void SetLevel(int value) { m_Level = value; }

private:
    float m_MoveSpeed = 2;
    int m_Level = 0;
};
