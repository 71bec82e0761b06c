/*
 * Drives the settings window: its buttons, its arrow rows, its sliders and the way it closes. An
 * arrow row calls its _Switch method with -1 or +1, which steps an index with Step, has the shared
 * KM_SO_Settings apply the new choice and then refreshes the text. OnCreated sends 0 through the
 * quality, blur and language steps, so the stored choices take effect as soon as the window
 * exists. Back runs the close action and then Hide, while Hide alone skips that action. The active
 * scene decides which buttons appear, whether the canvas is raised and whether the world map is
 * held.
 */
#include "frontend/settings/settings_ui.h"

#include "campaign/world_map/world_map.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/post_processing_manager.h"
#include "core/shell/settings.h"
#include "core/shell/windows_manager.h"
#include "engine/world/scenes.h"
#include "frontend/confirmation_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/menu_actions.h"
#include "frontend/settings/settings_ui_item.h"
#include "progression/almanac/almanac_manager.h"
#include "services/leaderboard_controller.h"
#include "services/social_networks_manager.h"

REGISTER_TYPE(KM_SettingsUI);

namespace {

/// Above the interface of the map and of the battle.
constexpr int kOverlayOrder = 100;
constexpr const char* kPlayerFaction = "AD";

bool IsInMenu() {
    return Scenes::ActiveName() == KM_SceneNames::TITLE;
}

// Does nothing outside the world map scene. OnFirstFrame takes the hold and Hide gives it back, so
// the two calls must stay paired or the map keeps its moving flag after the window has gone.
void HoldWorldMap(bool held) {
    if (Scenes::ActiveName() != KM_SceneNames::WORLDMAP) return;
    if (const auto map = World::FindComponent<KM_WorldMap>()) map->SetIsMovingToNode(held);
}

/// Moves the index round the list. False when the list is empty.
template <class List>
bool Step(int& index, int direction, const List& list) {
    // Callers must stop on false, because they use the index on the same list right after.
    if (list.empty()) return false;
    // With 5 entries, 4 + 1 wraps to 0. For 0 - 1 the remainder is -1, as % keeps the sign in C++,
    // and the next line turns it into 4. A direction of 0 also pulls a stored index that is too
    // large back into range: 7 becomes 2.
    index = (index + direction) % Count(list);
    if (index < 0) index = Count(list) - 1;
    return true;
}

std::string GeneralTerm(const std::string& key) {
    return KM_Localizer::GetTranslation_Term("GeneralUI/" + key);
}

// All three conditions must hold: a level 1 card is still left out when it has upgrade sources or
// counts as generated.
bool IsBaseCard(const KM_SO_CardData* card) {
    return card->CardLevel() == 1 && card->UpgradeSources().empty() && !card->CheckIfCardIsGenerated();
}

}  // namespace

void KM_SettingsUI::Describe(Fields& fields) {
    fields.Required("m_BackButton", m_BackButton).Required("m_MainMenuButton", m_MainMenuButton);
    fields.Required("m_SurrenderButton", m_SurrenderButton).Required("creditsButton", creditsButton);
    fields.Required("almanacButton", almanacButton).Required("achievementButton", achievementButton);
    fields.Required("leaderboardButton", leaderboardButton).Required("signlogButton", signlogButton);
    fields.Required("m_GraphicQualitySC", m_GraphicQualitySC).Required("m_MusicSC", m_MusicSC);
    fields.Required("m_SfxSC", m_SfxSC).Required("m_LanguageSC", m_LanguageSC).Required("m_BlurSC", m_BlurSC);
    fields.Required("m_SendAnonymousDataToggle", m_SendAnonymousDataToggle);
    fields.Required("m_SeedFooterText", m_SeedFooterText).Required("m_SettingCanvas", m_SettingCanvas);
    // These two rows may be absent, so the code that binds or fills them checks for null first.
    fields("m_ScreenResolutionSC", m_ScreenResolutionSC)("m_FullscreenSC", m_FullscreenSC);
}

KM_SO_Settings& KM_SettingsUI::SO_Settings() {
    return *KM_SenceScripableDataSaver::Instance()->so_settings;
}

void KM_SettingsUI::OnCreated() {
    BindButtons();
    BindRows();
    const auto& languages = KM_Languages::availableLanguages;
    const auto current = std::ranges::find(languages, SO_Settings().m_CurrentLanguage);
    // The settings store the language itself, not its position, so the index is worked out here. A
    // language that is not in the list gives 0, and the _SwitchLanguage(0) below then changes to
    // the first one available.
    languageIndex = current == languages.end() ? 0 : static_cast<int>(current - languages.begin());
    // Quality goes first because this step calls InitSettings when the quality list is still
    // empty, and ShowValues reads that list.
    _SwitchQuality(0);
    _SwitchBlurMode(0);
    _SwitchLanguage(0);
}

void KM_SettingsUI::BindButtons() {
    m_BackButton->onClick.Add(this, &KM_SettingsUI::Back);
    m_MainMenuButton->onClick.Add(this, &KM_SettingsUI::GoToMainMenu);
    m_SurrenderButton->onClick.Add(this, &KM_SettingsUI::OnSurrenderButtonClick);
    almanacButton->onClick.Add(this, &KM_SettingsUI::ShowAllInventory);
    creditsButton->onClick.Add(this, [] { KM_MainMenu::Instance()->mainMenuUI->ShowCreditUI(); });
    signlogButton->onClick.Add(this, [] { SocialNetworksManager::Instance()->SignLog(); });
    achievementButton->onClick.Add(this, [] { LeaderboardController::Instance()->ShowAchievement(); });
    leaderboardButton->onClick.Add(this, [] { LeaderboardController::Instance()->ShowLeaderboard(); });

    // The scene is checked once, when the window is created. The almanac and credits handlers go
    // through KM_MainMenu, so their buttons show only on the title scene, and the two buttons for
    // leaving a game show everywhere else. The achievement and leaderboard buttons are in neither
    // group and keep the state they were set up with.
    for (const Ref<Button>& button : {almanacButton, creditsButton, signlogButton}) button->SetActive(IsInMenu());
    for (const Ref<Button>& button : {m_MainMenuButton, m_SurrenderButton}) button->SetActive(!IsInMenu());
}

void KM_SettingsUI::BindRows() {
    // Ties a _Switch method to this window, so that the -1 or +1 of an arrow arrives as its
    // indexDirection. A missing row is skipped.
    const auto bind = [this](Ref<KM_SettingsUIItem> row, void (KM_SettingsUI::*step)(int)) {
        if (row) row->BindArrows(this, std::bind_front(step, this));
    };
    bind(m_GraphicQualitySC, &KM_SettingsUI::_SwitchQuality);
    bind(m_LanguageSC, &KM_SettingsUI::_SwitchLanguage);
    bind(m_BlurSC, &KM_SettingsUI::_SwitchBlurMode);
    bind(m_ScreenResolutionSC, &KM_SettingsUI::_SwitchResolution);
    bind(m_FullscreenSC, &KM_SettingsUI::_SwitchFullscreenMode);
    m_MusicSC->m_Slider->onValueChanged.Add(this, &KM_SettingsUI::_AdjustMusicVolume);
    m_SfxSC->m_Slider->onValueChanged.Add(this, &KM_SettingsUI::_AdjustSfxVolume);
    // The sample plays when the drag ends; onValueChanged would repeat it all the way along the
    // slider.
    m_SfxSC->m_Slider->onEndDrag.Add(this, [] { KM_AudioManager::Instance()->PlaySFXVolumeChangeSfx(); });
    m_SendAnonymousDataToggle->onValueChanged.Add(this, [this](bool on) { SO_Settings().UpdateEnableAnalytics(on); });
}

void KM_SettingsUI::OnEnabled() {
    ShowValues();
    // Added and removed together with the enabled state, so a hidden window does not answer the
    // escape button and showing it again does not leave two handlers.
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_SettingsUI::OnEscape);
}

void KM_SettingsUI::OnDisabled() {
    KM_InputManager::EscapeButtonPressed().Remove(this, &KM_SettingsUI::OnEscape);
}

void KM_SettingsUI::OnFirstFrame() {
    HoldWorldMap(true);
    if (!IsInMenu()) SetSettingCanvas(true, kOverlayOrder);
}

// Copies the stored settings into the rows. The toggle and the sliders are set without notifying,
// otherwise a refresh would run the change handlers and write the settings again. The lists are
// read with at(), which throws on a bad index, so they must be filled beforehand. The language row
// is left to _SwitchLanguage.
void KM_SettingsUI::ShowValues() {
    const KM_SO_Settings& settings = SO_Settings();
    m_GraphicQualitySC->ShowValue(GetQualityNameTranslation(settings.m_QualityList.at(settings.m_CurrentQualityIndex)));
    m_BlurSC->ShowValue(GeneralTerm(settings.m_BlurList.at(settings.m_CurrentBlurIndex)));
    m_MusicSC->ShowVolume(settings.m_CurrentMusicVolume);
    m_SfxSC->ShowVolume(settings.m_CurrentSfxVolume);
    m_SendAnonymousDataToggle->SetIsOnWithoutNotify(settings.m_EnableAnalytics);
    // The seed belongs to a run, so the footer is written only when one is loaded and the title
    // scene is not active.
    if (const auto run = KM_SaveDataContainer::Instance()->gameData; run && !IsInMenu())
        m_SeedFooterText->SetText(fmt::format("{} : {}", GeneralTerm("seed"), run->randomSeed));
}

void KM_SettingsUI::OnEscape() {
    MenuActions::PressOnEscape(*m_BackButton);
}

void KM_SettingsUI::Back() {
    SetSettingCanvas(false, 0);
    if (Scenes::ActiveName() == KM_SceneNames::MAINMENU)
        KM_GameStateManager::Enter(KM_GameStateManager::State::MAIN_MENU);
    // The action is taken out of the member before it is called, so it runs at most once even if
    // it leads back into Back. It runs while the window still exists, because Hide comes after it.
    if (const Action close = std::exchange(_OnSettingsClose, {})) close();
    Hide();
}

void KM_SettingsUI::Hide() {
    HoldWorldMap(false);
    SetActive(false);
    Destroy(Object());
}

void KM_SettingsUI::GoToMainMenu() {
    // Holds a Ref instead of a bare this, because the answer comes later and the window may have
    // been destroyed by then.
    const auto answered = [window = Ref<KM_SettingsUI>(this)](bool yes) {
        if (yes) {
            KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE, true, true);
            return;
        }
        // Refusing restores the previous game state even when the window itself is gone, hence the
        // order of this line and the check below.
        KM_GameStateManager::Return();
        if (!window) return;
        // Whoever shows the window waits to hear that it has closed; a hidden one was only borrowed for the question.
        if (window->IsActive())
            window->Back();
        else
            window->Hide();
    };
    KM_WindowsManager::ConfirmationUI()->Show(GeneralTerm("confirmationtext"), answered, true);
}

void KM_SettingsUI::OnSurrenderButtonClick() {
    // Without an assigned action the button does nothing.
    if (_OnSurrenderAction) _OnSurrenderAction();
}

// This class has no method that enables them again, so the window stays this way unless a caller
// undoes it.
void KM_SettingsUI::DisableNavigationButtons() {
    for (const Ref<Button>& button : {m_SurrenderButton, m_MainMenuButton, m_BackButton})
        button->SetInteractable(false);
}

// OnFirstFrame uses this to lift the window over the map or the battle, and Back resets it to
// false and 0.
void KM_SettingsUI::SetSettingCanvas(bool isOverrideSorting, int layer) {
    m_SettingCanvas->overrideSorting = isOverrideSorting;
    m_SettingCanvas->sortingOrder = layer;
}

void KM_SettingsUI::SelectGraphicQuality() {
    // Needs selfSelectable to be set on the quality row, although the row itself treats that field
    // as optional.
    m_GraphicQualitySC->selfSelectable->Select();
}

void KM_SettingsUI::ShowAllInventory() {
    KM_MainMenu::Instance()->mainMenuUI->ShowPlayerInventoryUi();
}

void KM_SettingsUI::ShowInventory() {
    const Ref<KM_MainMenu> menu = KM_MainMenu::Instance();
    const KM_AlmanacManager& almanac = *menu->almanacManager;
    CardList cards;
    // The braced list holds its own CardList objects for the whole loop, so kind stays valid while
    // it is filtered.
    for (const CardList& kind : {almanac.squadDatabase->GetCardDataListByFactionID(kPlayerFaction),
                                 almanac.spellDatabase->GetCardDataList(), almanac.utilityDatabase->GetCardDataList()})
        std::ranges::copy_if(kind, std::back_inserter(cards), IsBaseCard);

    const Ref<KM_PlayerInventoryUI> inventory = menu->mainMenuUI->m_playerInventoryUI;
    // Cards and relics are handed over first, so that the almanac starts with its contents in
    // place.
    inventory->AssignDeck(cards);
    inventory->AssignRelic(almanac.relicDatabase->GetRelicDataList_Player(true, true));
    inventory->StartAlmanac();
}

std::string KM_SettingsUI::GetQualityNameTranslation(const std::string& name) {
    static constexpr std::pair<std::string_view, const char*> kTerms[] = {{"Fastest", "verylow"},
                                                                          {"Simple", "low"},
                                                                          {"Good", "medium"},
                                                                          {"Beautiful", "high"},
                                                                          {"Fantastic", "veryhigh"}};
    // The match is exact, capitals included: "Good" finds "medium" and so the term
    // "GeneralUI/medium", while "good" finds nothing and leaves the row blank.
    for (const auto& [quality, term] : kTerms) {
        if (quality == name) return GeneralTerm(term);
    }
    return "";
}

void KM_SettingsUI::_SwitchQuality(int indexDirection) {
    KM_SO_Settings& settings = SO_Settings();
    if (settings.m_QualityList.empty()) settings.InitSettings();
    if (!Step(settings.m_CurrentQualityIndex, indexDirection, settings.m_QualityList)) return;
    // Takes no argument, so the index has to be stepped in the settings before this call. The
    // other Update calls below rely on the same order.
    settings.UpdateGraphicQuality();
    ShowValues();
}

void KM_SettingsUI::_SwitchBlurMode(int indexDirection) {
    KM_SO_Settings& settings = SO_Settings();
    if (!Step(settings.m_CurrentBlurIndex, indexDirection, settings.m_BlurList)) return;
    settings.UpdateEnableBlur();
    // A scene may have no such component, in which case only the stored setting changes.
    if (const auto effects = World::FindComponent<KM_PostProcessingManager>()) effects->CheckProfile();
    ShowValues();
}

void KM_SettingsUI::_SwitchLanguage(int indexDirection) {
    if (!Step(languageIndex, indexDirection, KM_Languages::availableLanguages)) return;
    const KM_Languages::LanguageGroup& language = KM_Languages::availableLanguages[languageIndex];
    SO_Settings().ChangeLanguage(language);
    // Comes after ChangeLanguage so that the name is looked up in the new language. ShowValues
    // then translates the words of the other rows again.
    m_LanguageSC->ShowValue(KM_Localizer::GetTranslation_Term("languages/" + language.LangName(), language.LangName()));
    ShowValues();
}

void KM_SettingsUI::_SwitchResolution(int indexDirection) {
    KM_SO_Settings& settings = SO_Settings();
    if (!Step(settings.m_CurrentResolutionIndex, indexDirection, settings.m_ResolutionList)) return;
    // Written straight to the label, because ShowValue would turn the text into capitals. Without
    // a row the new resolution is still applied.
    if (m_ScreenResolutionSC)
        m_ScreenResolutionSC->m_ValueText->SetText(settings.m_ResolutionList[settings.m_CurrentResolutionIndex]);
    settings.UpdateScreenResolution();
}

void KM_SettingsUI::_SwitchFullscreenMode(int indexDirection) {
    KM_SO_Settings& settings = SO_Settings();
    if (!Step(settings.m_CurrentFullscreenIndex, indexDirection, settings.m_FullscreenList)) return;
    if (m_FullscreenSC)
        m_FullscreenSC->ShowValue(GeneralTerm(settings.m_FullscreenList[settings.m_CurrentFullscreenIndex]));
    // Resolution and fullscreen mode are applied by the same call, so either step applies both.
    settings.UpdateScreenResolution();
}

void KM_SettingsUI::_AdjustMusicVolume(float newVolume) {
    SO_Settings().m_CurrentMusicVolume = newVolume;
    SO_Settings().UpdateMusicVolume();
    // Sets the slider without notifying, so the handler does not call itself.
    m_MusicSC->ShowVolume(newVolume);
}

void KM_SettingsUI::_AdjustSfxVolume(float newVolume) {
    SO_Settings().m_CurrentSfxVolume = newVolume;
    SO_Settings().UpdateSfxVolume();
    m_SfxSC->ShowVolume(newVolume);
}
