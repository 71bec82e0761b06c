/*
 * Gives spell effects their common fields and the search for targets. The search joins the members
 * of the targeted sets into a fresh list and keeps those within GetRadius, which is virtual, so a
 * derived effect can supply another reach. While the player aims, MarkTargetsInRadius passes units
 * to the spell manager, which holds the selection.
 */
#include "cards/spells/spell_effect.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/lists.h"
#include "cards/spells/spell_manager.h"

namespace {

template <class Set>
auto MembersOf(const std::vector<Set*>& sets) {
    // The decltype is never evaluated, so an empty list of sets is fine and yields no members. The
    // list is a copy, which lets callers change the sets while they walk it.
    std::remove_cvref_t<decltype(sets.front()->Entities())> members;
    for (const Set* set : sets) {
        members.insert(members.end(), set->Entities().rbegin(), set->Entities().rend());
    }
    return members;
}

}  // namespace

void KM_SO_SpellEffect::Describe(Fields& fields) {
    fields("spellEffectID", spellEffectID)("spellEffectDesc", spellEffectDesc)("m_Radius", m_Radius);
    fields("m_TargetedUnitSets", m_TargetedUnitSets)("m_TargetedBuildingSets", m_TargetedBuildingSets);
}

void KM_SO_SpellEffect::OnLoaded() {
    if (spellEffectID.empty()) {
        spellEffectID = Name();
    }
}

// Meant to be called again as the circle moves: units that died or are no longer under it are
// unmarked in the same pass.
void KM_SO_SpellEffect::MarkTargetsInRadius(const Vec3& spellPos) {
    const auto manager = KM_SpellManager::Instance();
    for (const Ref<KM_Unit>& unit : TargetedUnitsInOrder()) {
        if (!unit->IsDead() && IsUnderCircle(*unit, spellPos)) {
            manager->SaveSelectedUnit(unit);
        } else {
            manager->RemoveSelectedUnit(unit);
        }
    }
}

std::vector<Ref<KM_Unit>> KM_SO_SpellEffect::TargetedUnits() const {
    return MembersOf(m_TargetedUnitSets);
}

std::vector<Ref<KM_Unit>> KM_SO_SpellEffect::TargetedUnitsInOrder() const {
    std::vector<Ref<KM_Unit>> units;
    for (const KM_SO_UnitRuntimeSets* set : m_TargetedUnitSets) {
        units.insert(units.end(), set->Entities().begin(), set->Entities().end());
    }
    return units;
}

std::vector<Ref<KM_Unit>> KM_SO_SpellEffect::UnitsInArea(const Vec3& point) const {
    // Height counts in this distance, and a unit exactly at the radius is included. Dead units are
    // not filtered out.
    return CardLists::Where(TargetedUnits(),
                            [&](const Ref<KM_Unit>& unit) { return Distance(unit->Position(), point) <= GetRadius(); });
}

std::vector<Ref<KM_Building>> KM_SO_SpellEffect::BuildingsInArea(const Vec3& point) const {
    return CardLists::Where(MembersOf(m_TargetedBuildingSets), [&](const Ref<KM_Building>& building) {
        return Distance(building->Position(), point) < GetRadius();
    });
}

bool KM_SO_SpellEffect::IsUnderCircle(const KM_Unit& unit, const Vec3& point) const {
    return Distance(unit.Position(), point) < GetRadius();
}
