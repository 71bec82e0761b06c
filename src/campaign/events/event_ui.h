#pragma once

#include "campaign/events/event.h"

class Button;
class Image;
class KM_EventChoiceButton;
class KM_SkeletalModelViewer;
class Label;
class SkeletonData;
class Sprite;

/// The window in which the player reads passages and makes choices. The event editor previews passages in it too.
class KM_EventUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    /// In the editor no command runs, nothing is saved and fixed values stand in for the run.
    void Init(bool isEditor);
    void DelegateActions(Action onContinueAction, Action onShopAction,
                         std::function<void(const KM_Event::Battle&)> onBattleAction);

    /// `lastChosenChoiceIndex` varies the rewards of a passage that several choices lead to.
    void StartEventByID(const std::string& eventID, int lastChosenChoiceIndex = 0);
    void StartEvent(std::shared_ptr<KM_Event> currentEvent, int lastChosenChoiceIndex = 0);
    void CheckCommandTag(const std::vector<std::string>& commandTags, int randomSeedOffset);

    void ShowUI();
    /// Destroys the window.
    void HideUI();
    void UpdateTitleText();
    void UpdateStoryText();
    void UpdateChoices();
    void Clear();
    void ClearChoiceButtons();
    void HideAllControlButtons();

    std::shared_ptr<KM_Event> m_CurrentEvent;
    std::string currentPassageName;
    Ref<SceneObject> eventImageFrame;
    Ref<Image> eventImage;
    Ref<Image> m_CharacterPortrait;
    Ref<Image> m_CharacterPortraitAnim;
    Ref<Label> titleText;
    Ref<Label> storyText;
    std::vector<Ref<KM_EventChoiceButton>> choiceButtonList;

private:
    void OnContinue();
    void OnShop();
    void OnNormalBattle();
    void ShowTexts();

    void ShowPortrait(const std::optional<KM_Event::Portrait>& portrait);
    /// False when no viewer can be made.
    bool ChangeAnimatedPortrait(SkeletonData* skeletonDataAsset);
    void ShowControlButtons(bool showContinue, bool showBattle, bool showShop);
    void AddChoice(const KM_Event::EventChoice& choice, int index);
    std::string GetCommanderID() const;
    std::string GetSkinID() const;
    int GetRandomSeed(int indexOffset, int seedOffset) const;

    Ref<SceneObject> m_PortraitFrame;
    Ref<KM_SkeletalModelViewer> m_AnimationViewer;
    Ref<SceneObject> buttonGroupContainer;
    Ref<KM_EventChoiceButton> choiceButtonPrefab;
    Ref<SceneObject> m_ControlButtons;
    Ref<Button> defaultContinueButton;
    Ref<Button> battleButton;
    Ref<Button> shopButton;
    Sprite* m_ContinueSprite = nullptr;
    Sprite* m_ContinueBesideShopSprite = nullptr;
    Action _OnContinueAction;
    Action _OnShopAction;
    std::function<void(const KM_Event::Battle&)> _OnBattleAction;
    bool _isEditor = false;
};
