/*
 * Decides whether a finished run raises the commander's ascension, then hands over to
 * KM_CommanderLevelUp in either case. A raise changes the profile at once, but its window is
 * opened from a callback that KM_CommanderLevelUp::Init runs last, after the bar and the reward
 * panel are ready.
 */
#include "progression/game_over/commander_ascension_level_up.h"

#include "core/save/save_data_container.h"
#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"
#include "progression/commanders/ascension_data.h"
#include "progression/game_over/commander_level_up.h"
#include "progression/game_over/game_over.h"

/// Announces a newly reached ascension level.
class KM_CommanderAscensionLevelUpUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_LevelInfoText", m_LevelInfoText).Required("m_ConfirmButton", m_ConfirmButton);
    }
    void OnCreated() override { m_ConfirmButton->onClick.Add(this, &KM_CommanderAscensionLevelUpUI::HideUI); }

    void ShowUI(int currentAscensionLevel) {
        SetActive(true);
        m_LevelInfoText->SetText(std::to_string(currentAscensionLevel));
        // KM_GameOverScreen enters its GAME_OVER state again when the experience bar has finished,
        // so HideUI only has to remove the window.
        KM_GameStateManager::Enter(KM_GameStateManager::State::LEVEL_UP_GAME_OVER);
    }
    void HideUI() { KM_WindowsManager::Instance()->DestoryWindowPrefab(Object()); }

private:
    Ref<Label> m_LevelInfoText;
    Ref<Button> m_ConfirmButton;
};
REGISTER_TYPE(KM_CommanderAscensionLevelUpUI);
REGISTER_TYPE(KM_CommanderAscensionLevelUp);

void KM_CommanderAscensionLevelUp::Describe(Fields& fields) {
    fields.Required("m_AscensionData", m_AscensionData).Required("m_CommanderLevelUp", m_CommanderLevelUp);
}

void KM_CommanderAscensionLevelUp::Init() {
    const KM_GameData& run = KM_SaveDataContainer::Run();
    KM_GlobalData& profile = KM_SaveDataContainer::Profile();
    const int before = profile.GetCommanderAscensionLevel(run.commanderID);
    // A lost run, or a commander already at the top ascension level, gets the ordinary level-up
    // with no callback and so no announcement. With a maximum of 5, a win at level 4 passes this
    // line and a win at 5 does not.
    if (!run.isCampaignWin || before >= m_AscensionData->GetMaxAscensionLevel()) return m_CommanderLevelUp->Init();

    Log::Info("CommanderID : {0}, ascension level before : {1}", run.commanderID, before);
    profile.IncreaseCommanderAscensionLevel(run.commanderID);
    const int after = profile.GetCommanderAscensionLevel(run.commanderID);
    Log::Info("CommanderID : {0}, ascension level after : {1}", run.commanderID, after);
    // The level is copied into the callback, so the window shows the value reached here. If the
    // window can't be opened the raise still stands; only its announcement is lost.
    m_CommanderLevelUp->Init([after] {
        const char* name = KM_WindowType::GameOverPrefab::AscensionLevelUpWindow;
        if (const auto window = KM_GameOver::OpenWindow<KM_CommanderAscensionLevelUpUI>(name)) window->ShowUI(after);
    });
}
