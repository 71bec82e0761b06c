/*
 * Shows a list of leaderboard entries as pooled rows and handles the filter toggles and controller
 * movement around them. DisplayContents clears the old list and starts AddRows, which spreads the
 * work over several frames and, once done, ends the loading display and links the rows.
 * m_ActiveContents holds the rows now in use, in display order.
 */
#include "progression/scores/leaderboard_ui.h"

#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_LeaderboardUI);

void KM_LeaderboardUI::Describe(Fields& fields) {
    fields.Required("m_CampaignRankToggle", m_CampaignRankToggle).Required("m_EndlessRankToggle", m_EndlessRankToggle);
    fields.Required("m_GlobalRankToggle", m_GlobalRankToggle).Required("m_FriendsRankToggle", m_FriendsRankToggle);
    fields.Required("m_YourRankToggle", m_YourRankToggle).Required("m_BackButton", m_BackButton);
    fields.Required("m_ContentPrefab", m_ContentPrefab).Required("m_ContentHolder", m_ContentHolder);
    fields.Required("m_LoadingWindow", m_LoadingWindow).Required("m_FailedToLoadWindow", m_FailedToLoadWindow);
}

void KM_LeaderboardUI::OnCreated() {
    m_BackButton->onClick.Add(this, &KM_LeaderboardUI::Hide);
    m_ContentPooler.PoolObject(m_ContentPrefab, m_ContentHolder);
}

// The entries are taken by value and moved on into the routine, which needs its own copy because
// it runs on after this call returns.
void KM_LeaderboardUI::DisplayContents(std::vector<KM_LeaderboardData> entries) {
    ClearContents();
    StartRoutine(AddRows(std::move(entries)));
}

void KM_LeaderboardUI::ClearContents() {
    // A list still appearing would otherwise go on adding its rows to the new one.
    StopAllRoutines();
    // Covers a half-built list too, as AddRows records a row before filling it.
    for (const auto& row : m_ActiveContents) row->Hide();
    m_ActiveContents.clear();
}

void KM_LeaderboardUI::SetDownloadingDataUI(bool isFetchingData) {
    m_LoadingWindow->SetActive(isFetchingData);
    for (const auto& toggle : {m_CampaignRankToggle, m_EndlessRankToggle, m_GlobalRankToggle, m_FriendsRankToggle})
        toggle->SetInteractable(!isFetchingData);
    // Hidden during a fetch, whereas the other four toggles stay visible but locked.
    m_YourRankToggle->SetActive(!isFetchingData);
}

void KM_LeaderboardUI::Hide() {
    KM_GameStateManager::Enter(KM_GameStateManager::State::MAIN_MENU);
    SetActive(false);
}

void KM_LeaderboardUI::CampaignEndlessToggle(bool right) {
    (right ? m_EndlessRankToggle : m_CampaignRankToggle)->SetIsOn(true);
}

void KM_LeaderboardUI::GlobalFriendsToggle(bool right) {
    (right ? m_FriendsRankToggle : m_GlobalRankToggle)->SetIsOn(true);
}

void KM_LeaderboardUI::YourRankToggle() {
    m_YourRankToggle->SetIsOn(!m_YourRankToggle->IsOn());
}

void KM_LeaderboardUI::ToggleSelectedContent() {
    if (selectedContent) selectedContent->ToggleScoreDetail();
}

// Prefers the row already selected, then the first active and interactable one. With neither, the
// selection stays cleared.
void KM_LeaderboardUI::FindSelectableContent() {
    Ui::ClearSelection();
    if (selectedContent) return selectedContent->SelectableComp()->Select();
    for (const auto& row : m_ActiveContents)
        if (row->IsActive() && row->SelectableComp()->Interactable()) return row->SelectableComp()->Select();
}

Routine KM_LeaderboardUI::AddRows(std::vector<KM_LeaderboardData> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Waits between rows but not before the first, so 10 entries need 9 waits.
        if (i > 0) co_await WaitFrame();
        m_ActiveContents.push_back(m_ContentPooler.GetPooled<KM_LeaderboardContent>());
        m_ActiveContents.back()->DisplayData(entries[i]);
    }
    // Reached with an empty list as well, so the loading window closes even when there is nothing
    // to show.
    SetDownloadingDataUI(false);
    SetLeaderboardNavigation();
}

// Links each row to its neighbours by index. Of three rows, the first has no previous one, the
// middle one links to both others and the last has no next one. It runs after the loop because a
// row's successor must exist before it can be linked.
void KM_LeaderboardUI::SetLeaderboardNavigation() {
    const auto rowAt = [this](int index) -> Ref<Selectable> {
        return index >= 0 && index < Count(m_ActiveContents) ? m_ActiveContents[index]->SelectableComp() : nullptr;
    };
    for (int i = 0; i < Count(m_ActiveContents); ++i)
        rowAt(i)->navigation = Navigation::Explicit(rowAt(i - 1), rowAt(i + 1), {}, {});
}
