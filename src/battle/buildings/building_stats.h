/*
 * Adds mana figures to the basic stats, and pairs a building type with two lists of modifiers, one
 * of increases and one of multipliers.
 */
#pragma once

#include "battle/buildings/building_type.h"
#include "battle/units/stat.h"

class KM_BuildingStats : public KM_BasicStats {
public:
    void Describe(Fields& fields);
    float ManaGenerationRate() const { return m_ManaGenerationRate; }
    void SetManaGenerationRate(float value) { m_ManaGenerationRate = value; }
    int ManaPerGeneration() const { return m_ManaPerGeneration; }
    void SetManaPerGeneration(int value) { m_ManaPerGeneration = value; }

private:
    /// Seconds between two generations.
    float m_ManaGenerationRate = 0;
    // Whole mana only, while the interval above may be a fraction of a second.
    int m_ManaPerGeneration = 0;
};

/// One side's modifiers for all its buildings of one type.
class KM_BuildingStatsMod {
public:
    // Has to be asked for, because the constructor below suppresses the implicit one.
    KM_BuildingStatsMod() = default;
    // Explicit, so that a bare building type is not silently converted into an empty set of
    // modifiers.
    explicit KM_BuildingStatsMod(KM_BuildingType buildingType) : m_BuildingType(buildingType) {}
    void Describe(Fields& fields);
    KM_BuildingType BuildingType() const { return m_BuildingType; }
    // Gives out the list itself, so callers can add to it in place.
    std::vector<KM_Stat>& IncreaseStatsMods() { return m_IncreaseStatsMods; }
    const std::vector<KM_Stat>& IncreaseStatsMods() const { return m_IncreaseStatsMods; }
    std::vector<KM_Stat>& MultiplyStatsMods() { return m_MultiplyStatsMods; }
    const std::vector<KM_Stat>& MultiplyStatsMods() const { return m_MultiplyStatsMods; }

private:
    KM_BuildingType m_BuildingType = KM_BuildingType::NONE;
    std::vector<KM_Stat> m_IncreaseStatsMods;
    std::vector<KM_Stat> m_MultiplyStatsMods;
};
