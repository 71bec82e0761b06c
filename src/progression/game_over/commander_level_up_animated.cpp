/*
 * Moves the displayed experience towards the real figures in KM_CommanderLevelUp by small timed
 * steps. Events from there start the animation, OnFrame paces it, and Step picks the next target.
 * Each change is announced to the bar's text and the reward panel, and Finish ends the run of
 * steps.
 */
#include "progression/game_over/commander_level_up_animated.h"

#include "progression/game_over/commander_level_up.h"

REGISTER_TYPE(KM_CommanderLevelUpAnimated);

void KM_CommanderLevelUpAnimated::Describe(Fields& fields) {
    fields("m_UpdateTimer", m_UpdateTimer)("m_ExpUpdateTick", m_ExpUpdateTick);
}

void KM_CommanderLevelUpAnimated::Init(Ref<KM_CommanderLevelUp> levelUp) {
    m_CommanderLevelUp = levelUp;
    m_UpdateTimerCounter = m_UpdateTimer;
    m_Level = levelUp->CurrentLevel();
    m_Exp = levelUp->CurrentExp();
    levelUp->OnExpChanged.Add(this, [this] { m_IsAnimating = true; });
    levelUp->OnLevelChanged.Add(this, [this] { m_IsAnimating = true; });
}

void KM_CommanderLevelUpAnimated::OnFrame() {
    if (!m_IsAnimating) return;
    m_UpdateTimerCounter -= Time::Delta();
    if (m_UpdateTimerCounter > 0) return;
    // The timer restarts in full, so a slow frame still makes one step and the lost time isn't
    // made up.
    m_UpdateTimerCounter = m_UpdateTimer;
    Step();
}

bool KM_CommanderLevelUpAnimated::IsAtMaxLevel() const {
    return m_CommanderLevelUp->IsMaxLevel(m_Level);
}

float KM_CommanderLevelUpAnimated::GetExperienceNormalized() const {
    if (IsAtMaxLevel()) return 1;
    return static_cast<float>(m_Exp) / static_cast<float>(GetTotalExpForNextLevel());
}

int KM_CommanderLevelUpAnimated::GetTotalExpForNextLevel() const {
    return m_CommanderLevelUp->GetExpNeededForNextLevel(m_Level);
}

void KM_CommanderLevelUpAnimated::Step() {
    const bool levelBehind = m_Level < m_CommanderLevelUp->CurrentLevel();
    // While the level lags, the target is the end of the shown level; after that it is the real
    // experience. At 80 of 100 with a tick of 100, the step is cut to 20, so the bar fills exactly
    // before the level rises.
    const int missing = (levelBehind ? GetTotalExpForNextLevel() : m_CommanderLevelUp->CurrentExp()) - m_Exp;
    if (levelBehind || missing > 0)
        AddExp(std::min(m_ExpUpdateTick, missing));
    else
        Finish(false);
}

void KM_CommanderLevelUpAnimated::AddExp(int increment) {
    m_Exp += increment;
    if (m_Exp >= GetTotalExpForNextLevel()) {
        ++m_Level;
        m_Exp = 0;
        OnLevelChanged.Invoke();
    }
    OnExpChanged.Invoke();
    // This comes after the change events, so the listeners for the top level have the last word
    // over the text drawn by OnExpChanged.
    if (IsAtMaxLevel()) Finish(true);
}

void KM_CommanderLevelUpAnimated::Finish(bool atMaxLevel) {
    if (atMaxLevel) m_Exp = 0;
    // Cleared before the events, so that a listener which adds experience can start a new
    // animation without having it stopped here.
    m_IsAnimating = false;
    Log::Info("Finish Animate EXP");
    if (atMaxLevel) OnMaxLevelReached.Invoke();
    OnAnimationFinished.Invoke();
}
