/*
 * Keeps a copy of a unit's icon and name in its squad line, refreshed only when ChangeIcon runs; a
 * line without unit data keeps what it had.
 */
#include "battle/units/squad_member.h"

#include "battle/units/unit_data.h"
#include "engine/render/sprite.h"

KM_SquadMember::KM_SquadMember(KM_SO_UnitData* unitData, int count) : m_UnitData(unitData), m_Count(count) {
    ChangeIcon();
}

void KM_SquadMember::Describe(Fields& fields) {
    fields("m_UnitData", m_UnitData)("m_Count", m_Count)("m_Icon", m_Icon)("m_UnitName", m_UnitName);
}

void KM_SquadMember::ChangeIcon() {
    if (!m_UnitData) return;
    m_Icon = m_UnitData->HeadSprite();
    m_UnitName = m_UnitData->UnitName();
}
