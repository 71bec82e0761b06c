#pragma once

#include "battle/units/stat.h"
#include "cards/data/card_types.h"
#include "core/framework/min_max.h"
#include "engine/engine.h"

class KM_BattleCard;
class KM_BattleCardUI;
class KM_SO_CardData;
class KM_SO_GlobalStatsMod;
class KM_SO_SquadData;

using BattleCardPtr = std::shared_ptr<KM_BattleCard>;
using BattleCards = std::vector<BattleCardPtr>;
/// A modifier list that a next-card bucket and the cards it applies to all see.
using SharedStatMods = std::shared_ptr<StatList>;

/// The modifiers waiting for the next card of one kind to be played.
class KM_NextCard_StatsMod {
public:
    /// Empties the lists in place, and so for every card that shares them.
    void ClearContent();
    bool HaveContent() const;

    SharedStatMods IncreaseStatsMod() const { return m_IncreaseStatsMod; }
    SharedStatMods MultiplyStatsMod() const { return m_MultiplyStatsMod; }

private:
    SharedStatMods m_IncreaseStatsMod = std::make_shared<StatList>();
    SharedStatMods m_MultiplyStatsMod = std::make_shared<StatList>();
};

/// One card of one battle: a definition and what the battle has done to it. Cost and usage modifiers last for the
/// battle, while the card is in the hand, or until the next card of its kind is played.
class KM_BattleCard {
public:
    KM_BattleCard(KM_SO_CardData* cardData, KM_SO_GlobalStatsMod* globalStatsMod);

    bool IsOfType(KM_CardType filter) const { return filter == KM_CardType::ALL || filter == m_CardType; }
    /// The mana that playing it costs now.
    int GetUsageCost() const;
    /// How many times one play activates it; at least 1.
    int GetUsageCount() const;
    float GetModifiedStats(float value, KM_StatsType type) const;

    // Each of these also flashes the card's widget.
    void SaveIncreaseStatMod(float value, KM_StatsType type);
    void SaveMultiplyStatMod(float value, KM_StatsType type);
    void SaveInHand_IncreaseStatMod(float value, KM_StatsType type);
    void SaveInHand_MultiplyStatMod(float value, KM_StatsType type);
    void SaveSquadIncreaseStatMod(float value, KM_StatsType type);
    void SaveSquadMultiplyStatMod(float value, KM_StatsType type);

    /// Changes the cost, while the card stays in the hand or for the whole battle. NONE saves nothing.
    void SaveCostMod(KM_StatsModifierCalculationType calculation, float value, bool inHandOnly);
    /// Changes a stat of the squad this card will send, and shows it. NONE saves nothing.
    void SaveSquadStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType type);
    /// Redraws the figures on a squad card's widget, if it has one.
    void RefreshSquadStatsUI() const;

    void ResetInHandStatsMod();
    void ResetSquadStatsMod();
    /// Stops sharing a next-card bucket, leaving the bucket as it is.
    void ResetTempStatsMod();

    // What a squad card's widget shows.
    float GetSquadHealth() const;
    KM_MinMax GetSquadDamage() const;
    float GetAttackSpeed() const;
    float GetAverageSquadMoveSpeed() const;
    float GetAverageSquadArmor() const;
    int GetSquadMembersCount() const;
    float GetSquadModifiedStats(float value, KM_StatsType type) const;

    /// `sourcePos` is where on screen the silence flies in from.
    void SetCardSilence(bool value, bool resetOnDiscard, std::optional<Vec3> sourcePos = {});

    /// Skips empty hand slots.
    static BattleCards GetCardsByType(const BattleCards& cards, KM_CardType cardType);
    /// Null when no card matches.
    static BattleCardPtr GetRandomCard(const BattleCards& cards, KM_CardType cardType);

    KM_SO_CardData* CardData() const { return m_CardData; }
    KM_CardType CardType() const { return m_CardType; }
    Ref<KM_BattleCardUI> CardUI() const { return m_CardUI; }
    void SetCardUI(Ref<KM_BattleCardUI> value) { m_CardUI = value; }
    StatList IncreaseStatsMods() const { return m_IncreaseStatsMods; }
    StatList MultiplyStatsMods() const { return m_MultiplyStatsMods; }
    StatList InHand_IncreaseStatsMods() const { return m_InHand_IncreaseStatsMods; }
    StatList InHand_MultiplyStatsMods() const { return m_InHand_MultiplyStatsMods; }
    SharedStatMods Temp_IncreaseStatsMods() const { return m_Temp_IncreaseStatsMods; }
    void SetTemp_IncreaseStatsMods(SharedStatMods value) { m_Temp_IncreaseStatsMods = value; }
    SharedStatMods Temp_MultiplyStatsMods() const { return m_Temp_MultiplyStatsMods; }
    void SetTemp_MultiplyStatsMods(SharedStatMods value) { m_Temp_MultiplyStatsMods = value; }
    StatList Squad_IncreaseStatsMods() const { return m_Squad_IncreaseStatsMods; }
    StatList Squad_MultiplyStatsMods() const { return m_Squad_MultiplyStatsMods; }
    int UsageCount() const { return m_UsageCount; }
    void SetUsageCount(int value) { m_UsageCount = value; }
    bool IsSilenced() const { return m_IsSilenced; }
    bool ResetSilenceOnDiscard() const { return m_ResetSilenceOnDiscard; }
    bool IsGenerated() const { return m_IsGenerated; }
    void SetIsGenerated(bool value) { m_IsGenerated = value; }

private:
    const KM_SO_SquadData& Squad() const;
    void SaveStatMod(StatList& list, float value, KM_StatsType type, bool isSquadStat = false);

    KM_SO_CardData* m_CardData = nullptr;
    KM_CardType m_CardType = KM_CardType::ALL;
    Ref<KM_BattleCardUI> m_CardUI;  ///< Set only while the card is in the hand.
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
    StatList m_IncreaseStatsMods;
    StatList m_MultiplyStatsMods;
    StatList m_InHand_IncreaseStatsMods;
    StatList m_InHand_MultiplyStatsMods;
    SharedStatMods m_Temp_IncreaseStatsMods;
    SharedStatMods m_Temp_MultiplyStatsMods;
    StatList m_Squad_IncreaseStatsMods;
    StatList m_Squad_MultiplyStatsMods;
    int m_UsageCount = 1;
    bool m_IsSilenced = false;
    bool m_ResetSilenceOnDiscard = false;
    bool m_IsGenerated = false;  ///< Made during the battle, so no card of the run's deck stands behind it.
};
