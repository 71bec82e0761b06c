#pragma once

#include "core/save/card_save_data.h"
#include "frontend/inventory/inventory_base_ui.h"

class KM_SO_CardData;
class KM_SO_RelicData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
class ScrollBar;
class Toggle;

/// Shows a deck and relics, with tabs and filters. Its opener fills it and then chooses the mode: browsing,
/// discarding, upgrading or the almanac.
class KM_PlayerInventoryUI : public KM_InventoryBaseUI {
public:
    enum class State { DECK = 0, RELIC = 1 };
    enum class SelectState { BROWSE = 0, REPLACE = 1, DISCARD = 2, UPGRADE = 3, ALMANAC = 4 };

    void Describe(Fields& fields) override;

    void OnScrollValueChanged(float value) override;
    void ShowInventoryUI() override;
    /// Destroys the window.
    void HideInventoryUI() override;

    /// Record i belongs to entry i. An entry without a record can be neither discarded nor upgraded.
    void AssignDeck(const std::vector<KM_SO_CardData*>& cardDataList,
                    const std::vector<KM_InventoryMiscData>& invMiscDataList = {});
    void AssignRelic(const std::vector<KM_SO_RelicData*>& relicDataList,
                     const std::vector<KM_InventoryMiscData>& invMiscDataList = {});
    /// Lists the cards again for the current mode, by the filter toggles or by the given kind.
    void ShowDeckBasedOnCardTypeFilter();
    void ShowDeckBasedOnCardTypeFilter(KM_CardType cardType);

    void StartBrowsing(State browseState);
    /// Browses cards that are not the run's deck.
    void StartPreviewDeck();
    void StartAlmanac();
    /// `forced` hides the back button.
    void StartDiscarding(State discardState, bool forced);
    void StartUpgrading(State upgradeState, bool forced);
    /// These two run the action assigned below and close the screen. Leaving by the back button runs neither.
    void EndDiscarding();
    void FinishUpgrading();
    void AssignAfterDiscardingAction(Action action) { AfterDiscardingAction = std::move(action); }
    void AssignAfterUpgradingAction(Action action) { AfterUpgradingAction = std::move(action); }

    void ChangeState(State newState);
    void ChangeSelectState(SelectState newSelectState);
    void HideTabButtons();
    void ShowTabButtons();
    void SetFilterButtonVisibility(bool value);

    /// Offers two evolutions of the deck's card with that id.
    void ShowUpgradePanel(const std::string& uniqueID);
    /// Each asks first.
    void DiscardSquad(const std::string& uniqueID);
    void DiscardSpell(const std::string& uniqueID);
    void DiscardUtility(const std::string& uniqueID);
    void DiscardRelic(const std::string& uniqueID);

protected:
    /// A click while browsing. Here it opens a card's details.
    virtual void OnSquadButtonClicked(const std::string& uniqueID, KM_SO_SquadData* squadData);
    virtual void OnSpellButtonClicked(const std::string& uniqueID, KM_SO_SpellData* spellData);
    virtual void OnUtilityButtonClicked(const std::string& uniqueID, KM_SO_UtilityCardData* utilityCardData);
    virtual void OnRelicButtonClicked(const std::string& uniqueID, KM_SO_RelicData* relicData);

    State state = State::DECK;
    SelectState selectState = SelectState::BROWSE;
    bool isPreview = false;  ///< The filters hide what is listed instead of reading the run's deck again.
    Ref<Toggle> m_DeckTabButton;
    Ref<Toggle> m_RelicTabButton;
    Ref<Toggle> m_AllCardFilter;
    Ref<SceneObject> m_FactionFilterGroup;
    Ref<Toggle> m_AllFactionFilter;
    Ref<ScrollBar> m_InventoryScrollbar;

private:
    Action AfterUpgradingAction;
    Action AfterDiscardingAction;
};
