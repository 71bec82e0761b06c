/*
 * Runs the inventory screen through its life: an opener calls one of the Start methods, the tabs
 * and filters change what is shown, and hiding the screen destroys its window. Two values steer
 * it, state for the tab and selectState for what a click is for, and the captions depend on both.
 * The Start methods can run before the first frame, when the toggles have no handlers yet, so they
 * set the groups and buttons directly. Discarding and upgrading end by running the opener's
 * follow-up action once, and only then close the screen.
 */
#include "frontend/inventory/player_inventory_ui.h"

#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "content/widgets/scroll_easing.h"
#include "core/framework/timer_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/scene_names.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"
#include "frontend/details/info_panel.h"
#include "frontend/inventory/slot_panel.h"
#include "frontend/menu/menu_actions.h"
#include "progression/rewards/upgrade_panel.h"

REGISTER_TYPE(KM_PlayerInventoryUI);

namespace {

// Empties the member before running the action, so it cannot run twice, and a new follow-up set by
// the action itself is kept.
void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, {})) taken();
}

void StopUpgradeTimer() {
    if (const auto timer = KM_TimerManager::Instance()) timer->StopUpgradeSessionTimeRecording();
}

}  // namespace

void KM_PlayerInventoryUI::Describe(Fields& fields) {
    KM_InventoryBaseUI::Describe(fields);
    fields.Required("m_DeckTabButton", m_DeckTabButton).Required("m_RelicTabButton", m_RelicTabButton);
    fields.Required("m_TypeFilterGroup", m_TypeFilterGroup).Required("m_AllCardFilter", m_AllCardFilter);
    fields.Required("m_SquadCardFilter", m_SquadCardFilter).Required("m_SpellCardFilter", m_SpellCardFilter);
    fields.Required("m_UtilityCardFilter", m_UtilityCardFilter);
    fields.Required("m_FactionFilterGroup", m_FactionFilterGroup).Required("m_AllFactionFilter", m_AllFactionFilter);
    fields.Required("m_AshenDominionFilter", m_AshenDominionFilter);
    fields.Required("m_LanternAccordFilter", m_LanternAccordFilter);
    fields.Required("m_NoSquadCardNotif", m_NoSquadCardNotif).Required("m_NoSpellCardNotif", m_NoSpellCardNotif);
    fields.Required("m_NoUtilityCardNotif", m_NoUtilityCardNotif).Required("m_NoRelicNotif", m_NoRelicNotif);
    fields.Required("m_InventoryScrollbar", m_InventoryScrollbar);
    // A layout may leave out these three, so the code tests them before use. The fields above are
    // used without a test.
    fields("m_Title", m_Title)("m_Hint", m_Hint)("m_NoCardNotif", m_NoCardNotif);
}

// The toggles get their handlers only now, so that the opener's set-up does not list the deck over and over.
void KM_PlayerInventoryUI::OnFirstFrame() {
    // Kept in a member so that HideInventoryUI gives back exactly what was taken here, whichever
    // scene is active by then.
    m_CoversWorldMap = Scenes::ActiveName() == KM_SceneNames::WORLDMAP;
    if (m_CoversWorldMap) KM_WorldMap::Instance()->SetIsMovingToNode(true);

    m_DeckTabButton->onValueChanged.Add(this, [this](bool on) {
        if (on) ChangeState(State::DECK);
    });
    m_RelicTabButton->onValueChanged.Add(this, [this](bool on) {
        if (on) ChangeState(State::RELIC);
    });
    for (const Ref<Toggle>& filter : {m_AllCardFilter, m_SquadCardFilter, m_SpellCardFilter, m_UtilityCardFilter,
                                      m_AllFactionFilter, m_AshenDominionFilter, m_LanternAccordFilter}) {
        filter->onValueChanged.Add(this, [this](bool on) {
            // Only the toggle being switched on lists the deck. Moving from one filter to another
            // changes two toggles, and reacting to both would do the work twice.
            if (on) ShowDeckBasedOnCardTypeFilter();
        });
    }
    m_AllFactionFilter->SetIsOn(true);
    m_AshenDominionFilter->SetIsOn(false);
    m_LanternAccordFilter->SetIsOn(false);
    ScrollToTop();
}

void KM_PlayerInventoryUI::OnEnabled() {
    if (BacksOnEscape()) KM_InputManager::EscapeButtonPressed().Add(this, &KM_PlayerInventoryUI::OnEscape);
}

void KM_PlayerInventoryUI::OnDisabled() {
    KM_InputManager::EscapeButtonPressed().Remove(this, &KM_PlayerInventoryUI::OnEscape);
}

// One press closes one window: an open card or upgrade window answers the key itself.
// A forced discard or upgrade hides the back button, and then the key does nothing.
void KM_PlayerInventoryUI::OnEscape() {
    if ((infoPanel && infoPanel->IsActive()) || (upgradePanel && upgradePanel->IsActive())) return;
    if (backButton->IsActive()) MenuActions::PressOnEscape(*backButton);
}

// Only these two filters show squads, and only squads use unit previews, so scrolling under the
// others has nothing to lend.
void KM_PlayerInventoryUI::OnScrollValueChanged(float /*value*/) {
    if (m_AllCardFilter->IsOn() || m_SquadCardFilter->IsOn()) ManageVisibleUnitModels();
}

void KM_PlayerInventoryUI::ShowInventoryUI() {
    KM_InventoryBaseUI::ShowInventoryUI();
    ScrollToTop();
}

// The info panel is a window beside this one and would outlive it, so it is closed first.
// Destroying the window comes last, and callers do nothing with the screen afterwards.
void KM_PlayerInventoryUI::HideInventoryUI() {
    CloseInfoPanel();
    KM_InventoryBaseUI::HideInventoryUI();
    // A screen hidden before its first frame has taken no overlay from the map, and gives none back.
    if (std::exchange(m_CoversWorldMap, false)) KM_WorldMap::Instance()->SetIsMovingToNode(false);
    if (selectState == SelectState::UPGRADE) StopUpgradeTimer();
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_PlayerInventoryUI::StartBrowsing(State browseState) {
    // Set before the toggles, whose handlers may list the deck and choose their path by this flag.
    isPreview = false;
    ChangeSelectState(SelectState::BROWSE);
    SelectTab(browseState);
    SetFilterButtonVisibility(true);
    if (browseState == State::DECK) m_AllCardFilter->SetIsOn(true);
    CheckControllerState();
}

void KM_PlayerInventoryUI::StartPreviewDeck() {
    isPreview = true;
    ChangeSelectState(SelectState::BROWSE);
    SelectTab(State::DECK);
    m_AllCardFilter->SetIsOn(true);
    CheckControllerState();
}

// StartPreviewDeck sets the mode to BROWSE, so ALMANAC has to be set after it or the captions and
// card details would be those of plain browsing.
void KM_PlayerInventoryUI::StartAlmanac() {
    SetFilterButtonVisibility(true);
    StartPreviewDeck();
    ChangeSelectState(SelectState::ALMANAC);
    ScrollToTop();
    KM_GameStateManager::Enter(KM_GameStateManager::State::ALMANAC);
}

void KM_PlayerInventoryUI::StartDiscarding(State discardState, bool forced) {
    StartChoosing(SelectState::DISCARD, discardState, forced);
    // The tab's own handler, which hides the card filters, does not run before the first frame.
    if (discardState == State::RELIC) SetFilterButtonVisibility(false);
    // With nothing to choose and no back button, a forced discard could never end.
    if (forced) StartRoutine(EndIfNothingToDiscard());
}

void KM_PlayerInventoryUI::StartUpgrading(State upgradeState, bool forced) {
    StartChoosing(SelectState::UPGRADE, upgradeState, forced);
    SetFilterButtonVisibility(false);
    // Stopped again by FinishUpgrading, or by HideInventoryUI if the screen closes while still in
    // UPGRADE.
    if (const auto timer = KM_TimerManager::Instance()) timer->StartUpgradeSessionTimeRecording();
}

// The back button keeps the value set here, because ChangeSelectState turns it on only for BROWSE
// and ALMANAC. Setting the mode last makes the final captions fit both the tab and the mode.
void KM_PlayerInventoryUI::StartChoosing(SelectState mode, State tab, bool forced) {
    SelectTab(tab);
    backButton->SetActive(!forced);
    ChangeSelectState(mode);
}

Routine KM_PlayerInventoryUI::EndIfNothingToDiscard() {
    // The opener has yet to list the cards and to say what follows the discard.
    co_await WaitFrame();
    if (state == State::DECK ? itemButtonList.empty() : relicButtonList.empty()) {
        KM_WorldMap::Instance()->FinishDiscarding();
    }
}

// The follow-up runs while the screen still exists, since hiding it destroys the window.
void KM_PlayerInventoryUI::EndDiscarding() {
    ExecuteAfterDiscardingAction();
    ChangeSelectState(SelectState::BROWSE);
    HideInventoryUI();
}

void KM_PlayerInventoryUI::FinishUpgrading() {
    ExecuteAfterUpgradingAction();
    ChangeSelectState(SelectState::BROWSE);
    // Needed here because the mode is already BROWSE, and HideInventoryUI stops the timer only in
    // UPGRADE.
    StopUpgradeTimer();
    HideInventoryUI();
}

void KM_PlayerInventoryUI::ExecuteAfterUpgradingAction() {
    RunOnce(AfterUpgradingAction);
}

void KM_PlayerInventoryUI::ExecuteAfterDiscardingAction() {
    RunOnce(AfterDiscardingAction);
}

void KM_PlayerInventoryUI::CloseInfoPanel() {
    // The member is emptied before the panel hides, so a second call finds nothing to close.
    if (const auto panel = std::exchange(infoPanel, {})) panel->HideAllInfoPanel();
}

// The answer to a tab being switched on. Returning to the deck always starts from the filter for
// all cards.
void KM_PlayerInventoryUI::ChangeState(State newState) {
    ShowGroupOf(newState);
    SetFilterButtonVisibility(newState == State::DECK);
    if (newState == State::DECK) m_AllCardFilter->SetIsOn(true);
    CheckControllerState();
    ScrollToTop();
}

void KM_PlayerInventoryUI::SelectTab(State tab) {
    (tab == State::DECK ? m_DeckTabButton : m_RelicTabButton)->SetIsOn(true);
    // Called directly as well, since switching the toggle does nothing more before the first
    // frame, when its handler is not yet added.
    ShowGroupOf(tab);
}

void KM_PlayerInventoryUI::ShowGroupOf(State tab) {
    state = tab;
    slotPanel->deckGroup->SetActive(tab == State::DECK);
    slotPanel->relicGroup->SetActive(tab == State::RELIC);
    // Card notices would otherwise stay visible over the relics. Listing or filtering the deck
    // sets them again.
    if (tab == State::RELIC) ShowNoCardNotice(false);
    // The tab switches the parent, while AssignRelic switches the notice itself. Neither
    // overwrites the other, and the notice is seen only when both are on.
    m_NoRelicNotif->Parent()->SetActive(tab == State::RELIC);
    ShowCaptions();
}

// REPLACE changes neither the tabs nor the back button, so they stay as the previous mode left
// them.
void KM_PlayerInventoryUI::ChangeSelectState(SelectState newSelectState) {
    selectState = newSelectState;
    if (selectState == SelectState::BROWSE || selectState == SelectState::ALMANAC) {
        ShowTabButtons();
        backButton->SetActive(true);
    } else if (selectState != SelectState::REPLACE) {
        HideTabButtons();
    }
    ShowCaptions();
}

void KM_PlayerInventoryUI::ShowCaptions() {
    const bool choosing = selectState == SelectState::DISCARD || selectState == SelectState::UPGRADE;
    // Later lines override earlier ones, so the mode wins over the tab. DISCARD on the relic tab
    // gives "Inventory/title_discard_relic" and "Inventory/hint_discard_relic", while BROWSE there
    // gives "Inventory/title_relics" and hides the hint.
    std::string caption = state == State::DECK ? "deck" : "relics";
    if (selectState == SelectState::ALMANAC) caption = "almanac";
    if (selectState == SelectState::UPGRADE) caption = "upgrade";
    if (selectState == SelectState::DISCARD) caption = state == State::DECK ? "discard_card" : "discard_relic";

    if (m_Title) m_Title->SetTerm("Inventory/title_" + caption);
    if (!m_Hint) return;
    m_Hint->SetActive(choosing);
    if (choosing) m_Hint->SetTerm("Inventory/hint_" + caption);
}

void KM_PlayerInventoryUI::HideTabButtons() {
    m_DeckTabButton->SetActive(false);
    m_RelicTabButton->SetActive(false);
}

void KM_PlayerInventoryUI::ShowTabButtons() {
    m_DeckTabButton->SetActive(true);
    m_RelicTabButton->SetActive(true);
}

void KM_PlayerInventoryUI::SetFilterButtonVisibility(bool value) {
    m_TypeFilterGroup->SetActive(value);
}

void KM_PlayerInventoryUI::ScrollToTop() {
    // The scroll position is relative to the height of the content, so the layout must first take
    // in the widgets just shown or hidden.
    Ui::UpdateLayouts();
    // Without this, movement left from an earlier swipe would carry the list away from the top
    // again.
    slotPanel->scrollRect->StopMovement();
    slotPanel->scrollRect->SetVerticalNormalizedPosition(1);
    // Other squads may now be in view, so the previews are shared out afresh, but not for a hidden
    // screen.
    if (IsInventroyUIActive()) ManageVisibleUnitModels();
}

void KM_PlayerInventoryUI::CheckControllerState() {
    Ui::ClearSelection();
    Log::Info("check controller state");
}

void KM_PlayerInventoryUI::ToggleState() {
    // While discarding or upgrading the tab buttons are hidden, and the tab must not change then.
    if (!m_DeckTabButton->IsActiveSelf() || !m_RelicTabButton->IsActiveSelf()) return;
    Ui::ClearSelection();
    (state == State::RELIC ? m_DeckTabButton : m_RelicTabButton)->SetIsOn(true);
}

void KM_PlayerInventoryUI::ToggleCardFilter(bool right) {
    if (state != State::DECK) return;
    Ui::ClearSelection();
    const std::array filters{m_AllCardFilter, m_SquadCardFilter, m_SpellCardFilter, m_UtilityCardFilter};
    for (size_t i = 0; i < filters.size(); ++i) {
        // Adding 3 of 4 steps one to the left without going below zero: from index 0 it gives 3,
        // and from 3 a step right gives 0. Returning at once matters, as the loop would otherwise
        // meet the filter just switched on and step again.
        if (filters[i]->IsOn()) return filters[(i + (right ? 1 : filters.size() - 1)) % filters.size()]->SetIsOn(true);
    }
}

void KM_PlayerInventoryUI::ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<SceneObject> selectedButton) {
    if (scrollRect && selectedButton) EaseIntoView(scrollRect, selectedButton->GetComponent<UiRect>());
}

Routine KM_PlayerInventoryUI::FindSelectableCard() {
    Log::Info("find selectable");
    co_await WaitEndOfFrame();
    // The wait lets this frame's showing and hiding finish. The list is in display order, so this
    // is the first card seen, and with none active nothing is selected.
    const auto first = std::ranges::find_if(itemButtonList, [](const auto& widget) { return widget->IsActive(); });
    if (first != itemButtonList.end()) (*first)->CardComponents()->SelectableComp()->Select();
}

Routine KM_PlayerInventoryUI::DoSelectLastSelectedCard() {
    co_await WaitEndOfFrame();
    // Empty until a widget has been hovered or clicked, and then there is nothing to select.
    if (lastSelectedCard) lastSelectedCard->CardComponents()->SelectableComp()->Select();
}
