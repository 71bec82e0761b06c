/*
 * Every card press and the opening call from InitCommander run PickCommander, which refreshes the
 * level bar, skin, texts and loadout, then chooses one of three displays and announces the pick.
 * The helpers take no commander as argument but read m_ChosenCommanderData, so nothing here works
 * before a first pick. A ready display also resets the scenario and offers the start button, while
 * the other two hide it. The scenario dialog is a layer of its own: opening or closing it first
 * changes the interface state and then lets ControllerCheck move the focus to match.
 */
#include "progression/selection/commander_selection_ui.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "campaign/scenarios/scenario_selection_ui.h"
#include "content/widgets/dropdown_ui.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/menu/main_menu.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/commanders/global_data_requirement.h"
#include "progression/selection/ascension_selector.h"
#include "progression/selection/commander_button.h"
#include "progression/selection/pickers.h"
#include "progression/tutorial/novice_manager.h"
#include "services/statistics_tracker.h"

using State = KM_GameStateManager::State;

REGISTER_TYPE(KM_CommanderSelectionUI);

// The strings are the keys under which the values are looked up, so renaming a member is free but
// changing a string is not. Entries added without Required, the tweens and the two debug values,
// may be left out and then keep their defaults.
void KM_CommanderSelectionUI::Describe(Fields& fields) {
    fields.Required("commanderNameText", commanderNameText).Required("commanderAliasText", commanderAliasText);
    fields.Required("commanderDescText", commanderDescText).Required("commanderAbilityText", commanderAbilityText);
    fields("m_ShowCommanderInfoTweens", m_ShowCommanderInfoTweens).Required("m_ToggleGroup", m_ToggleGroup);
    fields.Required("commanderCardGroup", commanderCardGroup).Required("commanderCardPrefab", commanderCardPrefab);
    fields.Required("prevCommanderButton", prevCommanderButton).Required("nextCommanderButton", nextCommanderButton);
    fields.Required("leftSkinButton", leftSkinButton).Required("rightSkinButton", rightSkinButton);
    fields.Required("skinNameText", skinNameText);
    fields.Required("commanderPortraitAnimationImage", commanderPortraitAnimationImage);
    fields.Required("commanderPortraitStaticImage", commanderPortraitStaticImage);
    fields.Required("commanderInfoPanel", commanderInfoPanel).Required("comingSoonImage", comingSoonImage);
    fields.Required("heroShopPanel", heroShopPanel).Required("heroShopPanel_Title", heroShopPanel_Title);
    fields.Required("heroShopPanel_Description", heroShopPanel_Description);
    fields.Required("heroShopPanel_PriceText", heroShopPanel_PriceText).Required("BuyHeroBtn", BuyHeroBtn);
    fields.Required("requirementText", requirementText).Required("starterDeckButton", starterDeckButton);
    fields.Required("prevDeckButton", prevDeckButton).Required("nextDeckButton", nextDeckButton);
    fields.Required("starterRelicGroupTransform", starterRelicGroupTransform);
    fields.Required("starterRelicButtonPrefab", starterRelicButtonPrefab);
    fields.Required("prevRelicButton", prevRelicButton).Required("nextRelicButton", nextRelicButton);
    fields.Required("levelText", levelText).Required("levelBar", levelBar);
    fields.Required("levelRewardsIconGroup", levelRewardsIconGroup);
    fields.Required("levelRewardsIconPrefab", levelRewardsIconPrefab);
    fields.Required("m_AscensionSelector", m_AscensionSelector).Required("scenarioSelectionUI", scenarioSelectionUI);
    fields.Required("m_ScenarioDialog", m_ScenarioDialog).Required("m_ScenarioButton", m_ScenarioButton);
    fields.Required("m_ScenarioDoneButton", m_ScenarioDoneButton);
    fields.Required("m_BackButton", m_BackButton).Required("m_StartGameButton", m_StartGameButton);
    fields("m_DebugMode", m_DebugMode)("debugCommanderExp", debugCommanderExp);
}

void KM_CommanderSelectionUI::OnCreated() {
    // The opening pick comes before the first frame.
    OnCommanderSelected.Add(m_AscensionSelector.Get(), &KM_AscensionSelector::SaveSelectedCommander);
    // Added after the selector's own handler, because OfferAscension asks that same selector about
    // the commander just picked.
    OnCommanderSelected.Add(this, &KM_CommanderSelectionUI::OfferAscension);
    // Without a main menu the selector is simply not handed over; the screen itself does not need
    // one.
    if (const auto menu = KM_MainMenu::Existing()) menu->SetAscensionSelector(m_AscensionSelector);
}

// BindButtons goes first, so the tutorial's extra start listener joins the one that starts the
// game. The escape key is bound during the tutorial too, and OnEscape itself turns it away.
void KM_CommanderSelectionUI::OnFirstFrame() {
    BindButtons();
    if (GameData::Lables::IsTutorialRunning()) HighlightForTutorial();
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_CommanderSelectionUI::OnEscape);
}

void KM_CommanderSelectionUI::BindButtons() {
    using Self = KM_CommanderSelectionUI;
    // One helper serves four pairs of arrows: commanders, skins, decks and relics differ only in
    // the step method, which takes -1 for back and 1 for forward.
    const auto bindArrows = [this](Ref<Button> previous, Ref<Button> next, void (Self::*step)(int)) {
        // The member pointer is captured by value, since a click comes long after this call has
        // returned.
        previous->onClick.Add(this, [this, step] { (this->*step)(-1); });
        next->onClick.Add(this, [this, step] { (this->*step)(1); });
    };
    bindArrows(prevCommanderButton, nextCommanderButton, &Self::StepCommander);
    bindArrows(leftSkinButton, rightSkinButton, &Self::StepSkin);
    bindArrows(prevDeckButton, nextDeckButton, &Self::StepDeck);
    bindArrows(prevRelicButton, nextRelicButton, &Self::StepRelic);
    BuyHeroBtn->onClick.Add(this, &Self::BuyHeroOrSkin);
    starterDeckButton->onClick.Add(this, &Self::OnClickStarterDeckButton);
    m_ScenarioButton->onClick.Add(this, &Self::OpenScenarioDialog);
    m_ScenarioDoneButton->onClick.Add(this, &Self::CloseScenarioDialog);
    // The window outlives the menu while the next scene fades in; a tap then does nothing.
    m_StartGameButton->onClick.Add(this, [] {
        if (const auto menu = KM_MainMenu::Instance()) menu->NewGame();
    });
    m_BackButton->onClick.Add(this, [] {
        if (const auto menu = KM_MainMenu::Instance()) menu->CancelPickCommander();
    });
}

// Points at the portrait that is active at this moment, so a commander must have been picked and
// its portrait chosen before.
void KM_CommanderSelectionUI::HighlightForTutorial() {
    const Ref<Image> portrait =
        commanderPortraitAnimationImage->IsActive() ? commanderPortraitAnimationImage : commanderPortraitStaticImage;
    if (const auto novice = World::FindComponent<NoviceManager>())
        novice->ShowNoviceOnCommanderSelect(portrait->Object(), m_StartGameButton->Object()->Parent(),
                                            m_StartGameButton);
    // This and the listener below apply even when no NoviceManager was found; the condition above
    // covers only the pointer itself.
    starterDeckButton->SetInteractable(false);
    m_StartGameButton->onClick.Add(this, [] {
        StatisticsTracker::Instance()->SendStatisticsEvent("tutorial_2", StatisticsTrackerType::OneNumber);
    });
}

// Peels off one layer per key press: the scenario list, then the scenario dialog, then the whole
// screen. The order of the tests is the order of the layers, so moving one up would close two
// things at once or the wrong one.
void KM_CommanderSelectionUI::OnEscape() {
    // The tutorial has lifted parts of this window out of it, so it must stay until the run starts.
    if (KM_WindowsManager::ConfirmationUI()->IsActive() || GameData::Lables::IsTutorialRunning()) return;
    // An open list of scenarios is a window of its own: it closes alone.
    if (const Ref<Dropdown> scenarios = scenarioSelectionUI->scenarioDropdownUI->dropdown; scenarios->IsOpen())
        scenarios->Hide();
    else if (m_ScenarioDialog->IsActive())
        CloseScenarioDialog();
    // The deck preview closes alone on this key; the screen under it stays.
    else if (!playerInventoryUI)
        m_BackButton->onClick.Invoke();
}

// Needs at least one commander, as at(0) throws on an empty list. It can run again with another
// list because cards are reused: with 5 cards and 3 commanders, cards 3 and 4 are switched off,
// and with 6 commanders one more card is made.
void KM_CommanderSelectionUI::InitCommander(const std::vector<KM_SO_CommanderData*>& commanders) {
    const KM_SO_CommanderSkinDatabase* skins = ScripableDataSaver::Instance()->commanderSkinDatabase;
    auto& buttons = m_CommanderCardButtonList;
    while (buttons.size() < commanders.size())
        buttons.push_back(Instantiate(commanderCardPrefab, commanderCardGroup)->GetComponent<KM_CommanderButton>());
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetActive(i < commanders.size());
        if (i >= commanders.size()) continue;
        // A local of this pass, so the lambda below keeps its own commander and does not follow
        // the loop.
        KM_SO_CommanderData* commander = commanders[i];
        buttons[i]->Init(
            m_ToggleGroup, [this, commander] { PickCommander(commander, true); },
            skins->GetCardIconForSkin(commander->commanderID, KM_CommanderVisual::DEFAULT_SKIN), commander->isPlayable,
            commander->IsUnlocked());
    }
    // The arrows must count from the card that is about to be picked.
    chosenCommanderIndex = 0;
    if (!buttons.at(0)->Togggle()->IsOn()) buttons.at(0)->Togggle()->SetIsOn(true);
    // Picked explicitly, so the screen is filled even if the first toggle was already on and had
    // no change to report.
    PickCommander(commanders.at(0), true);
}

// Links each card to its neighbours for keys and pad. The ends do not wrap as the arrows do: with
// 4 cards, card 0 has no previous neighbour and card 3 no next one, since toggleAt gives an empty
// reference for -1 and 4.
void KM_CommanderSelectionUI::SetCommanderButtonNavigation() {
    const auto toggleAt = [this](int index) -> Ref<Selectable> {
        if (index < 0 || index >= Count(m_CommanderCardButtonList)) return {};
        return m_CommanderCardButtonList[index]->Togggle();
    };
    for (int i = 0; i < Count(m_CommanderCardButtonList); ++i)
        toggleAt(i)->navigation =
            Navigation::Explicit(rightSkinButton, m_StartGameButton, toggleAt(i - 1), toggleAt(i + 1));
}

// Wraps round the ends: with 5 cards, a step of -1 from card 0 gives (0 - 1 + 5) % 5 = 4. It
// presses the card instead of picking directly, so the card takes part as it would in a click.
// InitCommander must have made the cards.
void KM_CommanderSelectionUI::StepCommander(int step) {
    chosenCommanderIndex = CycleIndex(chosenCommanderIndex, step, Count(m_CommanderCardButtonList));
    m_CommanderCardButtonList.at(chosenCommanderIndex)->InvokeButtonFunctions();
}

// Set before anything else, because ShowLevelBar and the other helpers work from the member, not
// from the argument.
void KM_CommanderSelectionUI::PickCommander(KM_SO_CommanderData* commander, bool animate) {
    m_ChosenCommanderData = commander;
    ShowLevelBar();

    m_CommanderSkinIDList =
        ScripableDataSaver::Instance()->commanderSkinDatabase->GetAllSkinIDListForCommander(commander->commanderID);
    // The list has just been replaced, so an index from the previous commander would be
    // meaningless. The commander must have at least one skin, or at(0) throws.
    chosenSkinIndex = 0;
    ChangeCommanderSkin(m_CommanderSkinIDList.at(0)._skipID);
    // With a single skin there is nothing to step through, so both arrows disappear.
    leftSkinButton->SetActive(m_CommanderSkinIDList.size() > 1);
    rightSkinButton->SetActive(m_CommanderSkinIDList.size() > 1);

    // Must come before ChooseDisplay: it empties the requirement text, which the purchase display
    // then fills. The other way round, the list of requirements would be wiped.
    ShowCommanderTexts();
    BuildLoadout();
    ChooseDisplay();
    if (animate) PlayEntrance();
    // Raised last, so listeners that read this screen find the refresh finished.
    OnCommanderSelected.Invoke(commander);
}

void KM_CommanderSelectionUI::ShowCommanderTexts() {
    const std::string& id = m_ChosenCommanderData->commanderID;
    commanderNameText->SetText(KM_Localizer::GetCommanderName(id));
    commanderAliasText->SetText(KM_Localizer::GetCommanderAlias(id));
    commanderDescText->SetText(KM_Localizer::GetCommanderDesc(id));
    commanderAbilityText->SetText(KM_Localizer::GetCommanderAbility(id));
    requirementText->SetText("");
}

// The tests go by precedence. A commander that is not playable shows as such even if the save has
// it unlocked; after that, either an unlocked hero or a free skin is enough for Ready. A hero
// still locked but shown with a free skin can therefore start a run.
void KM_CommanderSelectionUI::ChooseDisplay() {
    const KM_SO_CommanderData& commander = *m_ChosenCommanderData;
    if (!commander.isPlayable) return SetDisplay(Display::Unplayable);
    if (KM_SaveDataContainer::Instance()->UnlockedHero(commander.commanderID) || IsSkinFree())
        return SetDisplay(Display::Ready);

    SetDisplay(Display::Purchase);
    // Each requirement gets a line of its own: two with the texts A and B give the translated
    // heading, then "- A", then "- B".
    std::string text = KM_Localizer::GetTranslation_Term("GeneralUI/toUnlock");
    // An empty slot is passed over, as the unlock check passes it over, rather than crashing the screen.
    for (const KM_SO_GlobalDataRequirement* requirement : commander.unlockingRequirements)
        if (requirement) text += "\n- " + requirement->GetRequirementText();
    requirementText->SetText(text);
}

// Sets every panel on each call, on or off, so nothing of the previous commander's display stays
// behind. The scenario dialog is the exception: only a ready display closes it, through
// ShowScenarioPanel.
void KM_CommanderSelectionUI::SetDisplay(Display display) {
    const bool ready = display == Display::Ready;
    commanderInfoPanel->SetActive(ready);
    m_StartGameButton->SetActive(ready);
    m_ScenarioButton->SetActive(ready);
    heroShopPanel->SetActive(display == Display::Purchase);
    comingSoonImage->SetActive(display == Display::Unplayable);
    // Happens at each ready display, so a scenario chosen earlier does not survive a change of
    // commander.
    if (ready) ShowScenarioPanel();
    if (display == Display::Purchase) RefashSkinPrice();
}

// Each player is asked for the same id; an empty list, which Describe allows, makes this do
// nothing.
void KM_CommanderSelectionUI::RestartTweens(const std::string& id) {
    for (const Ref<TweenPlayer>& player : m_ShowCommanderInfoTweens) player->RestartById(id);
}

// The centre is not replayed while the scenario dialog is open. A ready pick has closed the dialog
// by now, so the test matters for commanders that are locked or unplayable.
void KM_CommanderSelectionUI::PlayEntrance() {
    RestartTweens("Show");
    if (!m_ScenarioDialog->IsActive()) RestartTweens("ShowCenter");
}

// Runs on every pick, the opening one included, and stays quiet when the selector has no levels to
// offer.
void KM_CommanderSelectionUI::OfferAscension() {
    if (m_AscensionSelector->HasLevelsToChoose()) m_AscensionSelector->ShowUI();
}

// Init runs while the dialog is active, and the dialog is hidden only afterwards. Hiding it also
// labels the scenario button from the selected scenario, so it has to follow Init to show the new
// one.
void KM_CommanderSelectionUI::ShowScenarioPanel() {
    m_ScenarioDialog->SetActive(true);
    scenarioSelectionUI->Init();
    SetScenarioDialogActive(false);
    m_StartGameButton->SetActive(true);
    RestartTweens("ShowScenerio");
}

// Relabels the button on opening and closing alike; the closing call is the one that brings a new
// choice onto it. No selected scenario reads as a campaign.
void KM_CommanderSelectionUI::SetScenarioDialogActive(bool active) {
    m_ScenarioDialog->SetActive(active);
    const auto& scenario = scenarioSelectionUI->currentSelectedScenario;
    const bool endless = scenario && scenario->gameMode == KM_GameMode::ENDLESS;
    m_ScenarioButton->GetComponentInChildren<Label>()->SetTerm(endless ? "GeneralUI/endless" : "GeneralUI/campaign");
}

// The dialog is shown and the state entered before ControllerCheck, which reads that state to
// decide that the dropdown gets the focus.
void KM_CommanderSelectionUI::OpenScenarioDialog() {
    SetScenarioDialogActive(true);
    ControllerScenarioState();
    ControllerCheck();
}

// The state changes first, so ControllerCheck does not focus the dropdown again, and the dialog
// goes last, so its list is folded up while still active.
void KM_CommanderSelectionUI::CloseScenarioDialog() {
    ControllerLoadoutState();
    ControllerCheck();
    SetScenarioDialogActive(false);
}

void KM_CommanderSelectionUI::ControllerScenarioState() {
    HideAllTooltips();
    KM_GameStateManager::Enter(State::SELECT_SCENARIO);
}

// For a commander that is not unlocked the interface state stays as it was.
void KM_CommanderSelectionUI::ControllerLoadoutState() {
    if (m_ChosenCommanderData->IsUnlocked()) KM_GameStateManager::Enter(State::SELECT_COMMANDER_LOADOUT);
}

// Focus is cleared before the state is looked at, so a state without a case here, such as
// SELECT_COMMANDER_LOADOUT, ends with nothing selected. The SELECT_COMMANDER case needs the cards
// that InitCommander makes.
void KM_CommanderSelectionUI::ControllerCheck() {
    scenarioSelectionUI->scenarioDropdownUI->HideDropdown();
    Ui::ClearSelection();
    const State state = KM_GameStateManager::Instance()->currentState;
    if (state == State::SELECT_COMMANDER) m_CommanderCardButtonList.at(0)->Togggle()->Select();
    if (state == State::SELECT_SCENARIO) scenarioSelectionUI->scenarioDropdownUI->SelectDropdown();
}

void KM_CommanderSelectionUI::Show() {
    SetActive(true);
}

// Tooltips belong to their own manager and the viewer is set from outside, so both are put away
// before the window is handed over for destruction. The screen must not be used after this call.
void KM_CommanderSelectionUI::Hide() {
    Log::Info("closed!");
    HideAllTooltips();
    if (AnimationViewer) AnimationViewer->Disable();
    SetActive(false);
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}
