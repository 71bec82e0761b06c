#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "progression/rewards/soul_preview.h"

class Button;
class Image;
class KM_SO_Settings;
class Label;
class Sprite;

/// One line of the reward window.
class KM_RewardButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Presses belong to the button.
    unsigned Interests() const override { return 0; }
    void OnSelect() override { controllerIconParent->SetActive(true); }
    void OnDeselect() override { controllerIconParent->SetActive(false); }

    void Init();
    /// `buttonClickAction` joins those that are already set. `clickVfx` is an interface template, and may be empty.
    void AssignDataToButton(const std::string& text, Sprite* rewardImage, int soulReward, Action buttonClickAction,
                            Action onLanguageChangeAction, Ref<SceneObject> clickVfx);
    void SetForced(bool forced) { forcedDraft = forced; }
    void UpdateRewardText(const std::string& rewardString);
    /// Translates the line anew.
    void UpdateButtonText();
    void UpdatePotentialRewardText();
    /// Shows what the line is worth in souls in place of its text.
    void ShowPotentialSoulReward();
    void ShowNormalReward();
    void OnClickButton();

    int potentialSoulRewards = 0;  ///< Before the soul-gain modifiers.
    Ref<Button> rewardButton;
    Event<> _buttonClickAction;
    bool forcedDraft = false;  ///< The window takes the line without asking.

private:
    Ref<Label> rewardText;
    Ref<Image> rewardIcon;
    Ref<Label> potentialSoulRewardText;
    Ref<SceneObject> controllerIconParent;
    SoulPreviewColors m_Colors;
    Ref<SceneObject> m_ClickVfx;
    Action _OnLanguageChangeAction;
    KM_SO_Settings* m_Settings = nullptr;
};
