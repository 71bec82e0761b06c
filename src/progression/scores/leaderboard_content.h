/*
 * Declares a leaderboard row and the record it is filled from. Selection by controller or keyboard
 * and hovering by pointer both end in SetLook, which differs just in whether the controller icon
 * appears.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "progression/scores/score_details.h"

class Animator;
class Button;
class Image;
class KM_ScoreDetailsUI;
class Label;
class Selectable;
class Sprite;

// Plain values for one row, with the photo held as a bare pointer that the record does not own;
// null means no photo.
struct KM_LeaderboardData {
    int m_Rank = 0;
    Sprite* m_PhotoSprite = nullptr;
    std::string m_PlayerName;
    int m_Score = 0;
    KM_ScoreDetails m_ScoreDetails;
    bool m_IsCurrentPlayerData = false;
};

/// One row of the leaderboard.
class KM_LeaderboardContent final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    unsigned Interests() const override { return 0; }
    void OnSelect() override { SetLook(true, true); }
    void OnDeselect() override { SetLook(false, false); }
    void OnPointerEnter(const PointerEvent&) override { SetLook(true, false); }
    void OnPointerExit(const PointerEvent&) override { SetLook(false, false); }

    void DisplayData(const KM_LeaderboardData& data);
    // Deactivates the row without destroying it, so DisplayData can bring it back.
    void Hide() { SetActive(false); }
    void ForceSelect();
    void ToggleScoreDetail();
    Ref<Selectable> SelectableComp() const { return m_SelectableComp; }

private:
    // Remembers nothing, so the latest event decides the look.
    void SetLook(bool highlighted, bool withPadHint);

    Ref<Label> m_RankText, m_NameText, m_ScoreText;
    Ref<Image> m_PhotoImage, m_BackgroundImage;
    Ref<KM_ScoreDetailsUI> m_ScoreDetailsUI;
    Ref<Button> m_DetailsButton;
    Ref<Selectable> m_SelectableComp;
    Ref<Animator> animator;
    Ref<SceneObject> controllerIconParent;
    Color m_DefBgColor{1, 1, 1, 1};
    Color m_PlayerBgColor{1, 1, 1, 1};
};
