/*
 * Rolls a diamond reward, credits it and shows it in a small window. RandomRewardDiamond has to
 * run before ShowRewardDiamond, which takes both the text and the decision to appear from the
 * stored m_DiamondAmount. The balance does not wait for the player: it is credited with the roll,
 * and OK only closes the window.
 */
#include "progression/game_over/reward_diamond_content_ui.h"

#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "engine/data/terms.h"
#include "engine/ui/ui.h"
#include "services/ad_manager.h"

namespace {

constexpr int RICHEST_WORLD_LEVEL = 5;

int RollDiamonds(int worldLevel) {
    if (worldLevel == 1) return Random::Range(1, 4);
    // From level 2 the factor grows by a half per level and stops at level 5. Level 3 gives 0.5 *
    // (1 + 3) = 2, so a roll of 2.4 becomes 4.8 and is cut to 4; level 5 and above give 3.
    const float factor = 0.5f * static_cast<float>(1 + std::min(worldLevel, RICHEST_WORLD_LEVEL));
    return static_cast<int>(Random::Range(1.f, 3.f) * factor);
}

void Pay(int amount) {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    diamonds.SetValue(diamonds + amount);
}

}  // namespace

REGISTER_TYPE(KM_RewardDiamondContentUI);

void KM_RewardDiamondContentUI::Describe(Fields& fields) {
    fields.Required("_okButton", _okButton)
        .Required("_doubleButton", _doubleButton)
        .Required("_rewardText", _rewardText);
}

void KM_RewardDiamondContentUI::OnCreated() {
    _okButton->onClick.Add(this, &KM_RewardDiamondContentUI::HideRewardDiamond);
    _doubleButton->onClick.Add(this, &KM_RewardDiamondContentUI::DoubleRewardDiamond);
}

void KM_RewardDiamondContentUI::RandomRewardDiamond() {
    const int worldLevel = KM_SaveDataContainer::Run().worldLevel;
    if (worldLevel <= 0) return;
    m_DiamondAmount = RollDiamonds(worldLevel);
    Pay(m_DiamondAmount);
}

void KM_RewardDiamondContentUI::ShowRewardDiamond() {
    _rewardText->SetText(fmt::format("{} + {}", Terms::Get("Glossary/Diamond"), m_DiamondAmount));
    SetActive(m_DiamondAmount > 0);
}

void KM_RewardDiamondContentUI::HideRewardDiamond() {
    SetActive(false);
}

void KM_RewardDiamondContentUI::DoubleRewardDiamond() {
    AdManager::Instance()->ShowRewardedAd(AdTags::RewardDiamondContent, {},
                                          [amount = m_DiamondAmount] { Pay(2 * amount); });
}
