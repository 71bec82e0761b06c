#pragma once

#include "engine/engine.h"

class Button;
class Sprite;

/// One line of the reward window.
class KM_RewardButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// `buttonClickAction` joins those that are already set. `clickVfx` is a template, and may be empty.
    void AssignDataToButton(const std::string& text, Sprite* rewardImage, int soulReward, Action buttonClickAction,
                            Action onLanguageChangeAction, Ref<SceneObject> clickVfx);
    void SetForced(bool forced) { forcedDraft = forced; }
    void UpdateRewardText(const std::string& rewardString);
    /// Shows what the line is worth in souls in place of its text.
    void ShowPotentialSoulReward();
    void ShowNormalReward();
    void OnClickButton();

    int potentialSoulRewards = 0;  ///< Before the soul-gain modifiers.
    Ref<Button> rewardButton;
    Event<> _buttonClickAction;
    bool forcedDraft = false;  ///< The window takes the line without asking.
};
