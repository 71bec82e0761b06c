/*
 * Puts one of three contents over a shared pause panel and moves the game state along with it.
 * Showing with a pause state first opens the bare panel, then adds the normal pause content, the
 * inventory or the settings; the last two are cloned windows held in members so that hiding can
 * reach them. The resume button, the inventory's quit action and the closing of the settings all
 * lead to the battle scene manager, which is asked to end the pause, and none of them hides the
 * panel directly. OnCreated has to run first, since it fetches the shared data that the inventory
 * reads.
 */
#include "battle_ui/windows/battle_pause_ui.h"

#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/battle_scene_manager.h"
#include "cards/data/deck_data.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/selectable.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "frontend/settings/settings_ui.h"
#include "services/analytics_manager.h"

REGISTER_TYPE(KM_BattlePauseUI);

namespace {

using GameState = KM_GameStateManager::State;

void Resume() {
    KM_BattleSceneManager::Instance()->TogglePause(false, KM_PauseStates::NONE);
}

template <class T>
Ref<T> OpenOver(Ref<SceneObject> panel, const char* windowName) {
    const Ref<T> window = KM_WindowsManager::Instance()->CloneWindow<T>(windowName, panel);
    // The clone can come back empty, so the edge is set only on a real window, and callers have to
    // test the result as well.
    if (window) KM_UiManager::SetEdge(window->Object());
    return window;
}

}  // namespace

void KM_BattlePauseUI::Describe(Fields& fields) {
    fields.Required("m_PausePanel", m_PausePanel).Required("m_NormalPauseUI", m_NormalPauseUI);
    fields.Required("m_ResumeButton", m_ResumeButton);
}

void KM_BattlePauseUI::OnCreated() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    m_BattleSceneDebuger = shared->m_BattleSceneDebugger;
    m_Persistents = shared->persistents;
    m_PlayerRelicPersistents = shared->m_PlayerRelicPersistents;
    m_ResumeButton->onClick.Add(this, Resume);
}

void KM_BattlePauseUI::Show() {
    // The overload that takes a pause state comes through here too, so one opening adds one to the
    // count whatever content follows.
    if (const auto analytics = KM_AnalyticsManager::Existing()) ++analytics->battleAnalytics.pause_Count;
    m_PausePanel->SetActive(true);
    m_IsPauseUIClosed = false;
    KM_AudioManager::Instance()->PlayOpenPanel();
}

void KM_BattlePauseUI::Show(KM_PauseStates pauseStates) {
    Show();
    switch (pauseStates) {
        case KM_PauseStates::INVENTORY: return ShowInventory();
        case KM_PauseStates::SETTING: return ShowSettings();
        case KM_PauseStates::PAUSED:
            m_NormalPauseUI->SetActive(true);
            return KM_GameStateManager::Enter(GameState::PAUSE_IN_GAME);
        case KM_PauseStates::NONE: return;
    }
}

void KM_BattlePauseUI::ShowInventory() {
    m_PlayerInventoryUI = OpenOver<KM_PlayerInventoryUI>(m_PausePanel, KM_WindowType::CommderPrefab::PlayerInventoryUI);
    if (!m_PlayerInventoryUI) return;

    std::vector<KM_SO_RelicData*> relics;
    for (const auto& relic : m_PlayerRelicPersistents->ActiveRelics()) relics.push_back(relic->RelicData());
    m_PlayerInventoryUI->Init();
    m_PlayerInventoryUI->DelegateOnQuitAction(Resume);
    // In the debugger's debug mode the deck comes from its own deck asset; otherwise it is the
    // list kept in the battle persistents.
    m_PlayerInventoryUI->AssignDeck(m_BattleSceneDebuger->m_PlayerDeck_DebugMode
                                        ? m_BattleSceneDebuger->m_PlayerDeck_Value->cardDataList
                                        : m_Persistents->battlePersistents().playerDeckList);
    m_PlayerInventoryUI->AssignRelic(relics);
    m_PlayerInventoryUI->ShowInventoryUI();
    m_PlayerInventoryUI->StartPreviewDeck();
    m_PlayerInventoryUI->StartBrowsing(KM_PlayerInventoryUI::State::DECK);
    KM_GameStateManager::Enter(GameState::INVENTORY_IN_GAME);
}

void KM_BattlePauseUI::ShowSettings() {
    m_SettingsUI = OpenOver<KM_SettingsUI>(m_PausePanel, KM_WindowType::MainMenuPrefab::SettingsUI);
    if (m_SettingsUI) {
        m_SettingsUI->AssignOnSettingClose(Resume);
        m_SettingsUI->AssignOnSurrenderAction([] { KM_BattleSceneManager::Instance()->PrepareSurrender(); });
    }
    KM_GameStateManager::Enter(GameState::SETTINGS_IN_GAME);
}

void KM_BattlePauseUI::Hide() {
    m_NormalPauseUI->SetActive(false);
    // The member is not cleared here, so PlayerInventoryUI() goes on returning what it holds until
    // the next ShowInventory replaces it.
    if (m_PlayerInventoryUI) m_PlayerInventoryUI->HideInventoryUI();
    // Left in the window, the settings would show again over the next pause of another kind.
    if (const auto settings = std::exchange(m_SettingsUI, {})) Destroy(settings->Object());
    m_PausePanel->SetActive(false);
    m_IsPauseUIClosed = true;
    KM_GameStateManager::Enter(GameState::NORMAL_IN_GAME);
}
