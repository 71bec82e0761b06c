/*
 * Binds the shared card sprites to their field names and picks a rarity sprite by tier.
 */
#include "battle_ui/widgets/card_ui_settings.h"

#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_CardUISettings);

void KM_SO_CardUISettings::Describe(Fields& fields) {
    fields("m_NotLeveledUpFrame", m_NotLeveledUpFrame);
    fields("m_LeveledUpFrame", m_LeveledUpFrame);
    fields("m_RarityIcon1", m_RarityIcon1);
    fields("m_RarityIcon2", m_RarityIcon2);
    fields("m_RarityIcon3", m_RarityIcon3);
    fields("m_RarityIcon4", m_RarityIcon4);
    fields("m_SoldOut", m_SoldOut);
    fields("m_MaxUpgrade", m_MaxUpgrade);
    fields("m_Silence", m_Silence);
    fields("m_NoMana", m_NoMana);
}

Sprite* KM_SO_CardUISettings::RarityIcon(int tier) const {
    const std::array icons{m_RarityIcon1, m_RarityIcon2, m_RarityIcon3, m_RarityIcon4};
    // Tiers count from 1 and the array from 0, so tier 3 reads icons[2], while 0 and 5 give null
    // without touching the array.
    return tier >= 1 && tier <= std::ssize(icons) ? icons[tier - 1] : nullptr;
}
