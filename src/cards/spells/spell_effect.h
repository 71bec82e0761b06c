#pragma once

#include "engine/engine.h"

class KM_Building;
class KM_SO_BuildingRuntimeSets;
class KM_SO_UnitRuntimeSets;
class KM_Unit;

/// What a spell does at the point it strikes.
class KM_SO_SpellEffect : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Without an id of its own it goes by its asset name.
    void OnLoaded() override;

    virtual void InvokeEffect(const Vec3& spawnPoint) = 0;
    /// Shows, while the player aims, what the effect would reach.
    virtual void MarkTargetsInRadius(const Vec3& spellPos);
    virtual float GetRadius() const { return m_Radius; }

    const std::vector<KM_SO_UnitRuntimeSets*>& TargetedUnitSets() const { return m_TargetedUnitSets; }
    const std::vector<KM_SO_BuildingRuntimeSets*>& TargetedBuildingSets() const { return m_TargetedBuildingSets; }

    std::string spellEffectID;
    std::string spellEffectDesc;  ///< The card editor's label.

protected:
    /// The units and buildings of the targeted sets, set by set, the latest to join first.
    std::vector<Ref<KM_Unit>> TargetedUnits() const;
    /// The same, each set from its first unit to its last, as aiming marks them.
    std::vector<Ref<KM_Unit>> TargetedUnitsInOrder() const;
    std::vector<Ref<KM_Unit>> UnitsInArea(const Vec3& point) const;
    std::vector<Ref<KM_Building>> BuildingsInArea(const Vec3& point) const;
    /// Whether aiming at the point marks the unit.
    bool IsUnderCircle(const KM_Unit& unit, const Vec3& point) const;

private:
    float m_Radius = 0;
    std::vector<KM_SO_UnitRuntimeSets*> m_TargetedUnitSets;
    std::vector<KM_SO_BuildingRuntimeSets*> m_TargetedBuildingSets;
};
