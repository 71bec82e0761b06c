/*
 * Shows on screen what the unit reports. The setters write straight to the widgets and remember
 * nothing, so the unit has to call again after each change of health or side.
 */
#include "battle/units/unit_ui.h"

#include "battle/combat/buff_icon.h"
#include "battle/units/unit.h"
#include "core/framework/floating_text.h"
#include "engine/data/numbers.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_UnitUI);
REGISTER_TYPE(KM_UnitUIManager);

void KM_UnitUI::Describe(Fields& fields) {
    // The base class describes its own fields first; without this call they would be left out.
    KM_WorldObjectUI::Describe(fields);
    fields.Required("m_HealthBarHolder", m_HealthBarHolder).Required("m_healthImage", m_healthImage);
    fields("m_ShowHealthText", m_ShowHealthText).Required("m_HealthText", m_HealthText);
    fields("m_PlayerHpSprite", m_PlayerHpSprite)("m_EnemyHpSprite", m_EnemyHpSprite);
    fields("m_OtherHpSprite", m_OtherHpSprite);
    fields.Required("m_DeadIcon", m_DeadIcon).Required("m_CharmIcon", m_CharmIcon);
    fields.Required("m_BuffUIManager", m_BuffUIManager).Required("m_ManaTextSpawner", m_ManaTextSpawner);
}

void KM_UnitUI::SetHealtBarImageBasedOnAllegiance(KM_Allegiance allegiance) {
    // A side that is neither player nor enemy gets the third sprite.
    m_healthImage->sprite = allegiance == KM_Allegiance::PLAYER  ? m_PlayerHpSprite
                            : allegiance == KM_Allegiance::ENEMY ? m_EnemyHpSprite
                                                                 : m_OtherHpSprite;
}

void KM_UnitUI::UpdateHealthBar(float current, float max) {
    // Health below zero is shown as zero, in both bar and text: -5 of 80 is an empty bar. At 20 of
    // 80 the fill is 0.25.
    const float shown = std::max(current, 0.f);
    m_healthImage->fillAmount = Ratio(shown, max);
    m_HealthText->SetActive(m_ShowHealthText);
    if (m_ShowHealthText) m_HealthText->SetText(FormatFloat(shown) + "/" + FormatFloat(max));
}

void KM_UnitUI::ShowHealthBarVisibility(bool value) {
    m_HealthBarHolder->SetActive(value);
}

void KM_UnitUI::SetDeadIconVisibility(bool isVisible) {
    m_DeadIcon->SetActive(isVisible);
}

void KM_UnitUI::SetCharmIconVisibility(bool isVisible) {
    m_CharmIcon->SetActive(isVisible);
}
