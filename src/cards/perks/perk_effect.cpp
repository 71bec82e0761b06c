/*
 * Implements what perks do to cards, squads, the base and mana. Effects fall into two families: a
 * PerkChange saves a modifier and can take it back, while a PerkDeed acts once per start or repeat
 * and leaves its result in place. The controller calls OnEnd once for the start and once for each
 * repeat, and changes rely on that count to balance what they saved. Modifiers are cancelled by
 * saving the negative value, so the value must not change while the perk is active.
 */
#include "cards/perks/perk_effect.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "cards/data/global_stats_mod.h"
#include "cards/effects/shared_rules.h"
#include "cards/play/cards_manager.h"

using Calculation = KM_StatsModifierCalculationType;

// Ties the shared ChangeEffect template to the perk base class and controller, so a new perk
// effect needs only a type with Describe and Apply.
template <class Change>
using PerkChange = ChangeEffect<KM_SO_PerkEffect, KM_PerkController, Change>;

void KM_SO_PerkEffect::Describe(Fields& fields) {
    fields("m_ResetEffectOnEnd", m_ResetEffectOnEnd)("m_LocalizationID", m_LocalizationID)("showTooltip", showTooltip);
}

namespace {

BattleCards SquadsInHand() {
    const auto manager = KM_CardsManager::Existing();
    // An absent manager gives an empty list, so callers can loop without a check, for instance
    // when a perk ends after the manager is gone.
    return manager ? manager->GetInHandCards(KM_CardType::SQUAD) : BattleCards{};
}

/// Taken back from the squads in the hand at that time, which need not be the same ones.
struct InHandSquadChange : StatChange {
    void Apply(float sign) const {
        for (const BattleCardPtr& card : SquadsInHand()) {
            card->SaveSquadStatMod(m_CalculationType, sign * m_Value, m_StatsType);
        }
    }
};

struct ArmyChange : StatChange {
    // Hides the Describe of StatChange instead of overriding it. That works because ChangeEffect
    // holds the concrete type and so calls this one.
    void Describe(Fields& fields) {
        StatChange::Describe(fields);
        fields.Required("m_GlobatStatsMod", m_GlobatStatsMod);
    }
    void Apply(float sign) const {
        m_GlobatStatsMod->SaveUnitStatMod(m_CalculationType, sign * m_Value, m_StatsType);
        // The modifier is in the global asset, not in the cards; this only redraws the squads in
        // the hand. It must follow the save, or they would show the old numbers.
        for (const BattleCardPtr& card : SquadsInHand()) {
            card->RefreshSquadStatsUI();
        }
    }

    KM_SO_GlobalStatsMod* m_GlobatStatsMod = nullptr;
};

struct BaseHealthChange {
    void Describe(Fields& fields) {
        fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }
    void Apply(float sign) const {
        if (const Ref<KM_Building> base = FindPlayerBase(*m_BuildingRuntimeSets)) {
            // The sign goes in before the amount is worked out: INCREASE with 20 restores 20 on
            // Apply(1) and passes -20 on Apply(-1).
            base->RestoreHealth(HealthAmount(m_CalculationType, sign * m_Value, base->GetCurrentHealth()));
        }
    }

    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};

// With m_InHandOnly set, the end takes nothing back, and each repeat saves the modifier on the
// hand's cards once more.
class KM_SO_PE_ChangeCardCost final : public PerkChange<CardCostChange> {};
REGISTER_TYPE(KM_SO_PE_ChangeCardCost);

class KM_SO_PE_ModifyMulliganCooldown final : public PerkChange<MulliganCooldownChange> {};
REGISTER_TYPE(KM_SO_PE_ModifyMulliganCooldown);

class KM_SO_PE_ModifyMulliganCost final : public PerkChange<MulliganCostChange> {};
REGISTER_TYPE(KM_SO_PE_ModifyMulliganCost);

class KM_SO_PE_InHandSquad_ModifyStats final : public PerkChange<InHandSquadChange> {};
REGISTER_TYPE(KM_SO_PE_InHandSquad_ModifyStats);

/// A healing perk must not reset on its end, or the end takes the health away again.
class KM_SO_PE_ModifyPlayerBaseHealth final : public PerkChange<BaseHealthChange> {};
REGISTER_TYPE(KM_SO_PE_ModifyPlayerBaseHealth);

class KM_SO_PE_ModifyManaGain final : public PerkChange<ManaGainChange> {
public:
    // Runs before Describe can bind any field, so -0.5 is the starting value of m_ModValue in
    // place of the shared default of 0.
    KM_SO_PE_ModifyManaGain() { m_Change = ManaGainChange(-0.5f); }
};
REGISTER_TYPE(KM_SO_PE_ModifyManaGain);

/// Always taken back, because the hub outlasts the battle.
class KM_SO_PE_Squad_ModifyStats final : public PerkChange<ArmyChange> {
public:
    // These three replace the versions in ChangeEffect, so ResetEffectOnEnd is not consulted here.
    void OnStart(KM_PerkController&) override { Apply(1, "KM_SO_PE_Squad_ModifyStats Start"); }
    void OnUpdate(KM_PerkController&) override { Apply(1, "KM_SO_PE_Squad_ModifyStats Update"); }
    void OnEnd(KM_PerkController&) override { Apply(-1, "KM_SO_PE_Squad_ModifyStats End"); }

private:
    void Apply(float sign, std::string_view step) const {
        m_Change.Apply(sign);
        Log::Info("{}", step);
    }
};
REGISTER_TYPE(KM_SO_PE_Squad_ModifyStats);

/// A deed done at each start and repeat, which no end undoes.
class PerkDeed : public KM_SO_PerkEffect {
public:
    // Both are final, so a deed can define only its start, and m_ResetEffectOnEnd makes no
    // difference to it.
    void OnUpdate(KM_PerkController& perk) final { OnStart(perk); }
    void OnEnd(KM_PerkController&) final {}
};

class KM_SO_PE_GainMana final : public PerkDeed {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkEffect::Describe(fields);
        fields("m_ManaAmount", m_ManaAmount).Required("m_BattleResource", m_BattleResource);
    }
    // An amount of 3 with a start and two repeats adds 9 mana in all.
    void OnStart(KM_PerkController&) override { m_BattleResource->AddMana(static_cast<float>(m_ManaAmount)); }

private:
    int m_ManaAmount = 0;
    KM_SO_BattleResources* m_BattleResource = nullptr;
};
REGISTER_TYPE(KM_SO_PE_GainMana);

// Left open for subclasses, which reuse the card type and the amount.
class KM_SO_PE_DrawCards : public PerkDeed {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_DrawAmount", m_DrawAmount);
    }
    void OnStart(KM_PerkController&) override { DrawCardsSequence(m_CardType, m_DrawAmount, *this); }

protected:
    KM_CardType m_CardType = KM_CardType::ALL;
    int m_DrawAmount = 0;
};
REGISTER_TYPE(KM_SO_PE_DrawCards);

// Draws cards and changes the cost of just those cards, not of the ones already in the hand.
class KM_SO_PE_DrawCards_ChangeCost final : public KM_SO_PE_DrawCards {
public:
    void Describe(Fields& fields) override {
        KM_SO_PE_DrawCards::Describe(fields);
        fields("m_InHandOnly", m_InHandOnly)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }
    void OnStart(KM_PerkController&) override {
        const auto manager = KM_CardsManager::Instance();
        // Does by hand what DrawCardsSequence does, because the picked cards are needed between
        // the pick and the draw.
        const BattleCards cards = manager->TakeRandomCards(m_CardType, m_DrawAmount, this);
        for (const BattleCardPtr& card : cards) {
            // Saved before the draw routine starts, so the cards have their new cost when they
            // reach the hand. The last argument selects the modifiers that ResetInHandStatsMod
            // clears.
            card->SaveCostMod(m_CalculationType, m_Value, m_InHandOnly);
        }
        manager->StartRoutine(manager->DoDrawCards(cards));
    }

private:
    bool m_InHandOnly = false;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_PE_DrawCards_ChangeCost);

}  // namespace
