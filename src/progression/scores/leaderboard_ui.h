#pragma once

#include "core/framework/object_pooler.h"
#include "progression/scores/leaderboard_content.h"

class Toggle;

/// Lists the entries that it is handed. It fetches none itself, so its category toggles filter nothing.
class KM_LeaderboardUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// One row appears in each frame.
    void DisplayContents(std::vector<KM_LeaderboardData> entries);
    void ClearContents();
    void SetDownloadingDataUI(bool isFetchingData);
    void ShowFailure() { m_FailedToLoadWindow->SetActive(true); }
    void Hide();

    // For keys and pads.
    void CampaignEndlessToggle(bool right);
    void GlobalFriendsToggle(bool right);
    void YourRankToggle();
    void SetSelectedContent(Ref<KM_LeaderboardContent> row) { selectedContent = row; }
    void ToggleSelectedContent();
    void FindSelectableContent();

private:
    Routine AddRows(std::vector<KM_LeaderboardData> entries);
    void SetLeaderboardNavigation();

    Ref<Toggle> m_CampaignRankToggle, m_EndlessRankToggle, m_GlobalRankToggle, m_FriendsRankToggle, m_YourRankToggle;
    Ref<SceneObject> m_ContentPrefab, m_ContentHolder;
    KM_ObjectPooler m_ContentPooler;
    std::vector<Ref<KM_LeaderboardContent>> m_ActiveContents;
    Ref<SceneObject> m_LoadingWindow, m_FailedToLoadWindow;
    Ref<Button> m_BackButton;
    Ref<KM_LeaderboardContent> selectedContent;
};
