/*
 * Drives the bar over a building, which shows a fill, an icon and a capture notice. The bar and
 * icon sprites are chosen together by side, while the fill follows the numbers passed in. Both the
 * allegiance method and the capture notice write the icon, so the later call decides which one
 * shows.
 */
#include "battle/buildings/building_ui.h"

#include "battle/buildings/building.h"
#include "core/framework/floating_text.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_BuildingUI);
REGISTER_TYPE(KM_BuildingUIManager);

void KM_BuildingUI::Describe(Fields& fields) {
    KM_WorldObjectUI::Describe(fields);
    fields.Required("m_HealthImage", m_HealthImage).Required("m_IconImage", m_IconImage);
    fields("m_PlayerHpSprite", m_PlayerHpSprite)("m_PlayerIconSprite", m_PlayerIconSprite);
    fields("m_EnemyHpSprite", m_EnemyHpSprite)("m_EnemyIconSprite", m_EnemyIconSprite);
    fields("m_OtherHpSprite", m_OtherHpSprite)("m_OtherIconSprite", m_OtherIconSprite);
    fields.Required("m_NotifGo", m_NotifGo).Required("m_TextSpawner", m_TextSpawner);
}

void KM_BuildingUI::SetHealtBarImageBasedOnAllegiance(KM_Allegiance allegiance) {
    // Both sprites are assigned in one step, so the bar and the icon cannot show different sides.
    // A side that is neither PLAYER nor ENEMY gets the Other pair.
    std::tie(m_HealthImage->sprite, m_IconImage->sprite) =
        allegiance == KM_Allegiance::PLAYER  ? std::pair(m_PlayerHpSprite, m_PlayerIconSprite)
        : allegiance == KM_Allegiance::ENEMY ? std::pair(m_EnemyHpSprite, m_EnemyIconSprite)
                                             : std::pair(m_OtherHpSprite, m_OtherIconSprite);
}

void KM_BuildingUI::UpdateHealthBar(float current, float max) {
    // Negative values count as zero: -5 of 120 gives an empty bar, 30 of 120 a quarter.
    const float ratio = Ratio(std::max(current, 0.f), max);
    // The parent is switched rather than the image, so an empty bar disappears together with
    // whatever surrounds it.
    m_HealthImage->Object()->Parent()->SetActive(ratio > 0);
    m_HealthImage->fillAmount = ratio;
}

void KM_BuildingUI::SetCaptureNotifVisibility(bool value) {
    m_NotifGo->SetActive(value);
    m_IconImage->sprite = m_PlayerIconSprite;
}
