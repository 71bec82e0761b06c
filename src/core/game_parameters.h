#pragma once

#include "core/framework/min_max.h"
#include "engine/engine.h"

class KM_SO_GlobalStatsMod;

enum class KM_BuidingBehaviorType { ENEMY_CAN_RECAPTURE, ENEMY_CANNOT_RECAPTURE, Type_C, Type_D };

/// The game's tuning. The functions add what relics and perks have changed.
class KM_SO_GameParameters final : public Asset {
public:
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    int MAX_COMMANDER_LEVEL = 0;
    /// The run is kept in the slot after this one.
    int SAVE_DATA_SLOT = 0;
    /// Souls for skipping a draft, per point of the offer's shop cost.
    float DRAFTING_SKIP_SOULREWARD_MULTIPLIER = 0;
    int m_GeneralDraftingRewardChoiceAmount = 3;
    int m_BossRelicDraftingRewardChoiceAmount = 3;
    int m_EliteRelicDraftingRewardChoiceAmount = 2;
    /// In percent.
    int SHOP_UPGRADED_CHANCE = 0;
    int SHOP_DISCARD_PRICE = 0;
    KM_MinMax SHOP_SQUAD_INVENTORY_AMOUNT;
    KM_MinMax SHOP_SPELL_INVENTORY_AMOUNT;
    KM_MinMax SHOP_UTILITY_INVENTORY_AMOUNT;
    KM_MinMax SHOP_RELIC_INVENTORY_AMOUNT;
    int STARTING_MAX_INVENTORY_DECK = 0;
    int STARTING_MAX_INVENTORY_RELIC = 0;
    int STARTING_MAX_UPGRADE_CHOICES = 0;
    int INITIAL_MANA = 0;
    int m_MaxMana = 0;
    /// Seconds for which a turned signpost stays locked.
    int SIGNPOST_CONTROL_DELAY = 0;
    float BATTLE_SLOWMO_VALUE = 0.3f;
    int MAX_UNIT_BUFF_COUNT = 5;
    int m_CardHandSizeMax = 10;
    float m_SilenceSeqDuration = 2;
    KM_BuidingBehaviorType VILLAGE_BEHAVIOR_TYPE = KM_BuidingBehaviorType::ENEMY_CAN_RECAPTURE;

    void Describe(Fields& fields) override;

    int MAX_MANA() const;
    int GENERAL_DRAFTING_REWARD_CHOICE_AMOUNT() const { return ChoiceAmount(m_GeneralDraftingRewardChoiceAmount); }
    int BOSS_RELIC_DRAFTING_REWARD_CHOICE_AMOUNT() const { return ChoiceAmount(m_BossRelicDraftingRewardChoiceAmount); }
    int ELITE_RELIC_DRAFTING_REWARD_CHOICE_AMOUNT() const {
        return ChoiceAmount(m_EliteRelicDraftingRewardChoiceAmount);
    }
    /// The highest level index.
    int GetMaxCommanderLevel() const { return MAX_COMMANDER_LEVEL - 1; }
    int CARD_HAND_SIZE_MAX() const { return m_CardHandSizeMax; }
    float SilenceSeqDuration() const { return m_SilenceSeqDuration; }
    void SetSilenceSeqDuration(float seconds) { m_SilenceSeqDuration = seconds; }

private:
    int ChoiceAmount(int baseAmount) const;
};

class KM_SO_Initializer final : public Asset {
public:
    int targetFrameRatePC = 60;

    void Describe(Fields& fields) override;
};

/// Flags that last until the application ends: `Service<KM_StaticParameters>()`.
struct KM_StaticParameters {
    bool HasSeenEarlyAccessDisclaimer = false;
};
