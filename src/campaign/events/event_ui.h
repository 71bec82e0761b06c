#pragma once

#include "campaign/events/event.h"

class Button;
class Image;
class KM_EventChoiceButton;
class Label;

/// The window in which the player reads passages and makes choices. The event editor previews passages in it too.
class KM_EventUI final : public Component {
public:
    void Describe(Fields& fields) override;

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
};
