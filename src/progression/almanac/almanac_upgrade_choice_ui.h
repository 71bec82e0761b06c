#pragma once

#include "engine/engine.h"

class KM_ItemInventoryButton;
class KM_SO_CardData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
class KM_SpellInventoryButton;
class KM_SquadInventoryButton;
class KM_UtilityInventoryButton;
enum class KM_CardType;

/// The row of the almanac that shows the base form of a card's line and every card it evolves into. Pressing one
/// hands it to the detail window. Each kind of card has its own pool of widgets, which only grows.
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
    /// Hides every choice and gives back the unit previews of the squad widgets.
    void HideAllUpgradePanel();

    void ShowBaseSquadCard(KM_SO_SquadData* squad, CardAction action);
    void ShowBaseSpellCard(KM_SO_SpellData* spell, CardAction action);
    void ShowBaseUtilityCard(KM_SO_UtilityCardData* utility, CardAction action);
    /// Past the end of the pool a widget is made.
    Ref<KM_SquadInventoryButton> AssignSquadToButton(int buttonIndex, KM_SO_SquadData* squad, CardAction action);
    Ref<KM_SpellInventoryButton> AssignSpellToButton(int buttonIndex, KM_SO_SpellData* spell, CardAction action);
    Ref<KM_UtilityInventoryButton> AssignUtilityToButton(int buttonIndex, KM_SO_UtilityCardData* utility,
                                                         CardAction action);
    // An index past the pool is ignored.
    void ShowSquadButtonByIndex(int index);
    void ShowSpellButtonByIndex(int index);
    void ShowUtilityButtonByIndex(int index);
    void HideSquadButtonByIndex(int index);
    void HideSpellButtonByIndex(int index);
    void HideUtilityButtonByIndex(int index);

    /// Arrow keys walk along the choices of the shown kind and up to its base card; down from there leads to the
    /// middle of the pool.
    void SetCardsNavigation();
    /// Gives the shown base card the focus of keys and pads.
    void FindSelectableCard();

    const std::vector<Ref<KM_SquadInventoryButton>>& SquadChoices() const { return possibleSquadUpgradeButtonList; }
    const std::vector<Ref<KM_SpellInventoryButton>>& SpellChoices() const { return possibleSpellUpgradeButtonList; }
    Ref<KM_ItemInventoryButton> ShownBaseCard() const;

private:
    template <class Data, class Widget>
    void ShowPossibleUpgrades(Data* card, const CardAction& action, std::vector<Ref<Widget>>& pool);
    template <class Widget>
    void ShowBaseCard(Ref<Widget> shown, KM_SO_CardData* card, CardAction action);
    template <class Widget>
    Ref<Widget> AssignToButton(std::vector<Ref<Widget>>& pool, Ref<Widget> prefab, int buttonIndex,
                               KM_SO_CardData* card, CardAction action);
    template <class Widget>
    void LinkChoices(const std::vector<Ref<Widget>>& pool, Ref<KM_ItemInventoryButton> base);
    void HideChoicesBut(KM_CardType kind);

    Ref<SceneObject> upgradeChoiceObject;
    Ref<SceneObject> upgradeChoiceHolderTransform;
    Ref<SceneObject> arrowImage;
    Ref<KM_SquadInventoryButton> baseSquadCard;
    Ref<KM_SpellInventoryButton> baseSpellCard;
    Ref<KM_UtilityInventoryButton> baseUtilityCard;
    Ref<KM_SquadInventoryButton> squadButtonPrefab;
    Ref<KM_SpellInventoryButton> spellButtonPrefab;
    Ref<KM_UtilityInventoryButton> utilityButtonPrefab;
    std::vector<Ref<KM_SquadInventoryButton>> possibleSquadUpgradeButtonList;
    std::vector<Ref<KM_SpellInventoryButton>> possibleSpellUpgradeButtonList;
    std::vector<Ref<KM_UtilityInventoryButton>> possibleUtilityUpgradeButtonList;
};
