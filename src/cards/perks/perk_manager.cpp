/*
 * Empties the list of perks when the component is created, then updates the perks in it each
 * frame.
 */
#include "cards/perks/perk_manager.h"

#include "cards/perks/perk_persistent.h"

REGISTER_TYPE(KM_PerkManager);

void KM_PerkManager::Describe(Fields& fields) {
    fields.Required("m_PerkPersistent", m_PerkPersistent);
}

void KM_PerkManager::OnCreated() {
    m_PerkPersistent->Reset();
}

void KM_PerkManager::OnFrame() {
    m_PerkPersistent->UpdateActivePerks();
}
