/*
 * Supplies a utility card's texts and its upgrade links in the form the card base class asks for.
 */
#include "cards/data/utility_card_data.h"

#include "core/shell/localizer.h"

REGISTER_TYPE(KM_SO_UtilityCardData);

void KM_SO_UtilityCardData::Describe(Fields& fields) {
    KM_SO_CardData::Describe(fields);
    fields("m_UtilityUpgradeFrom", m_UtilityUpgradeFrom)("m_UtilityUpgradeChoiceData", m_UtilityUpgradeChoiceData);
}

// A mod card brings its own text, while a built-in one is looked up by card id. languageCode is
// used only for mod cards.
std::string KM_SO_UtilityCardData::GetCardName(const std::string& languageCode) const {
    return isMod ? ModName(languageCode) : KM_Localizer::GetUtilityName(CardID());
}

std::string KM_SO_UtilityCardData::GetCardDesc() const {
    return isMod ? ModDesc() : KM_Localizer::GetUtilityDescription(CardID());
}

// The pointers are copied into a new list, so changing the result leaves the card's own links
// alone.
CardList KM_SO_UtilityCardData::UpgradeSources() const {
    return {m_UtilityUpgradeFrom.begin(), m_UtilityUpgradeFrom.end()};
}

CardList KM_SO_UtilityCardData::UpgradeChoices() const {
    return {m_UtilityUpgradeChoiceData.begin(), m_UtilityUpgradeChoiceData.end()};
}
