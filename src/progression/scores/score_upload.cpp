/*
 * Shows how an upload stands and gathers the current run into the array that goes beside a score.
 * The upload window has one panel per stage, and ShowOnly switches between them; closing it raises
 * OnUploadScoreUIClosed. The uploader reads the run from the save container and passes it through
 * KM_ScoreDetails, which fixes the order of the numbers.
 */
#include "progression/scores/score_upload.h"

#include "core/save/save_data_container.h"
#include "core/shell/game_state_manager.h"
#include "engine/data/numbers.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_manager.h"

REGISTER_TYPE(KM_UploadScoreUI);
REGISTER_TYPE(KM_ScoreUploader);

void KM_UploadScoreUI::Describe(Fields& fields) {
    fields.Required("m_UploadingWindow", m_UploadingWindow).Required("m_UploadSuccessWindow", m_UploadSuccessWindow);
    fields.Required("m_UploadFailedWindow", m_UploadFailedWindow).Required("m_ConfirmButton", m_ConfirmButton);
}

void KM_UploadScoreUI::OnCreated() {
    m_ConfirmButton->onClick.Add(this, &KM_UploadScoreUI::Hide);
}

void KM_UploadScoreUI::Hide() {
    SetActive(false);
    // The event follows every Hide, whether it comes from the confirm button or from UploadScore,
    // so listeners can go on even when no upload has taken place.
    OnUploadScoreUIClosed.Invoke();
}

void KM_UploadScoreUI::ShowOnly(Ref<SceneObject> panel) {
    for (const auto& each : {m_UploadingWindow, m_UploadSuccessWindow, m_UploadFailedWindow})
        each->SetActive(each == panel);
    // Anything but the uploading panel is a result. Until there is one, the confirm button stays
    // away, so the player cannot use it to close the window midway.
    const bool finished = panel != m_UploadingWindow;
    m_ConfirmButton->SetActive(finished);
    if (finished) KM_GameStateManager::Enter(KM_GameStateManager::State::UPLOAD_COMPLETE_GAME_OVER);
}

void KM_ScoreUploader::Describe(Fields& fields) {
    fields.Required("m_CommanderManager", m_CommanderManager).Required("m_UploadScoreUI", m_UploadScoreUI);
}

std::array<int, KM_ScoreDetails::DATA_LENGTH> KM_ScoreUploader::GetAdditionalData() const {
    const auto saves = KM_SaveDataContainer::Instance();
    // With no save container or no run in it, a default KM_GameData is described instead, so the
    // fields below can be read without further checks.
    const auto run = saves && saves->gameData ? saves->gameData : std::make_shared<KM_GameData>();
    // The play time is cut to whole seconds, not rounded.
    const KM_ScoreDetails details{.commanderInfo = m_CommanderManager->GetCommanderIndexInDatabase(run->commanderID),
                                  .playTime = static_cast<int>(run->m_PlayTime),
                                  .seed = run->randomSeed,
                                  .ascension = run->ascensionLevel,
                                  .remainingSouls = run->souls,
                                  .sector = run->currentSectorNum,
                                  .totalBattles = run->m_BattleAmount_Count};
    return details.GetDataArray();
}

/// A developer's panel that reads a typed score.
class KM_TestLeaderboard final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("m_InputField", m_InputField)("m_Score", m_Score); }
    void OnCreated() override {
        // Text that does not parse as a number keeps the previous score.
        m_InputField->onEndEdit.Add(this,
                                    [this](const std::string& text) { m_Score = ParseInt(text).value_or(m_Score); });
    }

private:
    Ref<TextField> m_InputField;
    int m_Score = 0;
};
REGISTER_TYPE(KM_TestLeaderboard);
