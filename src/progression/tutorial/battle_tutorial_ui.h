#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_SO_BattleTutorialData;
class Label;
class Sprite;
class UiGroup;
struct KM_BattleTutorialData;

/// One picture of the battle tutorial with its text.
class KM_TutorialPageUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeContent(const KM_BattleTutorialData& page);
    /// Paging forward (a direction of 1) moves pages to the left.
    void SetPageVisibility(bool visible, int pageDirection, bool animate);

private:
    Ref<Image> m_TutorialImage;
    Ref<Label> m_TutorialText;
};

/// The pages that explain battles, shown until the player has finished them once.
class KM_BattleTutorialUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Does nothing once the pages have been finished.
    void Show();
    bool IsActive() const { return m_IsTutorialActive; }

private:
    void ChangePage(int direction);
    void ShowCurrentPage(int direction);
    void Finish();

    KM_SO_BattleTutorialData* m_BattleTutorialSettings = nullptr;
    Ref<SceneObject> m_MainPanel;
    Ref<KM_TutorialPageUI> m_PageUIPrefab;
    Ref<SceneObject> m_PageUIHolder;
    std::vector<Ref<KM_TutorialPageUI>> m_PageUIList;
    int m_CurrentPageIndex = 0;
    Ref<Button> m_PrevButton;
    Ref<Button> m_NextButton;
    Ref<Button> m_FinishButton;
    Sprite* m_AllReadSprite = nullptr;  ///< Makes the finish button stand out once the last page is reached.
    Ref<Label> m_PageText;
    Ref<Image> m_OverlayImage;
    Ref<UiGroup> m_CanvasGroup;
    float m_TweenTime = 0.3f;
    bool m_IsTutorialActive = false;
};
