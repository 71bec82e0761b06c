/*
 * Lets relics change numbers and switches in the global stats hub. The change structs here bind
 * their settings in Describe and act in Apply, where a positive sign puts the change in and a
 * negative one takes it back. Where Apply adds to a sum, every positive call needs one negative
 * call with the same settings, or the hub drifts. FigureChange and CountChange do not know which
 * number they serve until a relic class's constructor hands them the hub's getters and setters.
 */
#include "campaign/world_map/world_map.h"
#include "cards/data/global_stats_mod.h"
#include "cards/effects/shared_rules.h"
#include "cards/relics/relic_effect.h"
#include "core/save/save_data_container.h"

using Calculation = KM_StatsModifierCalculationType;
using Hub = KM_SO_GlobalStatsMod;

// Fixes the base class and the controller, so that a relic class names only its change. The
// wrapped struct is reached as m_Change.
template <class Change>
using RelicChange = ChangeEffect<KM_SO_RelicEffect, KM_RelicController, Change>;

namespace {

struct UnitStatChange : StatChange {
    void Describe(Fields& fields) {
        StatChange::Describe(fields);
        fields.Required("m_GlobalStatsMod", m_GlobalStatsMod);
    }
    // The end passes the exact opposite of the start: with a value of 5, sign 1 saves 5 and sign
    // -1 saves -5.
    void Apply(float sign) const { m_GlobalStatsMod->SaveUnitStatMod(m_CalculationType, sign * m_Value, m_StatsType); }

    Hub* m_GlobalStatsMod = nullptr;
};

struct BuildingStatChange : StatChange {
    void Describe(Fields& fields) {
        StatChange::Describe(fields);
        fields("m_BuildingType", m_BuildingType).Required("m_GlobalStatsMod", m_GlobalStatsMod);
    }
    void Apply(float sign) const {
        // The building type goes along with both signs, so the amount is taken back from the same
        // type it was given to.
        m_GlobalStatsMod->SaveBuildingStatMod(m_CalculationType, sign * m_Value, m_StatsType, m_BuildingType);
    }

    KM_BuildingType m_BuildingType = KM_BuildingType::PLAYER_BASE;
    Hub* m_GlobalStatsMod = nullptr;
};

/// Where the hub keeps one number.
template <class T>
struct HubValue {
    // Reads the present number, adds and writes it back, so several relics on one number sum up: 2
    // and 3 make 5, and taking back 2 leaves 3.
    void Add(Hub& hub, T amount) const { (hub.*set)((hub.*get)() + amount); }

    // Both pointers are null in a default HubValue, and calling Add on such a one is undefined. A
    // relic class has to fill them in first.
    T (Hub::*get)() const;
    void (Hub::*set)(T);
};

/// Adds to the flat or to the proportional modifier of one figure.
struct FigureChange {
    void Describe(Fields& fields) {
        fields.Required("m_GlobalStatsMod", m_GlobalStatsMod);
        fields("m_CalculationType", m_CalculationType)(valueField, value);
    }
    void Apply(float sign) const {
        // INCREASE goes to the flat number and any other kind but NONE to the proportional one.
        // NONE changes nothing at the start or at the end, so the two still match.
        if (m_CalculationType != Calculation::NONE) {
            (m_CalculationType == Calculation::INCREASE ? increase : multiply).Add(*m_GlobalStatsMod, sign * value);
        }
    }

    // The name under which the value is bound, which differs between relics. It must be set before
    // Describe runs, hence in the constructor.
    const char* valueField = nullptr;
    HubValue<float> increase{};
    HubValue<float> multiply{};
    Hub* m_GlobalStatsMod = nullptr;
    Calculation m_CalculationType = Calculation::NONE;
    float value = 0;
};

/// Adds to one whole number of the hub.
struct CountChange {
    void Describe(Fields& fields) { fields.Required("m_GlobalStatsMod", m_GlobalStatsMod)(amountField, amount); }
    // The sign only picks the direction here and its size is ignored, which keeps the sum in whole
    // numbers. An amount of 2 adds 2 and later takes 2 away; a sign of 0 counts as taking away.
    void Apply(float sign) const { count.Add(*m_GlobalStatsMod, sign > 0 ? amount : -amount); }

    const char* amountField = nullptr;
    HubValue<int> count{};
    Hub* m_GlobalStatsMod = nullptr;
    int amount = 0;
};

struct RelicPriceChange {
    void Describe(Fields& fields) {
        fields("m_MultiplyValue", m_MultiplyValue).Required("m_GlobatStatsMod", m_GlobatStatsMod);
    }
    void Apply(float sign) const { m_GlobatStatsMod->SaveRelicPriceMod(sign * m_MultiplyValue); }

    float m_MultiplyValue = 0;
    Hub* m_GlobatStatsMod = nullptr;
};

// Describe and Apply hide the base's versions and do not override them. That works because
// RelicChange is given this exact type; a call through RelicPriceChange would change relic prices.
struct CardPriceChange : RelicPriceChange {
    void Describe(Fields& fields) {
        RelicPriceChange::Describe(fields);
        fields("m_CardType", m_CardType);
    }
    void Apply(float sign) const { m_GlobatStatsMod->SaveCardPriceMod(sign * m_MultiplyValue, m_CardType); }

    KM_CardType m_CardType = KM_CardType::ALL;
};

struct SoulGainSwitch {
    void Describe(Fields& fields) { fields.Required("m_GlobalStatsMod", m_GlobalStatsMod)("m_Value", m_Value); }
    // The end sets the opposite of m_Value, not the state found at the start. With m_Value false,
    // the start turns soul gain off and the end turns it on.
    void Apply(float sign) const { m_GlobalStatsMod->SetCanGainSoul(sign > 0 ? m_Value : !m_Value); }

    Hub* m_GlobalStatsMod = nullptr;
    bool m_Value = false;
};

/// Sets the modifier rather than adding to it, so that restarting after each battle does not add up.
struct MaxHealthChange {
    void Describe(Fields& fields) {
        fields.Required("m_GlobalStatsMod", m_GlobalStatsMod);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }
    void Apply(float sign) const {
        // In any other scene neither a start nor an end touches the modifier.
        if (Scenes::ActiveName() != KM_SceneNames::WORLDMAP) {
            return;
        }
        // The share is of the health without this relic's own bonus, or each restart would grow it.
        m_GlobalStatsMod->SetPortalMaxHealthMod(0);
        // An end stops at the 0 set above, which is all the undoing that is needed.
        if (sign > 0 && m_CalculationType != Calculation::NONE) {
            // With 100 health and a share of a tenth, each restart sets 10 again. Read before the
            // reset, the health would be 110 and the bonus would become 11.
            const int unmodified = KM_SaveDataContainer::Run().MaxHealth();
            m_GlobalStatsMod->SetPortalMaxHealthMod(HealthAmount(m_CalculationType, m_Value, unmodified));
        }
        // Comes last so that the map works with the final modifier, after an end as well as after
        // a start. Without a world map there is nothing to refresh.
        if (const auto worldMap = KM_WorldMap::Instance()) {
            worldMap->SetHealth();
        }
    }

    Hub* m_GlobalStatsMod = nullptr;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};

class KM_SO_RE_UnitStatsModif final : public RelicChange<UnitStatChange> {};
REGISTER_TYPE(KM_SO_RE_UnitStatsModif);

class KM_SO_RE_BuildingStatsModif final : public RelicChange<BuildingStatChange> {};
REGISTER_TYPE(KM_SO_RE_BuildingStatsModif);

class KM_SO_RE_IncreaseManaRegen final : public RelicChange<ManaGainChange> {};
REGISTER_TYPE(KM_SO_RE_IncreaseManaRegen);

class KM_SO_RE_ModifyMulliganCost final : public RelicChange<MulliganCostChange> {};
REGISTER_TYPE(KM_SO_RE_ModifyMulliganCost);

class KM_SO_RE_ModifyMulliganCooldown final : public RelicChange<MulliganCooldownChange> {};
REGISTER_TYPE(KM_SO_RE_ModifyMulliganCooldown);

class KM_SO_RE_ChangeCardShopPrice final : public RelicChange<CardPriceChange> {};
REGISTER_TYPE(KM_SO_RE_ChangeCardShopPrice);

class KM_SO_RE_ChangeRelicShopPrice final : public RelicChange<RelicPriceChange> {};
REGISTER_TYPE(KM_SO_RE_ChangeRelicShopPrice);

class KM_SO_RE_ModifyPlayerBaseMaxHealth final : public RelicChange<MaxHealthChange> {};
REGISTER_TYPE(KM_SO_RE_ModifyPlayerBaseMaxHealth);

class KM_SO_RE_SetSoulGainAvailability final : public RelicChange<SoulGainSwitch> {
public:
    /// A switch has nothing to repeat.
    void OnUpdate(KM_RelicController&) override {}
};
REGISTER_TYPE(KM_SO_RE_SetSoulGainAvailability);

class KM_SO_RE_ChangeCardCost final : public RelicChange<CardCostChange> {
public:
    // Takes the place of the wrapper's own start, so that the cost change goes in only when the
    // relic starts during a battle.
    void OnStart(KM_RelicController&) override {
        if (IsOnBattleScene()) {
            m_Change.Apply(1);
        }
    }
};
REGISTER_TYPE(KM_SO_RE_ChangeCardCost);

class KM_SO_RE_IncreaseMaxMana final : public RelicChange<FigureChange> {
public:
    KM_SO_RE_IncreaseMaxMana() {
        // The order is the field name, the flat pair, then the proportional pair. Both pairs have
        // the same type, so swapping them compiles and sends each kind to the wrong number.
        // Members not listed go back to their defaults until Describe binds them.
        m_Change = {"m_ModValue",
                    {&Hub::MaxManaIncreaseMod, &Hub::SetMaxManaIncreaseMod},
                    {&Hub::MaxManaMultiplyMod, &Hub::SetMaxManaMultiplyMod}};
    }
};
REGISTER_TYPE(KM_SO_RE_IncreaseMaxMana);

class KM_SO_RE_IncreaseEnemySpawnRate final : public RelicChange<FigureChange> {
public:
    // What changes is the pair of chunk time modifiers in the hub; no spawn rate is stored as
    // such.
    KM_SO_RE_IncreaseEnemySpawnRate() {
        m_Change = {"m_Value",
                    {&Hub::IncreaseChunkTimeMod, &Hub::SetIncreaseChunkTimeMod},
                    {&Hub::MultiplyChunkTimeMod, &Hub::SetMultiplyChunkTimeMod}};
    }
};
REGISTER_TYPE(KM_SO_RE_IncreaseEnemySpawnRate);

class KM_SO_RE_ModifySoulGainValue final : public RelicChange<FigureChange> {
public:
    KM_SO_RE_ModifySoulGainValue() {
        m_Change = {"m_ModValue",
                    {&Hub::SoulGainIncreaseMod, &Hub::SetSoulGainIncreaseMod},
                    {&Hub::SoulGainMultiplyMod, &Hub::SetSoulGainMultiplyMod}};
    }
};
REGISTER_TYPE(KM_SO_RE_ModifySoulGainValue);

class KM_SO_RE_AddCardUpgradeReward final : public RelicChange<CountChange> {
public:
    KM_SO_RE_AddCardUpgradeReward() {
        m_Change = {"m_RewardAmount", {&Hub::CardUpgradeSoulReward, &Hub::SetCardUpgradeSoulReward}};
    }
};
REGISTER_TYPE(KM_SO_RE_AddCardUpgradeReward);

class KM_SO_RE_IncreaseHandSize final : public RelicChange<CountChange> {
public:
    // An amount of 2 raises the hub's hand size modifier from 0 to 2, and the matching end brings
    // it back to 0.
    KM_SO_RE_IncreaseHandSize() { m_Change = {"m_IncreaseAmount", {&Hub::CardHandSizeMod, &Hub::SetCardHandSizeMod}}; }
};
REGISTER_TYPE(KM_SO_RE_IncreaseHandSize);

class KM_SO_RE_ModifyDraftingRewardAmount final : public RelicChange<CountChange> {
public:
    // A negative amount works as well: -1 takes one from the modifier at the start and the end
    // adds it back.
    KM_SO_RE_ModifyDraftingRewardAmount() {
        m_Change = {"m_AmountMod", {&Hub::DraftingRewardChoiceAmountMod, &Hub::SetDraftingRewardChoiceAmountMod}};
    }
};
REGISTER_TYPE(KM_SO_RE_ModifyDraftingRewardAmount);

}  // namespace
