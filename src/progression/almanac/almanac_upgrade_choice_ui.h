#pragma once

#include "battle_ui/widgets/card_widgets.h"
#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;

/// The row of the almanac that shows a card's base form and all of its evolutions.
class KM_AlmanacUpgradeChoiceUI final : public Component {
public:
    using CardAction = std::function<void(KM_SO_CardData*)>;

    void Describe(Fields& fields) override;

    /// The row hides itself for a card without evolutions.
    void ShowSquadPossibleUpgrades(KM_SO_SquadData* squad, CardAction onButtonClickAction);
    void ShowSpellPossibleUpgrades(KM_SO_SpellData* spell, CardAction onButtonClickAction);
    void ShowUtilityPossibleUpgrades(KM_SO_UtilityCardData* utility, CardAction onButtonClickAction);
    void ShowUpgradeChoicesPanel();
    void HideUpgradeChoices();
    bool IsShown() const { return upgradeChoiceObject->IsActiveSelf(); }
    /// Hides every card and gives back their unit previews.
    void HideAllUpgradePanel();

private:
    void ShowPossibleUpgrades(KM_SO_CardData* card, const CardAction& action);

    Ref<SceneObject> upgradeChoiceObject;
    Ref<SceneObject> upgradeChoiceHolderTransform;
    CardWidgetSet m_BaseCard;
    CardWidgetSet m_ChoicePrefabs;
    CardWidgetPool m_Choices;
};
