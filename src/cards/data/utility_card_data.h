/*
 * Declares the card data for the utility type: texts that depend on whether the card comes from a
 * mod, and typed lists of the cards it upgrades from and can upgrade to. The typed accessors work
 * on the stored lists, while UpgradeSources and UpgradeChoices hand out copies as general card
 * lists.
 */
#pragma once

#include "cards/data/card_data.h"

/// A card whose card effects do all its work.
class KM_SO_UtilityCardData final : public KM_SO_CardData {
public:
    void Describe(Fields& fields) override;
    KM_CardType CardType() const override { return KM_CardType::UTILITY; }
    std::string GetCardName(const std::string& languageCode = "") const override;
    std::string GetCardDesc() const override;
    CardList UpgradeSources() const override;

    // Returns the stored list itself, so edits through the reference change this card.
    std::vector<KM_SO_UtilityCardData*>& UtilityUpgradeFrom() { return m_UtilityUpgradeFrom; }
    const std::vector<KM_SO_UtilityCardData*>& UtilityUpgradeFrom() const { return m_UtilityUpgradeFrom; }
    // Taken by value and moved in, so a caller that moves its vector avoids a copy.
    void SetUtilityUpgradeFrom(std::vector<KM_SO_UtilityCardData*> value) { m_UtilityUpgradeFrom = std::move(value); }
    std::vector<KM_SO_UtilityCardData*>& UtilityUpgradeChoiceData() { return m_UtilityUpgradeChoiceData; }
    const std::vector<KM_SO_UtilityCardData*>& UtilityUpgradeChoiceData() const { return m_UtilityUpgradeChoiceData; }
    void SetUtilityUpgradeChoiceData(std::vector<KM_SO_UtilityCardData*> value) {
        m_UtilityUpgradeChoiceData = std::move(value);
    }

private:
    CardList UpgradeChoices() const override;

    std::vector<KM_SO_UtilityCardData*> m_UtilityUpgradeFrom;
    std::vector<KM_SO_UtilityCardData*> m_UtilityUpgradeChoiceData;
};
