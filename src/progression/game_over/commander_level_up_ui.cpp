/*
 * Shows the level and the bar, and sells the rest of a nearly complete level for diamonds or a
 * watched advertisement. Init draws the first state and then follows the animated bar's events.
 * Once the panel has risen, it asks KM_CommanderLevelUp to add the run's experience. A paid offer
 * is only announced through OnMoreExpFinished; the game-over screen does the granting.
 */
#include "progression/game_over/commander_level_up_ui.h"

#include "core/save/stored_values.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "progression/game_over/commander_level_up.h"
#include "progression/game_over/commander_level_up_animated.h"
#include "progression/game_over/game_over.h"
#include "services/ad_manager.h"

namespace {

constexpr float RESTING_HEIGHT = 100;
constexpr float RISE_SECONDS = 0.3f;

}  // namespace

REGISTER_TYPE(KM_CommanderLevelUpUI);

void KM_CommanderLevelUpUI::Describe(Fields& fields) {
    fields.Required("m_LevelText", m_LevelText)
        .Required("m_ExpText", m_ExpText)
        .Required("m_ExpBarImage", m_ExpBarImage);
    fields.Required("moreExpButton", moreExpButton).Required("watchVideoObj", watchVideoObj);
    fields.Required("diamondObj", diamondObj);
}

void KM_CommanderLevelUpUI::OnCreated() {
    // Hidden until ShowExpButton finds the level far enough along.
    moreExpButton->SetActive(false);
    moreExpButton->onClick.Add(this, &KM_CommanderLevelUpUI::MoreExpFinished);
}

void KM_CommanderLevelUpUI::OnFirstFrame() {
    Tween::AnchoredMoveY(GetComponent<UiRect>(), RESTING_HEIGHT, RISE_SECONDS).OnComplete([] {
        // The level-up component sits on the same object as the animated bar, so it is reached
        // through the bar's reference in KM_GameOver. Waiting for the rise to end keeps the bar
        // from filling while it still moves.
        const auto bar = KM_GameOver::Instance()->m_CommanderLevelUpAnimatedBackup;
        bar->GetComponent<KM_CommanderLevelUp>()->CalculateCommanderExp();
    });
}

void KM_CommanderLevelUpUI::Init(Ref<KM_CommanderLevelUpAnimated> animated) {
    m_CommanderLevelUpAnimated = animated;
    // A commander who is already at the top has no next level to count towards.
    if (animated->IsAtMaxLevel()) {
        SetMaxLevelUI();
    } else {
        SetLevelNumber(animated->GetLevel());
        ShowExp();
    }
    animated->OnExpChanged.Add(this, &KM_CommanderLevelUpUI::ShowExp);
    animated->OnLevelChanged.Add(this, [this, animated] { SetLevelNumber(animated->GetLevel()); });
    animated->OnMaxLevelReached.Add(this, &KM_CommanderLevelUpUI::SetMaxLevelUI);
    SetActive(true);
}

void KM_CommanderLevelUpUI::SetMaxLevelUI() {
    m_LevelText->SetText("Lv. MAX");
    m_ExpBarImage->fillAmount = 1;
    m_ExpText->SetText("");
}

void KM_CommanderLevelUpUI::ShowExpButton(int currentExp, int nextExp) {
    // This only chooses which price is shown, diamonds or a video. MoreExpFinished checks the
    // balance again at the click, since it may have changed in between.
    const bool affordable = GameData::Resources::Diamond() >= MoreExpSpand;
    moreExpButton->SetActive(currentExp >= nextExp);
    diamondObj->SetActive(affordable);
    watchVideoObj->SetActive(!affordable);
}

void KM_CommanderLevelUpUI::SetLevelNumber(int level) {
    // Levels count from 0 inside and from 1 on screen, so level 0 reads "Lv.1".
    m_LevelText->SetText(fmt::format("Lv.{}", level + 1));
}

void KM_CommanderLevelUpUI::ShowExp() {
    const KM_CommanderLevelUpAnimated& bar = *m_CommanderLevelUpAnimated;
    m_ExpBarImage->fillAmount = bar.GetExperienceNormalized();
    m_ExpText->SetText(fmt::format("{}/{}", bar.GetCurrentExp(), bar.GetTotalExpForNextLevel()));
}

void KM_CommanderLevelUpUI::MoreExpFinished() {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    // Diamonds are spent first whenever there are enough: a balance of 7 becomes 2. The
    // advertisement is tried only below the price of 5.
    if (diamonds >= MoreExpSpand) {
        diamonds.SetValue(diamonds - MoreExpSpand);
        GrantMoreExp();
    } else if (AdManager::Instance()->IsRewardedVideoAdReady()) {
        // The advertisement may outlast this window, so the callback holds a reference and tests
        // it before granting.
        AdManager::Instance()->ShowRewardedAd(AdTags::MoreExp, {}, [self = Ref<KM_CommanderLevelUpUI>(this)] {
            if (self) self->GrantMoreExp();
        });
    } else {
        // With neither diamonds nor an advertisement ready, the button stays in view but takes no
        // more clicks.
        moreExpButton->SetInteractable(false);
    }
}

void KM_CommanderLevelUpUI::GrantMoreExp() {
    // Hidden before the event, so the same offer can't be paid for twice while the bar fills. When
    // that animation ends, the screen decides anew whether to offer.
    moreExpButton->SetActive(false);
    OnMoreExpFinished.Invoke();
}
