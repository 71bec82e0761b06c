/*
 * Keeps one controller for each perk in play, in the order they were added. Updates and the final
 * clearing both run from the newest perk to the oldest.
 */
#include "cards/perks/perk_persistent.h"

#include <ranges>

#include "cards/perks/perk_controller.h"
#include "cards/perks/perk_data.h"

REGISTER_TYPE(KM_SO_PerkPersistent);

void KM_SO_PerkPersistent::Reset() {
    m_ActivePerks.clear();
}

void KM_SO_PerkPersistent::AddPerk(KM_SO_PerkData* perkData) {
    if (perkData->IsStackable() || !IsPerkExisted(perkData->PerkID())) {
        m_ActivePerks.push_back(std::make_shared<KM_PerkController>(perkData));
        // Raised only when a perk was really added, after the list has grown.
        m_OnPerkCountChange.Invoke();
    }
}

bool KM_SO_PerkPersistent::IsPerkExisted(const std::string& perkID) const {
    return std::ranges::any_of(m_ActivePerks, [&](const auto& perk) { return perk->PerkData()->PerkID() == perkID; });
}

void KM_SO_PerkPersistent::UpdateActivePerks() {
    for (const auto& perk : m_ActivePerks | std::views::reverse) {
        perk->UpdatePerk();
    }
}

void KM_SO_PerkPersistent::DeactivateAllPerks() {
    while (!m_ActivePerks.empty()) {
        // The perk is still in the list while its effects end; listeners then see the lowered
        // count.
        m_ActivePerks.back()->DeactivatePerk();
        m_ActivePerks.pop_back();
        m_OnPerkCountChange.Invoke();
    }
}
