#pragma once

#include "core/save/card_save_data.h"
#include "frontend/inventory/inventory_base_ui.h"

class KM_SO_CardData;
class KM_SO_RelicData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
class KM_UpgradePanel;
class Label;
class ScrollBar;
class ScrollView;
class Toggle;

/// Shows a deck and relics, with tabs and filters. Its opener fills it and then chooses the mode: browsing,
/// discarding, upgrading or the almanac.
class KM_PlayerInventoryUI : public KM_InventoryBaseUI {
public:
    enum class State { DECK = 0, RELIC = 1 };
    enum class SelectState { BROWSE = 0, REPLACE = 1, DISCARD = 2, UPGRADE = 3, ALMANAC = 4 };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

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
    /// `forced` hides the back button. A forced discard with nothing to give up ends by itself.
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
    /// Puts another squad in the place of the widget's and ends the draft.
    void ReplaceSquad(Ref<KM_SquadInventoryButton> squadInventoryButton, KM_SO_SquadData* squadData);

    // For a controller.
    void ToggleState();
    void ToggleCardFilter(bool right);
    void ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<SceneObject> selectedButton);
    Routine FindSelectableCard();
    Routine DoSelectLastSelectedCard();

protected:
    /// A click while browsing. Here it opens a card's details.
    virtual void OnSquadButtonClicked(const std::string& uniqueID, KM_SO_SquadData* squadData);
    virtual void OnSpellButtonClicked(const std::string& uniqueID, KM_SO_SpellData* spellData);
    virtual void OnUtilityButtonClicked(const std::string& uniqueID, KM_SO_UtilityCardData* utilityCardData);
    virtual void OnRelicButtonClicked(const std::string& uniqueID, KM_SO_RelicData* relicData);

    /// Whether the back key presses the back button; an editor's list leaves that to the editor.
    virtual bool BacksOnEscape() const { return true; }

    void ShowGroupOf(State tab);
    /// Also lends unit previews to the squads that are then in view.
    void ScrollToTop();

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
    using Record = std::optional<KM_InventoryMiscData>;

    void ExecuteAfterUpgradingAction();
    void ExecuteAfterDiscardingAction();
    void StartChoosing(SelectState mode, State tab, bool forced);
    Routine EndIfNothingToDiscard();
    void SelectTab(State tab);
    void ShowCaptions();
    void CloseInfoPanel();
    void OnEscape();
    void CheckControllerState();

    /// Empty when no type filter is on.
    std::optional<KM_CardType> FilteredType() const;
    bool PassesFactionFilter(const KM_SO_CardData& card) const;
    Routine WaitToAssignButtons();
    void ShowNoCardNotice(bool nothingFound);
    void AnnounceAllUpgraded();
    template <class Widget, class Data>
    Ref<KM_ItemInventoryButton> AssignCardToButton(Ref<Widget> widget, Data* card, const Record& record);
    void AssignRelicToButton(int buttonIndex, KM_SO_RelicData* relicData, const Record& record);
    /// What a click on the card does in the current mode; may be empty.
    Action ClickActionFor(Ref<KM_ItemInventoryButton> widget, const std::string& uniqueID, KM_SO_CardData* card);
    void OnCardButtonClicked(const std::string& uniqueID, KM_SO_CardData* card);
    void SetInventoryNavigation();
    void SetRelicNavigation();

    void OpenInfoPanel(const std::string& uniqueID, KM_SO_CardData* card);
    void DiscardCard(const std::string& uniqueID, KM_CardType kind);
    void ConfirmDiscard(Action discard);

    /// Draws a pair from the list, which loses the left card, and shows it in the open upgrade window.
    void SetShowUpgradeChoices(const std::string& uniqueID, KM_SO_CardData* baseCard,
                               std::vector<KM_SO_CardData*>& choices, RandomGenerator& generator);
    void WatchRVVideo(Action rvVideoFinished);

    Ref<SceneObject> m_TypeFilterGroup;
    Ref<Toggle> m_SquadCardFilter;
    Ref<Toggle> m_SpellCardFilter;
    Ref<Toggle> m_UtilityCardFilter;
    Ref<Toggle> m_AshenDominionFilter;
    Ref<Toggle> m_LanternAccordFilter;
    Ref<SceneObject> m_NoSquadCardNotif;
    Ref<SceneObject> m_NoSpellCardNotif;
    Ref<SceneObject> m_NoUtilityCardNotif;
    Ref<SceneObject> m_NoRelicNotif;
    /// The editors' grid says so when no card at all is listed; the deck of a run is never empty.
    Ref<SceneObject> m_NoCardNotif;
    Ref<Label> m_Title;
    Ref<Label> m_Hint;
    Ref<KM_ItemInventoryButton> lastSelectedCard;
    Ref<KM_UpgradePanel> upgradePanel;
    bool m_CoversWorldMap = false;  ///< The map counts it among its open windows.
    Action AfterUpgradingAction;
    Action AfterDiscardingAction;
};
