/*
 * Fills one leaderboard row from a data record and switches its look between normal and
 * highlighted. The details button is wired once on creation, and DisplayData may then be called
 * again and again on the same row with other records.
 */
#include "progression/scores/leaderboard_content.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "progression/scores/score_details_ui.h"

REGISTER_TYPE(KM_LeaderboardContent);

void KM_LeaderboardContent::Describe(Fields& fields) {
    fields.Required("m_RankText", m_RankText).Required("m_NameText", m_NameText).Required("m_ScoreText", m_ScoreText);
    fields.Required("m_PhotoImage", m_PhotoImage).Required("m_BackgroundImage", m_BackgroundImage);
    fields.Required("m_ScoreDetailsUI", m_ScoreDetailsUI).Required("m_DetailsButton", m_DetailsButton);
    fields.Required("m_SelectableComp", m_SelectableComp).Required("animator", animator);
    fields.Required("controllerIconParent", controllerIconParent);
    fields("m_DefBgColor", m_DefBgColor)("m_PlayerBgColor", m_PlayerBgColor);
}

void KM_LeaderboardContent::OnCreated() {
    m_DetailsButton->onClick.Add(m_ScoreDetailsUI.Get(), &KM_ScoreDetailsUI::ToggleVisibility);
}

// Overwrites every visible part, since a reused row still carries its former player's data. The
// row is activated last, when it is completely filled.
void KM_LeaderboardContent::DisplayData(const KM_LeaderboardData& data) {
    m_RankText->SetText(std::to_string(data.m_Rank));
    m_NameText->SetText(data.m_PlayerName);
    m_ScoreText->SetText(std::to_string(data.m_Score));
    m_PhotoImage->sprite = data.m_PhotoSprite;
    // Hides the image when there is no photo, so no empty frame is drawn.
    m_PhotoImage->SetActive(data.m_PhotoSprite != nullptr);
    m_BackgroundImage->color = data.m_IsCurrentPlayerData ? m_PlayerBgColor : m_DefBgColor;
    m_ScoreDetailsUI->Init(data.m_ScoreDetails);
    SetActive(true);
}

// Changes the animation alone; it neither moves the interface selection nor shows the controller
// icon.
void KM_LeaderboardContent::ForceSelect() {
    animator->Play("Highlighted");
}

// Goes through the button's event, so a controller press takes the same path as a click.
void KM_LeaderboardContent::ToggleScoreDetail() {
    m_DetailsButton->onClick.Invoke();
}

void KM_LeaderboardContent::SetLook(bool highlighted, bool withPadHint) {
    controllerIconParent->SetActive(withPadHint);
    animator->Play(highlighted ? "Highlighted" : "Normal");
}
