/*
 * Fills the health bar over a breakable prop, counting negative health as zero.
 */
#include "battle/buildings/destructible_ui.h"

#include "battle/buildings/destructible.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_DestructibleUI);
REGISTER_TYPE(KM_DestructibleUIManager);

void KM_DestructibleUI::Describe(Fields& fields) {
    KM_WorldObjectUI::Describe(fields);
    fields.Required("m_HealthBarHolder", m_HealthBarHolder).Required("m_HealthImage", m_HealthImage);
}

void KM_DestructibleUI::UpdateHealthBar(float current, float max) {
    // While the holder is switched off the image keeps its last fill.
    if (m_HealthBarHolder->IsActiveSelf()) m_HealthImage->fillAmount = Ratio(std::max(current, 0.f), max);
}
