/*
 * Lists what the commander unlocks each time the bar passes a level. The animated bar's
 * OnLevelChanged drives ShowRewards, which clears the previous lines, takes new ones from a pool
 * and fills them with decks, relics and drafts. Confirming a line updates the dimmed backdrop and
 * raises OnOkChanged, which KM_CommanderLevelUp answers with the diamond reward.
 */
#include "progression/game_over/levelup_reward_ui.h"

#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "progression/game_over/commander_level_up_animated.h"
#include "progression/game_over/reward_content_ui.h"

namespace {

constexpr int POOLED_LINES = 3;

}  // namespace

REGISTER_TYPE(KM_LevelupRewardUI);

void KM_LevelupRewardUI::Describe(Fields& fields) {
    fields("m_WinClip", m_WinClip).Required("m_RewardContentPrefab", m_RewardContentPrefab);
    fields.Required("m_RewardContentHolder", m_RewardContentHolder)("m_Dim", m_Dim);
}

void KM_LevelupRewardUI::OnCreated() {
    // The lines are made ahead, under the holder, before the first level-up asks for them.
    m_RewardContentPooler.PoolObject(m_RewardContentPrefab, m_RewardContentHolder, POOLED_LINES);
}

void KM_LevelupRewardUI::Init(KM_SO_CommanderData* commanderData, Ref<KM_CommanderLevelUpAnimated> animated) {
    m_CommanderData = commanderData;
    m_CommanderLevelUpAnimated = animated;
    animated->OnLevelChanged.Add(this, &KM_LevelupRewardUI::ShowRewards);
}

void KM_LevelupRewardUI::OnDisabled() {
    for (const auto& line : m_CurrentRewardContent) {
        // A line may already be gone when the panel is disabled, so both it and its button are
        // tested before the handler is removed.
        if (const Ref<Button> ok = line ? line->OKButton() : nullptr) ok->onClick.RemoveAll(this);
    }
}

void KM_LevelupRewardUI::ShowRewards() {
    // The exchange empties the member before the loop, so TakeLine below fills a fresh list and no
    // line of the last level counts in UpdateDim.
    for (const auto& line : std::exchange(m_CurrentRewardContent, {})) {
        line->HideRewardUI();
        // Taken from the pool again, a line would otherwise confirm once for every level that it has shown.
        line->OKButton()->onClick.RemoveAll(this);
    }
    KM_AudioManager::Instance()->PlaySfx(m_WinClip, false, false);
    // A run of a commander the game no longer has unlocks nothing.
    if (!m_CommanderData) return;

    // The bar raises its level before the event, so this is the level just reached: going from 2
    // to 3 shows the rewards of 3.
    const int level = m_CommanderLevelUpAnimated->GetLevel();
    for (const auto& deck : m_CommanderData->GetCommanderDecksAtLevel(level)) TakeLine()->ShowDeckReward(deck);
    for (const auto& relic : m_CommanderData->GetCommanderRelicsAtLevel(level)) TakeLine()->ShowRelicReward(relic);
    for (const auto& draft : m_CommanderData->GetCommanderUnlockablesDraftAtLevel(level))
        TakeLine()->ShowUnlockableDraftReward(draft);
    // Runs once all lines are filled. A level without rewards leaves the list empty, and the
    // backdrop is turned off.
    UpdateDim();
}

Ref<KM_RewardContentUI> KM_LevelupRewardUI::TakeLine() {
    const auto line = m_RewardContentPooler.GetPooled<KM_RewardContentUI>();
    line->OKButton()->onClick.Add(this, [this] {
        UpdateDim();
        // Raised for each confirmed line, so a level with three rewards can raise it three times.
        OnOkChanged.Invoke();
    });
    m_CurrentRewardContent.push_back(line);
    return line;
}

void KM_LevelupRewardUI::UpdateDim() {
    // The backdrop is optional, and a panel without one skips this step.
    if (!m_Dim) return;
    m_Dim->SetActive(
        std::ranges::any_of(m_CurrentRewardContent, [](const auto& line) { return line->IsActiveSelf(); }));
}
