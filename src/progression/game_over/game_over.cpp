/*
 * Runs the end of a run from its outcome to the return to the title. KM_GameOverScreen opens the
 * window, wires it to the level-up components and plays the opening tweens. When they end, it
 * starts the ascension and level-up, whose last event brings it back to show the back button and
 * perhaps the offer of more experience. Leaving by button or by quitting goes through
 * DeleteProfileData, which removes the run's save and writes the profile. KM_GameOver only holds
 * what the separate windows need to find each other.
 */
#include "progression/game_over/game_over.h"

#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/ui.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/game_over/commander_ascension_level_up.h"
#include "progression/game_over/commander_level_up.h"
#include "progression/game_over/commander_level_up_animated.h"
#include "progression/game_over/commander_level_up_ui.h"
#include "services/app_review.h"
#include "services/statistics_tracker.h"

REGISTER_TYPE(KM_GameOver);

void KM_GameOver::Describe(Fields& fields) {
    // The base class describes its own fields too; without this call they would be left out.
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_CommanderLevelUpAnimatedBackup", m_CommanderLevelUpAnimatedBackup).Required("canvas", canvas);
}

/// The window of the game-over scene.
class KM_GameOverUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("backBtn", backBtn)("m_GameOverTweens", m_GameOverTweens);
        fields.Required("m_CommanderLevelUpUI", m_CommanderLevelUpUI).Required("m_Portrait", m_Portrait);
        fields.Required("m_VictoryView", m_VictoryView).Required("m_DefeatView", m_DefeatView);
    }

    void ShowOutcome(const KM_GameData& run) {
        m_VictoryView->SetActive(run.isCampaignWin);
        m_DefeatView->SetActive(!run.isCampaignWin);
        const KM_SO_CommanderSkinDatabase* skins = KM_SaveDataContainer::Instance()->commanderSkinDatabase;
        // If the database gives no sprite for this commander and skin, the portrait set in the
        // window's template stays.
        if (Sprite* portrait = skins->GetStaticSpriteForSkin(run.commanderID, run.GetCommanderSkinID()))
            m_Portrait->sprite = portrait;
    }

    // Public because KM_GameOverScreen attaches its handlers to these parts and plays the tweens.
    Ref<Button> backBtn;
    std::vector<Ref<TweenPlayer>> m_GameOverTweens;
    Ref<KM_CommanderLevelUpUI> m_CommanderLevelUpUI;

private:
    Ref<Image> m_Portrait;
    Ref<SceneObject> m_VictoryView;
    Ref<SceneObject> m_DefeatView;
};
REGISTER_TYPE(KM_GameOverUI);

/// Settles a finished run: ascension, experience and diamonds, then the way back to the title.
class KM_GameOverScreen final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_CommanderLevelUp", m_CommanderLevelUp);
        fields.Required("m_CommanderLevelUpAnimated", m_CommanderLevelUpAnimated);
        fields.Required("m_CommanderAscensionLevelUp", m_CommanderAscensionLevelUp);
    }

    void OnFirstFrame() override {
        using Self = KM_GameOverScreen;
        // Opened with no run in progress, the screen has nothing to settle and goes straight back to the title.
        if (!KM_SaveDataContainer::Instance()->IsGameDataAssigned()) return ReturnToMainMenu();
        overUI = KM_GameOver::OpenWindow<KM_GameOverUI>(KM_WindowType::GameOverPrefab::GameOverUI);
        if (!overUI) return;
        overUI->ShowOutcome(KM_SaveDataContainer::Run());
        overUI->backBtn->onClick.Add(this, &Self::ReturnToMainMenu);
        overUI->m_CommanderLevelUpUI->OnMoreExpFinished.Add(this, &Self::OnMoreExpFinishedHandle);
        // The level-up component can't find the bar's window by itself and uses this reference
        // unchecked in Init, so it must be set before the opening animation ends.
        m_CommanderLevelUp->m_CommanderLevelUpUI = overUI->m_CommanderLevelUpUI;
        // Two ways lead to the same ending: a commander at the top level raises OnMaxLevel at
        // once, while for others the animated bar reports when it has caught up.
        m_CommanderLevelUp->OnMaxLevel.Add(this, &Self::OnAnimationFinished);
        m_CommanderLevelUpAnimated->OnAnimationFinished.Add(this, &Self::OnAnimationFinished);
        GameOverChange();
        // The loading screen goes only after the window is filled and wired, just before the
        // tweens start.
        KM_LoadingScreen::Instance()->HideLoadingInterface(false);
        PlayGameOverAnim();
    }

    // Quitting saves the profile too: with the run's save gone, its experience could never be granted again.
    void OnQuit() override { DeleteProfileData(); }

private:
    /// The share of a level from which its rest is offered.
    static constexpr float NEARLY_THERE = 0.8f;

    // Entered at the start and again after the bar has finished, because the ascension window
    // switches to LEVEL_UP_GAME_OVER in between.
    static void GameOverChange() { KM_GameStateManager::Enter(KM_GameStateManager::State::GAME_OVER); }

    void PlayGameOverAnim() {
        const Sequence sequence = Sequence::Create(this);
        // Joined tweens play side by side, so the sequence completes with the longest of them.
        for (const Ref<TweenPlayer>& player : overUI->m_GameOverTweens) sequence.Join(player->Restart());
        sequence.OnComplete([this] { OnGameOverSeqComplete(); });
    }

    void OnGameOverSeqComplete() {
        // Comes first because it reads the run's result and sets up the level-up. The reward
        // window requested further down is shown later, when a level reward is confirmed.
        m_CommanderAscensionLevelUp->Init();
        if (!GameData::GameAppReview()) {
            // The flag is set before the popup opens, so the popup is requested just once and not
            // after every run.
            GameData::SetGameAppReview(true);
            AppReview::DisplayPopup();
        }
        const auto buffs = KM_BuffBonusControl::Instance();
        // A bonus description marked as disabled is replaced by the default one; an enabled one is
        // left as it is.
        if (buffs->BuffBonusItemDescription.IsDisableBuff())
            buffs->SetAttributeBonusItemDescription(buffs->DefaultBuffBonusItemDescription());
        m_CommanderLevelUp->RandomRewardDiamond();
        KM_SaveDataContainer::Run().worldLevel = 0;
        GameData::BuffBonus::SetHasBuffBonusShow(false);
    }

    // Uses the real level, not the one the bar is still showing.
    int ExpOfLevel() const { return m_CommanderLevelUp->GetExpNeededForNextLevel(m_CommanderLevelUp->CurrentLevel()); }

    void OnAnimationFinished() {
        overUI->backBtn->SetActive(true);
        GameOverChange();
        // The cast drops the fraction: a level of 33 points is offered from 26 on. This method
        // runs again after a bought level, so the button is judged afresh each time.
        m_CommanderLevelUp->ShowExpButton(m_CommanderLevelUp->CurrentExp(),
                                          static_cast<int>(static_cast<float>(ExpOfLevel()) * NEARLY_THERE));
        StatisticsTracker::Instance()->SendStatisticsEvent(StatisticsTrackerType::HeroLevel,
                                                           StatisticsTrackerType::OneNumber);
    }

    void OnMoreExpFinishedHandle() {
        // Adds exactly what is missing: at 200 of 250 the amount is 50, which meets the threshold
        // and raises the level. It is stored like earned experience, and the bar animates again.
        m_CommanderLevelUp->AddExp(ExpOfLevel() - m_CommanderLevelUp->CurrentExp(), true);
    }

    void ReturnToMainMenu() {
        // The run is settled before the scene changes, since its data is unloaded here.
        DeleteProfileData();
        KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE, true, true);
    }

    /// Ends the run for good, and keeps what it has earned.
    static void DeleteProfileData() {
        const auto saves = KM_SaveDataContainer::Instance();
        // Makes a second call harmless: after the back button has settled the run, quitting finds
        // no run assigned and does nothing.
        if (!saves->IsGameDataAssigned()) return;
        // The save's name is read from the run, so this has to come before UnloadGameData.
        KM_SaveDataManager::DeleteGameDataByName(saves->gameData->saveDataName);
        saves->UnloadGameData();
        KM_SaveDataManager::SaveGlobalData(saves->globalData);
    }

    Ref<KM_CommanderLevelUp> m_CommanderLevelUp;
    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimated;
    Ref<KM_CommanderAscensionLevelUp> m_CommanderAscensionLevelUp;
    Ref<KM_GameOverUI> overUI;
};
REGISTER_TYPE(KM_GameOverScreen);
