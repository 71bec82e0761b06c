/*
 * Drives one line of a reward list, which shows either the reward's text or the souls it could be
 * turned into. Init connects the press, and AssignDataToButton then supplies text, icon, soul
 * amount and actions. While enabled, the line listens for language changes and rebuilds its texts.
 * A press invokes the assigned action and then plays an optional effect at the pointer.
 */
#include "progression/rewards/reward_button.h"

#include "campaign/world_map/soul_gain.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_RewardButton);

void KM_RewardButton::Describe(Fields& fields) {
    fields.Required("rewardButton", rewardButton).Required("rewardText", rewardText).Required("rewardIcon", rewardIcon);
    fields.Required("potentialSoulRewardText", potentialSoulRewardText);
    fields.Required("controllerIconParent", controllerIconParent);
    fields("m_DefPotentialSoulRewardTextColor", m_Colors.unchanged);
    fields("m_BetterPotentialSoulRewardTextColor", m_Colors.better);
    fields("m_WorstPotentialSoulRewardTextColor", m_Colors.worse);
}

void KM_RewardButton::OnEnabled() {
    if (const auto data = ScripableDataSaver::Instance()) m_Settings = data->Settings;
    // Listening is tied to being enabled; OnDisabled removes this listener again, so a disabled
    // line is not called back.
    if (m_Settings) m_Settings->m_ChangeLanguageCallback.Add(this, &KM_RewardButton::UpdateButtonText);
}

void KM_RewardButton::OnDisabled() {
    if (m_Settings) m_Settings->m_ChangeLanguageCallback.RemoveAll(this);
    // The action is dropped as well. After re-enabling, a language change refreshes only the soul
    // text until AssignDataToButton supplies a new action.
    _OnLanguageChangeAction = {};
}

void KM_RewardButton::Init() {
    // Until Init has run, presses do not reach OnClickButton.
    rewardButton->onClick.Add(this, &KM_RewardButton::OnClickButton);
    controllerIconParent->SetActive(false);
}

void KM_RewardButton::AssignDataToButton(const std::string& text, Sprite* rewardImage, int soulReward,
                                         Action buttonClickAction, Action onLanguageChangeAction,
                                         Ref<SceneObject> clickVfx) {
    UpdateRewardText(text);
    rewardIcon->sprite = rewardImage;
    // Without a sprite the image is switched off, so no blank picture is drawn.
    rewardIcon->SetEnabled(rewardImage != nullptr);
    potentialSoulRewards = soulReward;
    _buttonClickAction.Add(this, std::move(buttonClickAction));
    m_ClickVfx = clickVfx;
    _OnLanguageChangeAction = std::move(onLanguageChangeAction);
    // Comes after potentialSoulRewards has been stored, since the text is computed from it.
    UpdatePotentialRewardText();
}

void KM_RewardButton::UpdateRewardText(const std::string& rewardString) {
    rewardText->SetText(rewardString);
}

void KM_RewardButton::UpdateButtonText() {
    // The reward text came from the caller as a finished string, so only the caller's action can
    // translate it; the soul text is rebuilt here from its term.
    if (_OnLanguageChangeAction) _OnLanguageChangeAction();
    UpdatePotentialRewardText();
}

void KM_RewardButton::UpdatePotentialRewardText() {
    // The grant's own rule, base first, so the preview never differs from the souls the player receives.
    const int shown = ApplySoulGainModifiers(potentialSoulRewards);
    // If the modifiers turn a base of 10 into 12, the text starts with "+12" and the colour is
    // chosen by comparing 12 with 10.
    potentialSoulRewardText->SetText("+" + std::to_string(shown) + " " +
                                     KM_Localizer::GetTranslation_Term("Glossary/soul"));
    potentialSoulRewardText->color = m_Colors.For(shown, potentialSoulRewards);
}

void KM_RewardButton::ShowPotentialSoulReward() {
    rewardText->SetActive(false);
    potentialSoulRewardText->SetActive(true);
}

void KM_RewardButton::ShowNormalReward() {
    rewardText->SetActive(true);
    potentialSoulRewardText->SetActive(false);
}

void KM_RewardButton::OnClickButton() {
    // A line without an action does not react at all and plays no effect either.
    if (!_buttonClickAction.HasListeners()) return;
    // Taking the reward may refill this very line with another one.
    const Ref<SceneObject> effect = m_ClickVfx;
    _buttonClickAction.Invoke();
    // The effect is placed under the root canvas, not under this line, so it stays visible even if
    // the action has just hidden the line. Without an effect or a canvas it is left out.
    if (Canvas* canvas = Canvas::RootOf(*Object()); effect && canvas) {
        Instantiate(effect, canvas->Object())->SetPosition(Vec3(Input::PointerPosition(), 0));
    }
}
