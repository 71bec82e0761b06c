/*
 * Maps the fields of buffs and their effects to asset keys. Only KM_SO_BuffData is registered
 * here; the concrete effects register themselves and add their own keys to the base's.
 */
#include "battle/combat/buff_data.h"

#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_BuffData);

void KM_SO_BuffEffect::Describe(Fields& fields) {
    fields("m_UpdateTick", m_UpdateTick)("newAssetName", newAssetName);
}

void KM_SO_BuffData::Describe(Fields& fields) {
    fields("m_BuffID", m_BuffID)("m_BuffLocalizationID", m_BuffLocalizationID)("m_BuffName", m_BuffName);
    fields("m_BuffIcon", m_BuffIcon)("m_BuffDesc", m_BuffDesc)("m_IsInfinteDurationBuff", m_IsInfinteDurationBuff);
    fields("m_BuffDuration", m_BuffDuration)("m_IsStackable", m_IsStackable)("m_BuffEffects", m_BuffEffects);
}
