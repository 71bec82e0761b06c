/*
 * Shows whether the battle was won and takes the player out of it. Show hides the battle's
 * interface, records the result for analytics if they exist, and opens the panel with the map
 * button selected. That button clears up the battle and then takes one of three ways out: back to
 * the level editor, to the title after the tutorial, or to the world map. Show has to come first,
 * since the result reported on leaving is read back from the panel.
 */
#include "battle_ui/windows/battle_end_ui.h"

#include "battle/map/props_data_loader.h"
#include "battle/units/runtime_sets.h"
#include "battle_ui/hud/battling_ui.h"
#include "core/data_holders.h"
#include "core/framework/timer_manager.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "editors/level/windows/map_previewer.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "services/analytics_manager.h"
#include "services/statistics_tracker.h"

REGISTER_TYPE(KM_BattleEndUI);

namespace {

// Paid when the tutorial battle is left, whether it was won or lost.
constexpr int TUTORIAL_DIAMONDS = 50;

}  // namespace

void KM_BattleEndUI::Describe(Fields& fields) {
    fields.Required("m_BattleEndPanel", m_BattleEndPanel).Required("m_MapButton", m_MapButton);
    fields.Required("m_YouWinImage", m_YouWinImage).Required("m_YouLoseImage", m_YouLoseImage);
    fields("_battlingUI", _battlingUI)("m_WinClip", m_WinClip)("m_LoseClip", m_LoseClip);
}

void KM_BattleEndUI::OnCreated() {
    m_RuntimeSetsDatabase = KM_SenceScripableDataSaver::Instance()->m_RuntimeSetsDatabase;
    m_MapButton->onClick.Add(this, &KM_BattleEndUI::GoTopMap);
}

void KM_BattleEndUI::Show(bool isPlayerWin) {
    _battlingUI->SetActive(false);
    // Without analytics the playtime recording is not stopped here either.
    if (const auto analytics = KM_AnalyticsManager::Existing()) {
        using Result = KM_BattlePersistents::BattleResult;
        KM_TimerManager::Instance()->StopBattlePlaytimeRecording();
        analytics->battleAnalytics.battleResult = isPlayerWin ? Result::WIN : Result::LOSE;
    }
    m_YouWinImage->SetActive(isPlayerWin);
    m_YouLoseImage->SetActive(!isPlayerWin);
    m_BattleEndPanel->SetActive(true);
    // Nothing else would let one who plays by keys leave the battle.
    SelectMapButton();
    KM_AudioManager::Instance()->PlaySfx(isPlayerWin ? m_WinClip : m_LoseClip);
    KM_GameStateManager::Enter(KM_GameStateManager::State::BATTLE_END);
}

void KM_BattleEndUI::SelectMapButton() {
    m_MapButton->Select();
}

void KM_BattleEndUI::GoTopMap() {
    // The button is switched off on the first press, so a second one cannot clear up the battle or
    // pay the tutorial's diamonds again.
    if (!m_MapButton->Interactable()) return;
    m_MapButton->SetInteractable(false);
    KM_AudioManager::Instance()->PlayGenericButton();
    KM_AudioManager::Instance()->StopAmbient();
    KM_PropsDataLoader::UnloadPropsData();
    m_RuntimeSetsDatabase->ResetAll();
    // Stops the tweens of the whole game, not just this panel's, so that none goes on working on
    // objects of the battle being left.
    Tween::KillAll();

    // A test of the level editor's map goes back to the editor and records nothing.
    if (KM_MapPreviewer::MapUnderTest()) return KM_MapPreviewer::Existing()->QuitPreview();
    // Comes before the statistics, so a tutorial battle sends no result.
    if (GameData::Lables::IsTutorialRunning()) return CloseTutorialRun();
    // The win image's own active flag, set by Show, serves as the result: "1" for a win, "2" for a
    // loss.
    const std::string result = m_YouWinImage->IsActiveSelf() ? "1" : "2";
    StatisticsTracker::Instance()->SendStatisticsEvent("battle_reslut", result);
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP);
}

void KM_BattleEndUI::CloseTutorialRun() {
    // First, so that it is flushed with the diamonds: the menu pays them again for a tutorial that is still running.
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
    // A reference to the stored balance, so SetValue changes it in place: 120 becomes 170.
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    diamonds.SetValue(diamonds.Value() + TUTORIAL_DIAMONDS);
    KM_GameStateManager::Enter(KM_GameStateManager::State::GAME_OVER);

    const auto saves = KM_SaveDataContainer::Instance();
    // The save's name is read from the current run, so the file is deleted before the run is
    // unloaded.
    KM_SaveDataManager::DeleteGameDataByName(KM_SaveDataContainer::Run().saveDataName);
    saves->UnloadGameData();
    // Saved after the tutorial mark and the diamonds have changed, so that both are written
    // together.
    KM_SaveDataManager::SaveGlobalData(saves->globalData);
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE);
}
