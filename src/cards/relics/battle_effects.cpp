/*
 * Carries out what relics do in battle: give mana, move or silence cards, summon squads, change
 * the base's health and hand abilities or buffs to units. BattleRelicEffect leads both the start
 * and every repeat through one scene check into the subclass's Act. The effects store only their
 * settings. What has to be undone later is kept outside them, in the relic's AffectedCards or in
 * the lists of the global stats hub, and the OnEnd overrides take it out again when
 * ResetEffectOnEnd allows it.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/combat/buff_data.h"
#include "battle/flow/battle_resources.h"
#include "battle/units/ability.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hud/relic_ui.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/lists.h"
#include "cards/data/squad_data.h"
#include "cards/effects/shared_rules.h"
#include "cards/play/cards_manager.h"
#include "cards/play/discard_behavior.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_effect.h"

namespace {

/// Where the cards and silences that a relic sends fly in from.
std::optional<Vec3> IconPosition(const KM_RelicController& relic) {
    // A relic without a UI gives nullopt, so callers pass no starting point instead of reading
    // through a null pointer.
    return relic.RelicUI() ? std::optional(relic.RelicUI()->Position()) : std::nullopt;
}

template <class T>
void RemoveOnce(std::vector<T*>& list, T* entry) {
    // Only the first match goes, and the order of the rest is kept: taking a from {a, b, a} leaves
    // {b, a}. An entry that is not in the list changes nothing.
    if (const auto found = std::ranges::find(list, entry); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

/// Acts at each start and repeat, in battle only.
class BattleRelicEffect : public KM_SO_RelicEffect {
public:
    // Final, so that no subclass can skip the scene check. An effect that starts or repeats in
    // another scene does nothing.
    void OnStart(KM_RelicController& relic) final {
        if (IsOnBattleScene()) {
            Act(relic);
        }
    }
    // A repeat is a complete new Act, not a refresh. A mana gift of 3 with one start and two
    // repeats adds 9.
    void OnUpdate(KM_RelicController& relic) final { OnStart(relic); }
    /// Most deeds cannot be undone.
    void OnEnd(KM_RelicController&) override {}

protected:
    // Reached through the scene check in OnStart. The overrides below use battle managers without
    // a null check and rely on that.
    virtual void Act(KM_RelicController& relic) = 0;
};

class KM_SO_RE_GainMana final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        // Act reads through the battle resources without a check, which is why that field is
        // listed as Required while the number can stay at its default.
        fields("m_Value", m_Value).Required("m_PlayerBattleResource", m_PlayerBattleResource);
    }

private:
    // Mana once given stays given, since this class keeps the empty OnEnd.
    void Act(KM_RelicController&) override { m_PlayerBattleResource->AddMana(static_cast<float>(m_Value)); }

    int m_Value = 0;
    KM_SO_BattleResources* m_PlayerBattleResource = nullptr;
};
REGISTER_TYPE(KM_SO_RE_GainMana);

class KM_SO_RE_DrawCards final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_DrawAmount", m_DrawAmount);
    }

private:
    void Act(KM_RelicController&) override { DrawCardsSequence(m_CardType, m_DrawAmount, *this); }

    KM_CardType m_CardType = KM_CardType::ALL;
    int m_DrawAmount = 0;
};
REGISTER_TYPE(KM_SO_RE_DrawCards);

class KM_SO_RE_DiscardCards final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_DiscardAllCards", m_DiscardAllCards)("m_DiscardAmount", m_DiscardAmount);
    }

private:
    void Act(KM_RelicController&) override {
        const auto manager = KM_CardsManager::Instance();
        BattleCards cards = manager->GetInHandCards(m_CardType);
        // With m_DiscardAllCards set, every card of the type in hand goes and m_DiscardAmount is
        // ignored. Otherwise the list is narrowed to a pick before anything is discarded.
        if (!m_DiscardAllCards) {
            Log::Info("cardsByType : {0}", cards.size());
            cards = CardLists::PickSome(cards, m_DiscardAmount);
            Log::Info("selectedCards : {0}", cards.size());
        }
        // No routine is started for an empty list, whether the hand held no card of the type or
        // the pick came back empty.
        if (!cards.empty()) {
            manager->StartRoutine(manager->DoDiscardCards(cards, true));
        }
    }

    KM_CardType m_CardType = KM_CardType::ALL;
    bool m_DiscardAllCards = false;
    int m_DiscardAmount = 0;
};
REGISTER_TYPE(KM_SO_RE_DiscardCards);

class KM_SO_RE_GenerateCards final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields("m_CardDataList", m_CardDataList)("m_DiscardBehaviorOverride", m_DiscardBehaviorOverride);
        fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    }

private:
    void Act(KM_RelicController& relic) override {
        const auto manager = KM_CardsManager::Instance();
        const auto cards = manager->GenerateCards(m_CardDataList, m_DiscardBehaviorOverride, m_PlayerGlobalStatsMod);
        // The cards exist before the routine that draws them is made. The icon's position is read
        // at this moment as well, so a later move of the icon does not change the value passed.
        manager->StartRoutine(manager->DoDrawCards(cards, IconPosition(relic)));
    }

    CardList m_CardDataList;
    KM_SO_DiscardBehavior* m_DiscardBehaviorOverride = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
};
REGISTER_TYPE(KM_SO_RE_GenerateCards);

/// Silences random cards until the relic ends, or the cards in given slots until they are discarded.
class KM_SO_RE_SilentCardsInHand final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields("m_RandomCards", m_RandomCards)("m_CardType", m_CardType)("m_CardCount", m_CardCount);
        fields("m_CanSilenceSilencedCards", m_CanSilenceSilencedCards)("m_CardIndexList", m_CardIndexList);
    }

    // Only randomly chosen cards are ever recorded in AffectedCards, so cards silenced by slot
    // keep their silence when the relic ends.
    void OnEnd(KM_RelicController& relic) override {
        if (!ResetEffectOnEnd() || !IsOnBattleScene()) {
            return;
        }
        // The exchange empties the relic's list before the loop runs over the old content. A later
        // end therefore does not lift the same silences again, and changes to AffectedCards during
        // the loop cannot disturb it.
        for (const BattleCardPtr& card : std::exchange(relic.AffectedCards(), {})) {
            card->SetCardSilence(false, false);
        }
    }

private:
    void Act(KM_RelicController& relic) override {
        // Both helpers return a list of their own, so the loop does not walk the live hand while
        // silencing changes the cards.
        for (const BattleCardPtr& card : m_RandomCards ? RandomCards() : CardsInSlots()) {
            card->SetCardSilence(true, true, IconPosition(relic));
            // The record is what OnEnd works from. Slot cards are left out on purpose of the rule
            // that they stay silenced until discarded. With m_CanSilenceSilencedCards set, a
            // repeat can record one card twice.
            if (m_RandomCards) {
                relic.AffectedCards().push_back(card);
            }
        }
    }

    BattleCards RandomCards() const {
        BattleCards candidates = KM_CardsManager::Instance()->GetInHandCards(m_CardType);
        // Silenced cards are dropped before the pick, not after, so they do not use up
        // m_CardCount. With five cards in hand, two of them silenced, the pick is made among the
        // other three.
        if (!m_CanSilenceSilencedCards) {
            std::erase_if(candidates, [](const BattleCardPtr& card) { return card->IsSilenced(); });
        }
        return CardLists::PickSome(candidates, m_CardCount);
    }

    BattleCards CardsInSlots() const {
        const BattleCards& hand = KM_CardsManager::Instance()->InHand();
        BattleCards cards;
        for (const int index : m_CardIndexList) {
            // An index beyond the hand falls on the nearest end: with four cards, 9 means slot 3
            // and -2 means slot 0. The empty hand is handled first, because clamp would get an
            // upper bound of -1 below its lower bound of 0, which is undefined. Two indexes can
            // land on the same slot and list its card twice.
            cards.push_back(hand.empty() ? nullptr : hand[std::clamp(index, 0, Count(hand) - 1)]);
        }
        // Takes out the null placeholders that an empty hand leaves, so that Act can use each card
        // without a check.
        std::erase(cards, nullptr);
        return cards;
    }

    bool m_RandomCards = false;
    KM_CardType m_CardType = KM_CardType::ALL;
    int m_CardCount = 0;
    bool m_CanSilenceSilencedCards = false;
    std::vector<int> m_CardIndexList;
};
REGISTER_TYPE(KM_SO_RE_SilentCardsInHand);

/// Summons a squad at a random building of one type.
class KM_SO_RE_SpawnSquadsAt final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields.Required("m_SquadData", m_SquadData)("m_IsPlayerSquad", m_IsPlayerSquad);
        fields("m_BuildingRuntimeSetsList", m_BuildingRuntimeSetsList)("m_BuildingType", m_BuildingType);
    }

private:
    void Act(KM_RelicController&) override {
        std::vector<Ref<KM_Building>> buildings;
        for (const KM_SO_BuildingRuntimeSets* set : m_BuildingRuntimeSetsList) {
            // The sets are simply joined. A building that stands in two of them has two entries in
            // the pick.
            std::ranges::copy(set->GetBuildingsByType(m_BuildingType), std::back_inserter(buildings));
        }
        // Refs that no longer point to a building test false. They must go before the pick, or the
        // squad could be sent to one of them.
        std::erase_if(buildings, [](const Ref<KM_Building>& building) { return !building; });
        // The pick needs at least one entry, so with no building of the type left the effect logs
        // a warning and summons nothing.
        if (buildings.empty()) {
            Log::Warning("BUILDINGS NOT FOUND");
            return;
        }
        KM_SquadManager::Instance()->SpawnSummonedSquad_Building(m_SquadData, Random::Pick(buildings), m_IsPlayerSquad);
    }

    KM_SO_SquadData* m_SquadData = nullptr;
    bool m_IsPlayerSquad = false;
    std::vector<KM_SO_BuildingRuntimeSets*> m_BuildingRuntimeSetsList;
    KM_BuildingType m_BuildingType = KM_BuildingType::NONE;
};
REGISTER_TYPE(KM_SO_RE_SpawnSquadsAt);

/// Heals or hurts the player's base by a fixed amount, or by a share of the health it has left.
class KM_SO_RE_ModifyPlayerBaseHP final : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
        fields.Required("m_PlayerBuildingRuntimeSets", m_PlayerBuildingRuntimeSets);
    }

private:
    void Act(KM_RelicController&) override {
        // Looked up again at each Act rather than kept, so no reference outlives a battle. Without
        // a base the effect does nothing.
        const Ref<KM_Building> base = FindPlayerBase(*m_PlayerBuildingRuntimeSets);
        if (!base) {
            return;
        }
        // Current health is read at each Act, so a repeated share works on what the last one left:
        // a loss of a tenth takes 20 from 200 and then 18 from 180. NONE gives 0 and never reaches
        // HealthAmount.
        const int amount = m_CalculationType == KM_StatsModifierCalculationType::NONE
                               ? 0
                               : HealthAmount(m_CalculationType, m_Value, base->GetCurrentHealth());
        // The sign picks the path, and damage is passed as a positive number: -15 becomes 15
        // damage. Zero and above go to RestoreHealth.
        if (amount < 0) {
            base->TakeDamage(-amount, KM_Allegiance::NEUTRAL, false, true);
        } else {
            base->RestoreHealth(amount);
        }
    }

    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
    KM_SO_BuildingRuntimeSets* m_PlayerBuildingRuntimeSets = nullptr;
};
REGISTER_TYPE(KM_SO_RE_ModifyPlayerBaseHP);

/// Gives something to a side's units on the field and, through its hub, to those still to come.
class UnitGiftEffect : public BattleRelicEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicEffect::Describe(fields);
        fields.Required("m_TargetUnitSets", m_TargetUnitSets).Required("m_GlobalStatsMod", m_GlobalStatsMod);
    }

protected:
    /// After a battle the set may still list units that went with its scene.
    std::vector<Ref<KM_Unit>> Units() const {
        // The result is a copy, so the loops over it hold steady even if a gift changes the set.
        // Refs that test false are left out, and callers use the rest without a check.
        return CardLists::Where(m_TargetUnitSets->Entities(), [](const Ref<KM_Unit>& unit) { return bool(unit); });
    }

    KM_SO_UnitRuntimeSets* m_TargetUnitSets = nullptr;
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
};

class KM_SO_RE_AddAbilitiesToUnits final : public UnitGiftEffect {
public:
    void Describe(Fields& fields) override {
        UnitGiftEffect::Describe(fields);
        fields("m_AbilityDataList", m_AbilityDataList);
    }

    // Has no scene check, unlike Act, because the entries in the hub have to go wherever the relic
    // ends. Units that arrived after the start are in the set by then and lose the abilities too.
    void OnEnd(KM_RelicController&) override {
        if (!ResetEffectOnEnd()) {
            return;
        }
        for (const Ref<KM_Unit>& unit : Units()) {
            for (KM_SO_Ability* ability : m_AbilityDataList) {
                unit->RemoveTempAbility(ability);
            }
        }
        for (KM_SO_Ability* ability : m_AbilityDataList) {
            RemoveOnce(m_GlobalStatsMod->Unit_AdditionalAbilities(), ability);
        }
    }

private:
    void Act(KM_RelicController&) override {
        for (const Ref<KM_Unit>& unit : Units()) {
            for (KM_SO_Ability* ability : m_AbilityDataList) {
                unit->AddTempAbility(ability);
            }
        }
        // Taken by reference so that the entries land in the hub's own list; a copy would leave
        // later units without the gift.
        std::vector<KM_SO_Ability*>& forNewUnits = m_GlobalStatsMod->Unit_AdditionalAbilities();
        for (KM_SO_Ability* ability : m_AbilityDataList) {
            // Repeats and restarts pass here again, so an ability already listed is skipped. The
            // list gains at most one entry for it, which matches the single removal in OnEnd.
            if (std::ranges::count(forNewUnits, ability) == 0) {
                forNewUnits.push_back(ability);
            }
        }
    }

    std::vector<KM_SO_Ability*> m_AbilityDataList;
};
REGISTER_TYPE(KM_SO_RE_AddAbilitiesToUnits);

/// Buffs that units already carry outlast the relic.
class KM_SO_RE_AddBuffsToUnits final : public UnitGiftEffect {
public:
    void Describe(Fields& fields) override {
        UnitGiftEffect::Describe(fields);
        fields("m_BuffDataList", m_BuffDataList);
    }

    // Touches only the hub's list for units to come and leaves the units on the field alone.
    void OnEnd(KM_RelicController&) override {
        if (!ResetEffectOnEnd()) {
            return;
        }
        for (KM_SO_BuffData* buff : m_BuffDataList) {
            RemoveOnce(m_GlobalStatsMod->Unit_BuffDataList(), buff);
        }
    }

private:
    void Act(KM_RelicController&) override {
        for (const Ref<KM_Unit>& unit : Units()) {
            for (KM_SO_BuffData* buff : m_BuffDataList) {
                unit->AddBuff(buff);
            }
        }
        std::vector<KM_SO_BuffData*>& forNewUnits = m_GlobalStatsMod->Unit_BuffDataList();
        for (KM_SO_BuffData* buff : m_BuffDataList) {
            // A stackable buff is listed again at each Act, so that later units get as many stacks
            // as were handed out: three Acts add three entries. Any other buff is listed once.
            if (buff->IsStackable() || std::ranges::count(forNewUnits, buff) == 0) {
                forNewUnits.push_back(buff);
            }
        }
    }

    std::vector<KM_SO_BuffData*> m_BuffDataList;
};
REGISTER_TYPE(KM_SO_RE_AddBuffsToUnits);
