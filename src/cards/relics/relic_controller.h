#pragma once

#include "cards/data/card_types.h"
#include "engine/engine.h"

class KM_BattleCard;
class KM_RelicUI;
class KM_SO_RelicData;

/// An owned relic: decides when its effects start, repeat and end, and counts what its conditions ask about.
/// It outlives scenes, so its callbacks must hold their widget by Ref.
class KM_RelicController {
public:
    explicit KM_RelicController(KM_SO_RelicData* data);

    void UpdateRelic();
    /// Ends an active relic, undoing each application of its effects.
    void DeactivateRelic();

    // The counters run only while the relic is inactive.
    void ResetCounters();
    void RegisterCardsPlayed(KM_CardType cardType);
    int GetCardsPlayed(KM_CardType cardType) const;

    KM_SO_RelicData* RelicData() const { return m_RelicData; }
    Ref<KM_RelicUI> RelicUI() const { return m_RelicUI; }
    void SetRelicUI(Ref<KM_RelicUI> value) { m_RelicUI = value; }
    bool IsRelicEffectInvoked() const { return m_IsRelicEffectInvoked; }
    float LastTimeSinceRelicInvoked() const { return m_LastTimeSinceRelicInvoked; }
    float RelicActiveTime() const { return m_RelicActiveTime; }
    float UpdateTick() const { return m_UpdateTick; }
    int RelicUpdateCounter() const { return m_RelicUpdateCounter; }
    std::vector<std::shared_ptr<KM_BattleCard>>& AffectedCards() { return m_AffectedCards; }
    const std::vector<std::shared_ptr<KM_BattleCard>>& AffectedCards() const { return m_AffectedCards; }
    int PlayerUnit_DeadCounter() const { return m_PlayerUnit_DeadCounter; }
    void SetPlayerUnit_DeadCounter(int value) { m_PlayerUnit_DeadCounter = value; }
    int EnemyUnit_DeadCounter() const { return m_EnemyUnit_DeadCounter; }
    void SetEnemyUnit_DeadCounter(int value) { m_EnemyUnit_DeadCounter = value; }
    int SquadCardsPlayed() const { return m_SquadCardsPlayed; }
    int SpellCardsPlayed() const { return m_SpellCardsPlayed; }
    int UtilityCardsPlayed() const { return m_UtilityCardsPlayed; }
    int CapturedVillages() const { return m_CapturedVillages; }
    void SetCapturedVillages(int value) { m_CapturedVillages = value; }

    std::function<void()> RelicActivationAnim;
    std::function<void()> RelicDeactivationAnim;
    std::function<void(float countdown, float fullTick)> UpdateTickAct;

private:
    bool AdvanceTimedRelic();
    bool AdvanceUntimedRelic();
    void ActivateRelic();
    void RepeatEffects();

    KM_SO_RelicData* m_RelicData = nullptr;
    Ref<KM_RelicUI> m_RelicUI;
    bool m_IsRelicEffectInvoked = false;
    float m_LastTimeSinceRelicInvoked = 0;
    float m_RelicActiveTime = 0;
    float m_UpdateTick = 0;  ///< Seconds until the effects repeat.
    int m_RelicUpdateCounter = 0;
    std::vector<std::shared_ptr<KM_BattleCard>> m_AffectedCards;  ///< Silenced by this relic, until it ends.
    int m_PlayerUnit_DeadCounter = 0;
    int m_EnemyUnit_DeadCounter = 0;
    int m_SquadCardsPlayed = 0;
    int m_SpellCardsPlayed = 0;
    int m_UtilityCardsPlayed = 0;
    int m_CapturedVillages = 0;
};
