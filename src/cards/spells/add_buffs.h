#pragma once

#include "cards/spells/spell_effect.h"

class KM_SO_BuffData;

/// Gives its buffs to every targeted unit in the area.
class KM_SO_SE_AddBuffs final : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override;
    void InvokeEffect(const Vec3& spawnPoint) override;

    const std::vector<KM_SO_BuffData*>& GetBuffDataList() const { return m_BuffDataList; }

private:
    std::vector<KM_SO_BuffData*> m_BuffDataList;
};
