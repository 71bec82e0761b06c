#pragma once

#include "cards/spells/spell_effect.h"

class KM_SO_SquadData;

/// Summons a squad at the point.
class KM_SO_SE_SpawnSquads : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override;
    void InvokeEffect(const Vec3& spawnPoint) override;
    /// A summons reaches nobody, so there is nothing to mark.
    void MarkTargetsInRadius(const Vec3& /*spellPos*/) override {}
    /// The average attack range of the summoned units.
    float GetRadius() const override;

    KM_SO_SquadData* GetSquadData() const { return m_SquadData; }

private:
    KM_SO_SquadData* m_SquadData = nullptr;
    bool m_IsPlayerSquad = false;
    bool m_SnapToCenterOfGrid = false;
};
