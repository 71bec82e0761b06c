/*
 * Checks that the shipped relics for battles act once their conditions hold. ExpectToAct clones a
 * relic and puts a Witness in place of each effect, which forwards the calls and compares one
 * figure before and after the start. Provoke pushes the conditions forward step by step until the
 * relic's controller starts the effects. The figure is chosen from the effect's class, so the
 * check covers that something moved, not by how much. A last test follows a kill counter past its
 * goal.
 */
#include <list>

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/player_base_manager.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "cards/card_battle_test.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_persistent.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "cards/relics/relic_persistents.h"

namespace {

using Measure = std::function<float()>;

KM_SO_GlobalStatsMod& Hub() {
    return Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod");
}

KM_SO_RelicPersistents& Relics() {
    return Assets::Get<KM_SO_RelicPersistents>("PlayerRelics");
}

KM_Building& Base() {
    return *KM_PlayerBaseManager::Instance()->PlayerBase();
}

// Adds up both sides' hubs, so the figure moves whichever of them an effect writes to. Two
// opposite changes of equal size would cancel out.
Measure OverHubs(std::function<float(KM_SO_GlobalStatsMod&)> of) {
    return [of] { return of(Hub()) + of(Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod")); };
}

// Keeps the names of the sets and looks up their members at each call, so units that arrive
// between two readings are counted.
template <class Set, class Of>
Measure OverSets(std::vector<std::string> sets, Of of) {
    return [sets, of] {
        float sum = 0;
        for (const std::string& set : sets)
            for (const auto& entity : Assets::Get<Set>(set).Entities()) sum += of(*entity);
        return sum;
    };
}

template <class Of>
Measure OverUnits(Of of) {
    return OverSets<KM_SO_UnitRuntimeSets>({"PlayerUnits", "EnemyUnits"}, of);
}

// Yes-or-no getters count as 1 or 0, which turns the sum into a number of cards.
Measure OverHand(std::function<float(const KM_BattleCard&)> of) {
    return [of] {
        float sum = 0;
        for (const BattleCardPtr& card : KM_CardsManager::Instance()->GetInHandCards()) sum += of(*card);
        return sum;
    };
}

// Applies the modifiers to a base of 1 for each stat, so both added and multiplied ones show. The
// loop relies on the enum running without gaps from 1 to MANA_PER_GENERATION; a stat placed after
// that would be left out.
float AllStats(const Combatant& combatant) {
    float sum = 0;
    for (int stat = 1; stat <= static_cast<int>(KM_StatsType::MANA_PER_GENERATION); ++stat)
        sum += combatant.GetModifiedStats(1, static_cast<KM_StatsType>(stat));
    return sum;
}

/// A figure that an effect of that class must move.
Measure MeasureOf(const KM_SO_RelicEffect& effect) {
    using H = KM_SO_GlobalStatsMod;
    // Keyed by class name without its prefix. A class that is missing here makes the lookup throw,
    // so a new kind of effect needs an entry.
    const std::map<std::string, Measure> measures = {
        {"UnitStatsModif", OverUnits(AllStats)},
        {"BuildingStatsModif", OverSets<KM_SO_BuildingRuntimeSets>({"PlayerBuildings", "EnemyBuildings"}, AllStats)},
        {"IncreaseManaRegen",
         [] {
             // Village modifiers may have no building to act on yet, so their number is added to
             // the base's rate. A null list counts as 0.
             const StatList* villages = Hub().GetBuildingMultiplyStatsMod(KM_BuildingType::VILLAGE);
             return Base().GetManaGenerationRate() + (villages ? villages->size() : 0);
         }},
        {"IncreaseMaxMana", [] { return CardBattleTest::Mana().GetMaxMana(); }},
        {"GainMana", [] { return CardBattleTest::Mana().GetCurrentMana(); }},
        {"ModifyPlayerBaseHP", [] { return Base().GetCurrentHealth(); }},
        {"IncreaseHandSize", [] { return CardBattleTest::Cards().GetHandSize(); }},
        {"DrawCards", [] { return CardBattleTest::Cards().DrawPile().size(); }},
        {"DiscardCards", [] { return CardBattleTest::Cards().DiscardPile().size(); }},
        {"ChangeCardCost", OverHand(&KM_BattleCard::GetUsageCost)},
        {"GenerateCards", OverHand(&KM_BattleCard::IsGenerated)},
        {"SilentCardsInHand", OverHand(&KM_BattleCard::IsSilenced)},
        {"SpawnSquadsAt", OverUnits([](const KM_Unit& unit) { return unit.IsSummonedUnit(); })},
        {"AddBuffsToUnits", OverHubs([](H& hub) { return hub.Unit_BuffDataList().size(); })},
        {"AddAbilitiesToUnits", OverHubs([](H& hub) { return hub.Unit_AdditionalAbilities().size(); })},
        {"IncreaseEnemySpawnRate", OverHubs(&H::MultiplyChunkTimeMod)},
        {"ModifyMulliganCost", OverHubs(&H::MulliganCostIncreaseMod)},
        {"ModifyMulliganCooldown", OverHubs(&H::MulliganCooldownMultiplyMod)},
        {"ModifySoulGainValue", OverHubs(&H::SoulGainMultiplyMod)},
        {"SetSoulGainAvailability", OverHubs(&H::CanGainSoul)},
        {"ChangeCardShopPrice", OverHubs(&H::CardSquad_ShopPriceMod)},
        {"ChangeRelicShopPrice", OverHubs(&H::Relic_ShopPriceMod)},
        {"AddCardUpgradeReward", OverHubs(&H::CardUpgradeSoulReward)},
        {"ModifyDraftingRewardAmount", OverHubs(&H::DraftingRewardChoiceAmountMod)},
    };
    // typeid gives the effect's dynamic type, so this must be handed the real effect and not a
    // Witness around it.
    return measures.at(ClassName(typeid(effect)).substr(std::strlen("KM_SO_RE_")));
}

/// Stands in for an effect and watches its figure as it starts.
class Witness final : public KM_SO_RelicEffect {
public:
    // The name is copied because SawIt decides by it and failures are reported under it.
    explicit Witness(KM_SO_RelicEffect& effect) : m_Effect(effect), m_Measure(MeasureOf(effect)) {
        SetName(effect.Name());
    }
    // Each start overwrites the earlier reading, so a repeated start is judged by its latest run.
    void OnStart(KM_RelicController& relic) override {
        m_Before = m_Measure();
        m_Effect.OnStart(relic);
        // An exact comparison, so a move in either direction counts, such as a draw pile that
        // shrinks.
        m_MovedAtOnce = m_Measure() != *m_Before;
    }
    void OnUpdate(KM_RelicController& relic) override { m_Effect.OnUpdate(relic); }
    void OnEnd(KM_RelicController& relic) override { m_Effect.OnEnd(relic); }

    bool HasStarted() const { return m_Before.has_value(); }
    /// Cards and squads take a moment to arrive or leave.
    bool SawIt() const {
        // Effects with these names may show later, and then their figure must have risen. The
        // others have to move it during OnStart. Call this after HasStarted, since the earlier
        // reading is empty until then.
        const bool takesTime =
            Name().starts_with("RE_Summon") || Name().starts_with("RE_Give") || Name().starts_with("RE_Discard");
        return m_MovedAtOnce || (takesTime && m_Measure() > *m_Before);
    }

private:
    KM_SO_RelicEffect& m_Effect;
    Measure m_Measure;
    std::optional<float> m_Before;
    bool m_MovedAtOnce = false;
};

class RelicBattleTest : public CardBattleTest {
protected:
    /// A hurt base, both sides on the field, and every kind of card in the hand and in the draw pile.
    void SetStage() {
        StartQuietBattle();
        // At three quarters, the base's health has room to move both up and down.
        Base().SetCurrentHealth(Base().GetMaxHealth() * 3 / 4);
        Summon("SquadID_AD_T1_002_1_0", true);
        Summon("SquadID_LA_T1_002_1_0", false);
        for (KM_SO_CardData* card : {Card("SpellID_004_1_0"), Utility()}) {
            Cards().AddCardToDrawPile(std::make_shared<KM_BattleCard>(card, &Hub()));
            Give(card);
        }
    }

    static KM_SO_CardData* Utility() {
        // The cost of 10 leaves room for a discount to show.
        auto* utility = Assets::Create<KM_SO_UtilityCardData>("Utility");
        utility->SetUsageCost(10);
        return utility;
    }

    /// One step towards meeting the condition.
    void Provoke(const KM_SO_RelicCondition& condition) {
        // Deaths are entered in both the relics' record and the squad manager, so a condition that
        // reads either one advances. No unit really dies.
        const auto die = [](KM_Allegiance side) {
            Relics().RegisterDeadUnits(side);
            KM_SquadManager::Instance()->CountDeath(side);
        };
        const auto gainPerk = [] {
            auto* perk = Assets::Create<KM_SO_PerkData>();
            perk->SetIsStackable(true);
            Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").AddPerk(perk);
        };
        const auto playUtility = [this] { Play(Give(Utility())); };
        // Matched by the start of the condition's id, so one entry serves variants with different
        // amounts. Counting conditions need many calls, each adding one deed. An id without an
        // entry relies on the passing steps.
        const std::pair<const char*, Action> deeds[] = {
            {"RC_After", [] { KM_PlayerBaseManager::Instance()->SetBattleElapsedTime(100); }},
            {"RC_Idle", [this] { StepSeconds(1); }},
            {"RC_EveryCard", playUtility},
            {"RC_TotalCard", playUtility},
            {"RC_UtilityPlayed", playUtility},
            {"RC_SpellPlayed", [this] { Play(Give(Card("SpellID_004_1_0"))); }},
            {"RC_EverySquad", [] { Relics().RegisterCardsPlayed(KM_CardType::SQUAD); }},
            {"RC_EveryKills", [&] { die(KM_Allegiance::ENEMY); }},
            {"RC_DeadEnemy", [&] { die(KM_Allegiance::ENEMY); }},
            {"RC_EveryLosses", [&] { die(KM_Allegiance::PLAYER); }},
            {"RC_DeadPlayer", [&] { die(KM_Allegiance::PLAYER); }},
            {"RC_EveryVillage", [] { Relics().RegisterCapturedVillages(); }},
            {"RC_ArmyAtLeast", [this] { Summon("SquadID_AD_T1_001_1_0", true); }},
            {"RC_ManaAtLeast", [] { Mana().AddMana(50); }},
            {"RC_ManaBelow", [] { Mana().AddMana(-50); }},
            {"RC_Mulligan", [] { Cards().Mulligan(0); }},
            {"RC_Perks", gainPerk},
            {"RC_BaseBelow", [] { Base().SetCurrentHealth(100); }},
        };
        // There is no break: each entry whose prefix fits is carried out.
        for (const auto& [prefix, deed] : deeds)
            if (condition.relicConditionID.starts_with(prefix)) deed();
    }

    void ExpectToAct(const KM_SO_RelicData& shipped) {
        SCOPED_TRACE(shipped.RelicID());
        SetStage();
        // The witnesses go into the clone's list, so the shipped relic's own list keeps its
        // effects.
        KM_SO_RelicData* relic = Assets::Clone(&shipped);
        // The relic holds pointers to the witnesses, and a list keeps its elements in place as it
        // grows, where a vector would move them.
        std::list<Witness> witnesses;
        // The witness is built from the old pointer before the assignment replaces that pointer
        // with the witness.
        for (KM_SO_RelicEffect*& effect : relic->RelicEffects()) effect = &witnesses.emplace_back(*effect);
        // Captured before the relic is added, so the effect finds a village of the player's and
        // the capture is not taken for the effect's own work.
        if (ActsAtVillages(shipped)) CaptureVillage();
        Relics().AddRelic(relic, false);
        // Watches the first effect alone, then leaves the loop as soon as it has started. After 40
        // tries without a start, the check below reports the failure.
        for (int tries = 0; tries < 40 && !witnesses.front().HasStarted(); ++tries) {
            for (const KM_SO_RelicCondition* condition : relic->RequirementList()) Provoke(*condition);
            Step();
        }
        // HasStarted is tested first, which keeps SawIt from reading an empty value.
        for (const Witness& witness : witnesses)
            EXPECT_TRUE(witness.HasStarted() && StepUntil([&] { return witness.SawIt(); }, 3)) << witness.Name();
        // The active relic points to the local witnesses, so it must be dropped before they are
        // destroyed on return.
        Relics().Reset();
    }

    // The first effect's name decides for the whole relic, so the list must not be empty.
    static bool ActsAtVillages(const KM_SO_RelicData& relic) {
        return relic.RelicEffects().front()->Name().ends_with("AtVillage");
    }

    static void CaptureVillage() {
        for (const char* set : {"NeutralBuildings", "EnemyBuildings"})
            for (auto village :
                 Assets::Get<KM_SO_BuildingRuntimeSets>(set).GetBuildingsByType(KM_BuildingType::VILLAGE))
                village->ChangeBuildingAllegiance(KM_Allegiance::PLAYER);
    }
};

// Relics whose first effect belongs to the world map are skipped, as a battle does not show what
// they do.
TEST_F(RelicBattleTest, EveryShippedRelicActsOnceItsConditionsHold) {
    for (const auto* relic : Assets::Get<KM_SO_RelicDatabase>("RelicDatabase").GetRelicDataList_All(true, false))
        if (relic->RelicEffects().front()->isOnScene != KM_IsOnScene::WORLD_MAP) ExpectToAct(*relic);
}

// Two rounds of 4 kills take the count from 0 to 4 and then to 8, so it never stands at exactly 6.
// The relic must act on reaching or passing its goal.
TEST_F(RelicBattleTest, AKillCountingRelicShowsItsProgressAndIsNotSkippedByOneBigBlow) {
    StartQuietBattle();
    auto& soulJar = Assets::Get<KM_SO_RelicData>("RelicID_021");
    Relics().AddRelic(&soulJar, false);
    const KM_RelicController& relic = *Relics().ActiveRelics().front();
    for (const char* progress : {"Unit : 0/6", "Unit : 4/6"}) {
        EXPECT_EQ(soulJar.RequirementList().front()->GetRequirementsString(relic), progress);
        for (int slain = 0; slain < 4; ++slain) Relics().RegisterDeadUnits(KM_Allegiance::ENEMY);
        Step();
    }
    EXPECT_TRUE(relic.IsRelicEffectInvoked());
}

}  // namespace
