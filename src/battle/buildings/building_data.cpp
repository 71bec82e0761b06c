/*
 * Ties a building definition's fields to the names they are described by, among them its starting
 * state, attack and stats.
 */
#include "battle/buildings/building_data.h"

#include "battle/combat/attack.h"
#include "battle/flow/state.h"

REGISTER_TYPE(KM_SO_Building);

void KM_SO_Building::Describe(Fields& fields) {
    fields("m_BuildingName", m_BuildingName)("m_BuildingStats", m_BuildingStats);
    fields("m_BuildingBehavior", m_BuildingBehavior)("m_AttackBehavior", m_AttackBehavior);
    fields("m_BuildingType", m_BuildingType)("m_CanBeCaptured", m_CanBeCaptured);
}
