/*
 * Holds the settings of a kind of mine and the effects it sets off. The mine calls ExecuteEffects
 * at each tick with its position, and each effect in turn receives that position and the shared
 * radius. UnitMineEffect finds the units in reach, and its subclasses buff, damage or heal them.
 */
#include "battle/units/land_mine_data.h"

#include "battle/combat/buff_data.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"

REGISTER_TYPE(KM_SO_LandMineData);

void KM_SO_LandMineData::Describe(Fields& fields) {
    fields("m_DataID", m_DataID)("m_DataName", m_DataName);
    fields("m_EffectRadius", m_EffectRadius)("m_UpdateTick", m_UpdateTick)("m_LifeTime", m_LifeTime);
    fields("m_LandMineEffects", m_LandMineEffects).Required("m_Prefab", m_Prefab);
}

void KM_SO_LandMineData::ExecuteEffects(const Vec3& landMinePos) const {
    for (KM_SO_LandMineEffect* effect : m_LandMineEffects) effect->InvokeEffect(landMinePos, m_EffectRadius);
}

/// Does something to every unit of one fixed set within the mine's radius.
class UnitMineEffect : public KM_SO_LandMineEffect {
public:
    void Describe(Fields& fields) override { fields.Required("m_TargetUnitRuntimeSet", m_TargetUnitRuntimeSet); }
    void InvokeEffect(const Vec3& minePos, float radius) final {
        // Loops over a copy, because Affect may kill a unit and so change the set. A reference can
        // be empty by the time its turn comes, hence the check.
        for (const Ref<KM_Unit>& unit : std::vector(m_TargetUnitRuntimeSet->Entities()))
            if (unit && Reaches(Distance(unit->Position(), minePos), radius)) Affect(*unit);
    }

private:
    // The edge is outside by default: with a radius of 3, a unit exactly 3 away is not reached.
    virtual bool Reaches(float distance, float radius) const { return distance < radius; }
    virtual void Affect(KM_Unit& unit) = 0;

    KM_SO_UnitRuntimeSets* m_TargetUnitRuntimeSet = nullptr;
};

class KM_SO_LME_AddBuff final : public UnitMineEffect {
public:
    void Describe(Fields& fields) override {
        UnitMineEffect::Describe(fields);
        fields.Required("m_BuffData", m_BuffData);
    }

private:
    // Here the edge counts, so a unit exactly at the radius gets the buff but would not be hit by
    // KM_SO_LME_Damage.
    bool Reaches(float distance, float radius) const override { return distance <= radius; }
    void Affect(KM_Unit& unit) override { unit.AddBuff(m_BuffData); }

    KM_SO_BuffData* m_BuffData = nullptr;
};
REGISTER_TYPE(KM_SO_LME_AddBuff);

class KM_SO_LME_Damage final : public UnitMineEffect {
public:
    void Describe(Fields& fields) override {
        UnitMineEffect::Describe(fields);
        fields("m_DamageOverTime", m_DamageOverTime)("m_IgnoreArmor", m_IgnoreArmor);
    }

private:
    void Affect(KM_Unit& unit) override {
        // Mines hurt on behalf of no side; the unit set alone decides who is hit.
        unit.TakeDamage(m_DamageOverTime, KM_Allegiance::NEUTRAL, false, m_IgnoreArmor);
    }

    // The damage of a single tick, not a total: 5 with a tick of 1 second takes about 5 per
    // second, before armor.
    int m_DamageOverTime = 0;
    bool m_IgnoreArmor = false;
};
REGISTER_TYPE(KM_SO_LME_Damage);

class KM_SO_LME_Heal final : public UnitMineEffect {
public:
    void Describe(Fields& fields) override {
        UnitMineEffect::Describe(fields);
        fields("m_HealOverTime", m_HealOverTime);
    }

private:
    void Affect(KM_Unit& unit) override { unit.RestoreHealth(m_HealOverTime); }

    // Also per tick, so a shorter tick heals faster with the same number.
    int m_HealOverTime = 0;
};
REGISTER_TYPE(KM_SO_LME_Heal);
