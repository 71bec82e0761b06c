#pragma once

#include "engine/engine.h"

class Button;
class KM_SO_CardData;

/// Shows a card of the deck between two of its evolutions and writes the chosen one into the run.
class KM_UpgradePanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowUpgradePanel();
    /// Either choice may be null, and both may be the same card. Calling it again replaces the pair.
    void ShowUpgradeChoices(const std::string& uniqueID, KM_SO_CardData* baseData, KM_SO_CardData* upgradeChoiceLeft,
                            KM_SO_CardData* upgradeChoiceRight, Action afterUpgradeAction);
    void ChooseUpgrade(KM_SO_CardData* newCardData);
    /// Destroys the window.
    void HideUpgradePanel();

    KM_SO_CardData* recentlyUpgradedCard = nullptr;
    Ref<Button> watchRVButton;  ///< Draws a new pair; its opener shows and binds it.
};
