/*
 * Shows the battle tutorial as a stack of pages in one holder, of which the current one is
 * visible. Show builds the pages once, ChangePage slides one out and the next in, and Finish
 * records that the tutorial is done and fades the window away. All motion runs on real time, so it
 * does not depend on the game's time scale.
 */
#include "progression/tutorial/battle_tutorial_ui.h"

#include "battle/flow/battle_tutorial_data.h"
#include "core/save/stored_values.h"
#include "core/shell/localizer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_TutorialPageUI);
REGISTER_TYPE(KM_BattleTutorialUI);

namespace {
constexpr float SLIDE_TIME = 0.3f;
}

void KM_TutorialPageUI::Describe(Fields& fields) {
    fields.Required("m_TutorialImage", m_TutorialImage).Required("m_TutorialText", m_TutorialText);
}

// The page's own text is the fallback for a term without a translation.
void KM_TutorialPageUI::ChangeContent(const KM_BattleTutorialData& page) {
    m_TutorialImage->sprite = page.m_TutorialSprite;
    const std::string translation = KM_Localizer::GetTranslation_Term(page.m_LocalizationID);
    m_TutorialText->SetText(translation.empty() ? page.m_TutorialText : translation);
}

void KM_TutorialPageUI::SetPageVisibility(bool visible, int pageDirection, bool animate) {
    const Ref<UiRect> rect = &UiRect::Of(*Object());
    // A slide still running would fight over the position, and its completion could hide a page
    // that has just been shown again.
    Tween::KillTweensOf(rect);
    if (!animate) {
        rect->SetAnchoredPosition({0, 0});
        SetActive(visible);
        return;
    }
    // The side a page enters from is opposite to the side it leaves by. For a width of 800 and
    // direction 1, the new page starts at 800 and the old one ends at -800; direction -1 mirrors
    // this.
    const float entry = pageDirection >= 1 ? rect->Width() : -rect->Width();
    if (visible) {
        rect->SetAnchoredPosition({entry, 0});
        SetActive(true);
        Tween::AnchoredMoveX(rect, 0, SLIDE_TIME).UseRealTime();
    } else {
        // Switched off only when the slide has ended, or the page would vanish without moving.
        Tween::AnchoredMoveX(rect, -entry, SLIDE_TIME).UseRealTime().OnComplete([this] { SetActive(false); });
    }
}

void KM_BattleTutorialUI::Describe(Fields& fields) {
    fields.Required("m_BattleTutorialSettings", m_BattleTutorialSettings).Required("m_MainPanel", m_MainPanel);
    fields.Required("m_PageUIPrefab", m_PageUIPrefab).Required("m_PageUIHolder", m_PageUIHolder);
    fields.Required("m_PrevButton", m_PrevButton).Required("m_NextButton", m_NextButton);
    fields.Required("m_FinishButton", m_FinishButton).Required("m_PageText", m_PageText);
    fields.Required("m_OverlayImage", m_OverlayImage).Required("m_CanvasGroup", m_CanvasGroup);
    fields.Required("m_AllReadSprite", m_AllReadSprite)("m_TweenTime", m_TweenTime);
}

void KM_BattleTutorialUI::OnCreated() {
    m_NextButton->onClick.Add(this, [this] { ChangePage(1); });
    m_PrevButton->onClick.Add(this, [this] { ChangePage(-1); });
    m_FinishButton->onClick.Add(this, &KM_BattleTutorialUI::Finish);
}

// The active flag also keeps a second call from building the pages twice.
void KM_BattleTutorialUI::Show() {
    const std::vector<KM_BattleTutorialData>& pages = m_BattleTutorialSettings->TutorialDataList();
    if (!GameData::Tutorial::HasTutorial() || m_IsTutorialActive || pages.empty()) return;
    SetActive(true);
    m_IsTutorialActive = true;
    for (const KM_BattleTutorialData& content : pages) {
        const Ref<KM_TutorialPageUI> page = Instantiate(m_PageUIPrefab, m_PageUIHolder);
        // Hidden without animation, so the pages do not lie on top of each other before the first
        // one slides in.
        page->SetPageVisibility(false, 0, false);
        page->ChangeContent(content);
        m_PageUIList.push_back(page);
    }
    ShowCurrentPage(1);
}

// The old page leaves before the index moves on. Paging wraps: of 4 pages, going back from the
// first gives (0 - 1 + 4) % 4 = 3.
void KM_BattleTutorialUI::ChangePage(int direction) {
    m_PageUIList[m_CurrentPageIndex]->SetPageVisibility(false, direction, true);
    m_CurrentPageIndex = (m_CurrentPageIndex + direction + Count(m_PageUIList)) % Count(m_PageUIList);
    ShowCurrentPage(direction);
}

void KM_BattleTutorialUI::ShowCurrentPage(int direction) {
    m_PageUIList[m_CurrentPageIndex]->SetPageVisibility(true, direction, true);
    m_PageText->SetText(std::to_string(m_CurrentPageIndex + 1) + " / " + std::to_string(m_PageUIList.size()));
    // Nothing here sets the old sprite back, so the button keeps this look while the player pages
    // back.
    if (m_CurrentPageIndex == Count(m_PageUIList) - 1) m_FinishButton->TargetImage()->sprite = m_AllReadSprite;
}

void KM_BattleTutorialUI::Finish() {
    m_IsTutorialActive = false;
    GameData::Tutorial::SetHasTutorial(false);
    // Stops further clicks while the window is still fading.
    m_CanvasGroup->interactable = false;
    m_OverlayImage->SetActive(true);
    // With a time of 0.3, the overlay covers the panel by 0.3 s and the panel goes off behind it;
    // the whole group then fades from 0.6 to 0.9 s and is deactivated.
    Tween::Fade(m_OverlayImage, 1, m_TweenTime).UseRealTime().OnComplete([this] { m_MainPanel->SetActive(false); });
    Tween::Fade(m_CanvasGroup, 0, m_TweenTime).SetDelay(2 * m_TweenTime).UseRealTime().OnComplete([this] {
        SetActive(false);
    });
}
