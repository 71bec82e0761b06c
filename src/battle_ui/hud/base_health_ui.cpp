/*
 * Shows a base's health as text and as a bar, and converts the icon's screen position into a world
 * point. Init sets the icon and the first values; UpdateHealth alone serves for later changes.
 */
#include "battle_ui/hud/base_health_ui.h"

#include "engine/data/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"

REGISTER_TYPE(KM_BaseHealthUI);

void KM_BaseHealthUI::Describe(Fields& fields) {
    fields.Required("m_IconImage", m_IconImage).Required("m_HealthText", m_HealthText);
    fields.Required("m_HealthBar", m_HealthBar);
}

void KM_BaseHealthUI::OnCreated() {
    m_CameraMain = Camera::Main();
}

void KM_BaseHealthUI::Init(Sprite* baseSprite, float currentHealth, float maxHealth) {
    if (baseSprite) m_IconImage->sprite = baseSprite;
    UpdateHealth(currentHealth, maxHealth);
}

// Health of 50 out of 200 fills the bar to 0.25.
void KM_BaseHealthUI::UpdateHealth(float currentHealth, float maxHealth) {
    m_HealthText->SetText(FormatFloat(currentHealth) + "/" + FormatFloat(maxHealth));
    // A base without a maximum shows an empty bar rather than one filled with a division by zero.
    m_HealthBar->fillAmount = maxHealth > 0 ? currentHealth / maxHealth : 0;
}

Vec3 KM_BaseHealthUI::GetIconPos() const {
    // Looks the main camera up again if none was found at creation.
    return (m_CameraMain ? m_CameraMain : Camera::Main())->ScreenToWorldPoint(m_IconImage->Position());
}
