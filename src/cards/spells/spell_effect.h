#pragma once

#include "engine/engine.h"

class KM_SO_BuildingRuntimeSets;
class KM_SO_UnitRuntimeSets;

/// What a spell does at the point it strikes.
class KM_SO_SpellEffect : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual void InvokeEffect(const Vec3& spawnPoint) = 0;
    /// Shows, while the player aims, what the effect would reach.
    virtual void MarkTargetsInRadius(const Vec3& spellPos);
    virtual float GetRadius() const { return m_Radius; }

    const std::vector<KM_SO_UnitRuntimeSets*>& TargetedUnitSets() const { return m_TargetedUnitSets; }
    const std::vector<KM_SO_BuildingRuntimeSets*>& TargetedBuildingSets() const { return m_TargetedBuildingSets; }

    std::string spellEffectID;
    std::string spellEffectDesc;  ///< The card editor's label.

private:
    float m_Radius = 0;
    std::vector<KM_SO_UnitRuntimeSets*> m_TargetedUnitSets;
    std::vector<KM_SO_BuildingRuntimeSets*> m_TargetedBuildingSets;
};
