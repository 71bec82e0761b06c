#pragma once

#include "engine/engine.h"
#include "progression/scores/score_details.h"

class Button;
class KM_SO_CommanderManager;

/// Reports an upload as in progress, done or failed.
class KM_UploadScoreUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Show() { SetActive(true); }
    void Hide();
    void OnUploadingScrore() { ShowOnly(m_UploadingWindow); }
    void OnScoreUploaded(int /*score*/) { ShowOnly(m_UploadSuccessWindow); }
    void OnScoreFailedToUpload() { ShowOnly(m_UploadFailedWindow); }

    Event<> OnUploadScoreUIClosed;

private:
    void ShowOnly(Ref<SceneObject> panel);

    Ref<SceneObject> m_UploadingWindow, m_UploadSuccessWindow, m_UploadFailedWindow;
    Ref<Button> m_ConfirmButton;
};

/// Describes the current run for a leaderboard. The game has no service to send it to.
class KM_ScoreUploader final : public Component {
public:
    void Describe(Fields& fields) override;

    std::array<int, KM_ScoreDetails::DATA_LENGTH> GetAdditionalData() const;
    void UploadScore() { m_UploadScoreUI->Hide(); }

private:
    KM_SO_CommanderManager* m_CommanderManager = nullptr;
    Ref<KM_UploadScoreUI> m_UploadScoreUI;
};
