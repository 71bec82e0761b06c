/*
 * Draws the player's mana as text and as a bar, by polling the battle's resources at the physics
 * rate and redrawing only on a change.
 */
#include "battle_ui/hud/resources_ui.h"

#include "battle/flow/battle_resources.h"
#include "core/data_holders.h"
#include "engine/ui/label.h"

REGISTER_TYPE(KM_ResourcesUI);

void KM_ResourcesUI::Describe(Fields& fields) {
    fields.Required("m_ManaText", m_ManaText).Required("m_ManaBar", m_ManaBar);
}

void KM_ResourcesUI::OnCreated() {
    m_BattleResources = KM_SenceScripableDataSaver::Instance()->m_PlayerResource;
    // Must come before the first frame, which reads the current and maximum mana.
    m_BattleResources->Init();
}

void KM_ResourcesUI::OnFirstFrame() {
    UpdateManaBar(m_BattleResources->GetCurrentMana(), m_BattleResources->GetMaxMana());
}

void KM_ResourcesUI::OnPhysicsStep() {
    const float mana = m_BattleResources->GetCurrentMana();
    const float maxMana = m_BattleResources->GetMaxMana();
    // Exact comparison is right here, as the remembered values are plain copies and not results of
    // arithmetic.
    if (mana != m_LastMana || maxMana != m_LastManaMax) UpdateManaBar(mana, maxMana);
}

// Remembers what it draws, so a direct call also spares the next step a redraw. The text rounds
// down while the bar stays exact: 3.7 of 10 reads "3/10" with the bar at 0.37.
void KM_ResourcesUI::UpdateManaBar(float currentMana, float maxMana) {
    m_LastMana = currentMana;
    m_LastManaMax = maxMana;
    m_ManaText->SetText(fmt::format("{}/{}", FloorToInt(currentMana), FloorToInt(maxMana)));
    // No maximum yet gives an empty bar rather than a division by zero.
    m_ManaBar->fillAmount = maxMana > 0 ? currentMana / maxMana : 0;
}
