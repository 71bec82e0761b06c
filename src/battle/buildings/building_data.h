#pragma once

#include "battle/buildings/building_stats.h"

class KM_SO_BuildingAttack;
class KM_SO_State;

/// A building's definition.
class KM_SO_Building final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& BuildingName() const { return m_BuildingName; }
    const KM_BasicStats& BuildingStats() const { return m_BuildingStats; }
    KM_SO_State* BuildingBehavior() const { return m_BuildingBehavior; }
    KM_SO_BuildingAttack* AttackBehavior() const { return m_AttackBehavior; }
    KM_BuildingType BuildingType() const { return m_BuildingType; }
    bool CanBeCaptured() const { return m_CanBeCaptured; }

private:
    std::string m_BuildingName;
    KM_BasicStats m_BuildingStats;
    /// The state it starts in, and returns to whenever it changes sides. May be null.
    KM_SO_State* m_BuildingBehavior = nullptr;
    KM_SO_BuildingAttack* m_AttackBehavior = nullptr;
    KM_BuildingType m_BuildingType = KM_BuildingType::NONE;
    bool m_CanBeCaptured = false;
};
