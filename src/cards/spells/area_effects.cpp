/*
 * Holds the spell effects that act on what lies around the strike point: damage, healing, buffs,
 * conversion, resurrection and land mines. Damage, healing and buffs take the base class's area
 * lists and then clear the selection marks that aiming left on units. Conversion and resurrection
 * show their targets by icons on the unit's bar instead, so they walk all targeted units, test
 * each one themselves and hide the icons after the strike.
 */
#include "battle/buildings/building.h"
#include "battle/combat/buff_data.h"
#include "battle/units/land_mine_data.h"
#include "battle/units/land_mine_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/unit_ui.h"
#include "cards/spells/add_buffs.h"
#include "cards/spells/spell_manager.h"

namespace {

// Measures flat distance by giving the unit the point's height. A unit at (3, 5, 4) is 5 away from
// (0, 0, 0) and so within radius 5, though its straight distance is about 7.1.
bool IsWithinOnGround(const KM_Unit& unit, const Vec3& point, float radius) {
    return Distance(Vec3(unit.Position().x, point.y, unit.Position().z), point) <= radius;
}

}  // namespace

// Deals the same damage to units and then buildings in the radius, with no falloff towards the
// edge. The damage is dealt as PLAYER, whichever sets are targeted.
class KM_SO_SE_DmgArea final : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_SpellEffect::Describe(fields);
        fields("m_Damage", m_Damage)("m_IgnoreArmor", m_IgnoreArmor);
    }

    void InvokeEffect(const Vec3& spawnPoint) override {
        // UnitsInArea returns a list of its own, so a unit that leaves its set when hit does not
        // disturb this loop.
        for (const Ref<KM_Unit>& unit : UnitsInArea(spawnPoint)) {
            unit->TakeDamage(m_Damage, KM_Allegiance::PLAYER, false, m_IgnoreArmor);
        }
        KM_SpellManager::Instance()->ClearSelectedUnits();
        for (const Ref<KM_Building>& building : BuildingsInArea(spawnPoint)) {
            building->TakeDamage(m_Damage, KM_Allegiance::PLAYER, false, m_IgnoreArmor);
        }
    }

private:
    int m_Damage = 100;
    bool m_IgnoreArmor = true;
};
REGISTER_TYPE(KM_SO_SE_DmgArea);

// Restores the same amount of health to units and then buildings in the radius.
class KM_SO_SE_HealArea final : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_SpellEffect::Describe(fields);
        fields("healingVaue", healingVaue);
    }

    void InvokeEffect(const Vec3& spawnPoint) override {
        for (const Ref<KM_Unit>& unit : UnitsInArea(spawnPoint)) {
            unit->RestoreHealth(healingVaue);
        }
        KM_SpellManager::Instance()->ClearSelectedUnits();
        for (const Ref<KM_Building>& building : BuildingsInArea(spawnPoint)) {
            building->RestoreHealth(healingVaue);
        }
    }

private:
    int healingVaue = 50;
};
REGISTER_TYPE(KM_SO_SE_HealArea);

REGISTER_TYPE(KM_SO_SE_AddBuffs);

void KM_SO_SE_AddBuffs::Describe(Fields& fields) {
    KM_SO_SpellEffect::Describe(fields);
    fields("m_BuffDataList", m_BuffDataList);
}

void KM_SO_SE_AddBuffs::InvokeEffect(const Vec3& spawnPoint) {
    // Buildings get nothing, even if the effect has building sets. Each unit receives the buffs in
    // list order.
    for (const Ref<KM_Unit>& unit : UnitsInArea(spawnPoint)) {
        for (KM_SO_BuffData* buff : m_BuffDataList) {
            unit->AddBuff(buff);
        }
    }
    KM_SpellManager::Instance()->ClearSelectedUnits();
}

/// Wins units over, by a fixed chance or by how badly each is hurt.
class KM_SO_SE_ConvertUnits final : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_SpellEffect::Describe(fields);
        fields.Required("m_ConvertToSet", m_ConvertToSet);
        fields("m_ConvertChanceBasedOnUnitHp", m_ConvertChanceBasedOnUnitHp)("m_ConvertChance", m_ConvertChance);
    }

    void InvokeEffect(const Vec3& spawnPoint) override {
        // Works on a copy of the sets, so a conversion may move a unit from one set to another
        // during the loop.
        for (const Ref<KM_Unit>& unit : TargetedUnits()) {
            if (!unit->IsDead() && IsWithinOnGround(*unit, spawnPoint, GetRadius())) {
                TryToConvert(*unit);
            }
            // Runs for units out of reach or not won over too, so no charm icon outlasts the aim.
            if (unit->UnitUI()) unit->UnitUI()->SetCharmIconVisibility(false);
        }
    }

    // Sets the icon both ways on each call, so a unit that the circle has moved away from loses it
    // again. The selection list of the base version is not used.
    void MarkTargetsInRadius(const Vec3& spellPos) override {
        for (const Ref<KM_Unit>& unit : TargetedUnits()) {
            if (const Ref<KM_UnitUI> bar = unit->UnitUI()) {
                bar->SetCharmIconVisibility(!unit->IsDead() && IsUnderCircle(*unit, spellPos));
            }
        }
    }

private:
    void TryToConvert(KM_Unit& unit) const {
        // By health, the roll runs on the unit's own scale: with 200 health at most and 50 left,
        // needed is 150, so a roll of 150 or less converts. The more a unit is hurt, the likelier
        // it is won over. With a fixed chance the scale is 100, and m_ConvertChance is the limit.
        const int highestRoll = m_ConvertChanceBasedOnUnitHp ? unit.GetMaxHealth() : 100;
        const int needed = m_ConvertChanceBasedOnUnitHp ? highestRoll - unit.GetCurrentHealth() : m_ConvertChance;
        if (Random::Range(0, highestRoll + 1) <= needed) {
            unit.Convert(m_ConvertToSet);
        } else {
            Log::Warning("Convert Failed");
        }
    }

    KM_SO_UnitRuntimeSets* m_ConvertToSet = nullptr;
    bool m_ConvertChanceBasedOnUnitHp = false;
    int m_ConvertChance = 0;  ///< Percent.
};
REGISTER_TYPE(KM_SO_SE_ConvertUnits);

// Needs target sets that still contain their dead units, since it looks for the dead only there.
// Living units in the radius are left alone.
class KM_SO_SE_ResurrectUnits final : public KM_SO_SpellEffect {
public:
    void InvokeEffect(const Vec3& spawnPoint) override {
        for (const Ref<KM_Unit>& unit : TargetedUnits()) {
            if (unit->IsDead() && IsWithinOnGround(*unit, spawnPoint, GetRadius())) {
                Log::Info("Ressurect : {}", unit->Name());
                unit->Resurrect();
            }
            if (unit->UnitUI()) unit->UnitUI()->SetDeadIconVisibility(false);
        }
    }

    void MarkTargetsInRadius(const Vec3& spellPos) override {
        for (const Ref<KM_Unit>& unit : TargetedUnitsInOrder()) {
            if (const Ref<KM_UnitUI> bar = unit->UnitUI()) {
                // The opposite test to the charm icon: only the dead are marked, and the icon goes
                // when the circle moves on.
                bar->SetDeadIconVisibility(unit->IsDead() && IsUnderCircle(*unit, spellPos));
            }
        }
    }
};
REGISTER_TYPE(KM_SO_SE_ResurrectUnits);

class KM_SO_SE_SpawnLandMine final : public KM_SO_SpellEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_SpellEffect::Describe(fields);
        fields.Required("m_LandMineData", m_LandMineData)("m_LandMineCount", m_LandMineCount);
    }

    void InvokeEffect(const Vec3& spawnPoint) override {
        // The effect's radius is the area for the mines; the targeted sets play no part.
        KM_LandMineManager::Instance()->SpawnLandMines(m_LandMineData, spawnPoint, GetRadius(), m_LandMineCount);
    }

    /// Mines reach nobody at the moment they are laid.
    void MarkTargetsInRadius(const Vec3&) override {}

private:
    KM_SO_LandMineData* m_LandMineData = nullptr;
    int m_LandMineCount = 0;
};
REGISTER_TYPE(KM_SO_SE_SpawnLandMine);
