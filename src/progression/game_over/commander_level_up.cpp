/*
 * Turns the run's experience into a level and a remainder, and stores the total through
 * KM_CommanderManager. Init reads the starting point and prepares the bar, its text and the reward
 * panel. CalculateCommanderExp follows later, once the bar has slid into place, and calls AddExp.
 * AddExp moves the real figures in one go and raises events; KM_CommanderLevelUpAnimated then
 * catches up step by step.
 */
#include "progression/game_over/commander_level_up.h"

#include <limits>

#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_manager.h"
#include "progression/game_over/commander_level_up_animated.h"
#include "progression/game_over/commander_level_up_ui.h"
#include "progression/game_over/game_over.h"
#include "progression/game_over/levelup_reward_ui.h"
#include "progression/game_over/reward_diamond_content_ui.h"

namespace {

constexpr int SUPER_EXP_BONUS = 999999;

/// Experience stops at the largest number instead of wrapping round to a negative one.
int SaturatedSum(int a, int b) {
    // The sum is made in 64 bits, where two ints can't overflow, and is then cut to the int range:
    // 2147483000 + 999999 gives 2147483647. Only the upper end is limited.
    return static_cast<int>(std::min<int64_t>(int64_t{a} + b, std::numeric_limits<int>::max()));
}

}  // namespace

REGISTER_TYPE(KM_CommanderLevelUp);

void KM_CommanderLevelUp::Describe(Fields& fields) {
    fields.Required("m_CommanderLevelUpAnimated", m_CommanderLevelUpAnimated);
    fields.Required("m_GameParameters", m_GameParameters).Required("m_CommanderDatabase", m_CommanderDatabase);
    fields.Required("m_CommanderManager", m_CommanderManager);
    fields("m_TestMode", m_TestMode)("m_TestCommander", m_TestCommander)("m_TextExpCount", m_TextExpCount);
}

void KM_CommanderLevelUp::Init(Action act) {
    // The order matters: the animated bar copies the level and experience read here, and the text
    // is then drawn from the bar. The game-over screen must have set m_CommanderLevelUpUI before
    // this call.
    ReadProgress();
    m_CommanderLevelUpAnimated->Init(this);
    m_CommanderLevelUpUI->Init(m_CommanderLevelUpAnimated);
    const auto rewards = KM_GameOver::OpenWindow<KM_LevelupRewardUI>(KM_WindowType::GameOverPrefab::LevelupRewardPanel);
    // Without the reward panel `act` doesn't run either, so an ascension gained in this run is
    // then not announced.
    if (!rewards) return;
    rewards->Init(m_CurrentCommanderData, m_CommanderLevelUpAnimated);
    rewards->OnOkChanged.Add(this, &KM_CommanderLevelUp::ShowRewardDiamond);
    if (act) act();
}

void KM_CommanderLevelUp::ReadProgress() {
    const std::string& id = KM_SaveDataContainer::Run().commanderID;
    const int total = m_TestMode ? 0 : m_CommanderManager->GetCommanderExps(id);
    m_CurrentCommanderData = m_TestMode ? m_TestCommander : m_CommanderDatabase->GetCommanderByID(id);
    m_CurrentLevel = m_CommanderManager->GetCommanderLevel(total);
    // Only the total is stored, and the place within the level is derived from it. If a level
    // begins at 300, a total of 350 leaves 50. In test mode the total is 0.
    m_CurrentExp = total - m_CommanderManager->GetTotalExpNeededForLevel(m_CurrentLevel);
}

void KM_CommanderLevelUp::CalculateCommanderExp() {
    Log::Info("CalculateCommanderExp");
    AddExp(m_TestMode ? m_TextExpCount : m_CommanderManager->CountEXP(), !m_TestMode);
}

void KM_CommanderLevelUp::AddExp(int amount, bool saveExp) {
    if (GameData::Storage::GetBoolean(GameData::Storage::SUPER_EXP)) amount = SaturatedSum(amount, SUPER_EXP_BONUS);
    if (IsMaxLevel(m_CurrentLevel)) {
        Log::Info("Already Max Level");
        m_CurrentExp = 0;
        m_CommanderLevelUpUI->SetMaxLevelUI();
        // Nothing animates at the top level, so OnAnimationFinished won't come. The game-over
        // screen relies on this event instead to show its back button. The return also means that
        // no experience is stored for such a commander.
        OnMaxLevel.Invoke();
        return;
    }

    // A commander the game no longer has still shows its bar, but has nothing to store or report.
    const std::string commanderID = m_CurrentCommanderData ? m_CurrentCommanderData->commanderID : "";
    m_CurrentExp = SaturatedSum(m_CurrentExp, amount);
    // Taken once, for the level held on entry. At 80 of 100, a gain of 250 makes 330, which raises
    // the level by one and restarts the shown experience at 0. The full 250 still goes into the
    // stored total, from which ReadProgress works out the level next time.
    const int threshold = GetExpNeededForNextLevel(m_CurrentLevel);
    while (m_CurrentLevel < m_GameParameters->GetMaxCommanderLevel() && m_CurrentExp >= threshold) {
        ++m_CurrentLevel;
        m_CurrentExp = 0;
        OnLevelChanged.Invoke();
        KM_AchievementManager::ReportCommanderLevel(commanderID, m_CurrentLevel);
    }
    // Raised even for a gain of 0: the animation then starts, finds nothing missing and reports
    // its end, which the game-over screen waits for.
    OnExpChanged.Invoke();
    if (saveExp) m_CommanderManager->IncreaseCommanderExp(commanderID, amount);
}

bool KM_CommanderLevelUp::IsMaxLevel(int level) const {
    return level == m_GameParameters->GetMaxCommanderLevel();
}

int KM_CommanderLevelUp::GetExpNeededForNextLevel(int level) const {
    return m_CommanderManager->GetExpNeededForLevel(level + 1);
}

void KM_CommanderLevelUp::ShowExpButton(int currentExp, int nextExp) {
    m_CommanderLevelUpUI->ShowExpButton(currentExp, nextExp);
}

void KM_CommanderLevelUp::ShowRewardDiamond() {
    if (const auto window = DiamondWindow()) window->ShowRewardDiamond();
}

void KM_CommanderLevelUp::RandomRewardDiamond() {
    if (const auto window = DiamondWindow()) window->RandomRewardDiamond();
}

Ref<KM_RewardDiamondContentUI> KM_CommanderLevelUp::DiamondWindow() {
    // The window is kept, so the reward drawn by RandomRewardDiamond and the later
    // ShowRewardDiamond reach the same one. A failed opening leaves the reference empty and is
    // tried again at the next call.
    if (!m_RewardDiamondContentUI)
        m_RewardDiamondContentUI =
            KM_GameOver::OpenWindow<KM_RewardDiamondContentUI>(KM_WindowType::GameOverPrefab::RewardDiamond);
    return m_RewardDiamondContentUI;
}
