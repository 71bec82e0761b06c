/*
 * Checks how relics and perks apply, repeat and undo their effects, and how the relic database
 * drafts and labels relics. The relic tests build one relic from a switchable condition and a
 * counting effect, give it to a holder and move time on through Run, so the count tells how many
 * applications are still in force. The database tests work on the loaded RelicDatabase asset
 * instead. The perk test drives a holder of its own, frame by frame.
 */
#include "battle/units/allegiance.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_effect.h"
#include "cards/perks/perk_persistent.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "cards/relics/relic_persistents.h"
#include "engine/data/json.h"
#include "engine/data/serializer.h"
#include "support/game_test.h"

namespace {

// Starts and ticks add one and an end takes one away, so the count returns to zero only when OnEnd
// has come as often as the other two together.
template <class Effect, class Controller>
struct Counting final : Effect {
    void OnStart(Controller&) override { ++applied; }
    void OnUpdate(Controller&) override { ++applied; }
    void OnEnd(Controller&) override { --applied; }
    int applied = 0;
};

struct Switch final : KM_SO_RelicCondition {
    bool IsConditionMeet(const KM_RelicController&) const override { return isOn; }
    bool isOn = true;
};

class RelicTest : public GameTest {
protected:
    // The relic is given the addresses of the condition and the effect, so both are declared
    // before it and the holder after it: members are destroyed in reverse order, the holder first.
    RelicTest() {
        relic.SetRequirementList({&condition});
        relic.SetRelicEffects({&effect});
    }
    // Time is rounded to whole frames, so Run(kFrame) is exactly one update. The clock steps
    // before the holder is updated.
    void Run(float seconds) {
        for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
            Step();
            holder.UpdateActiveRelics();
        }
    }
    static KM_SO_RelicDatabase& Database() { return Assets::Get<KM_SO_RelicDatabase>("RelicDatabase"); }

    Switch condition;
    Counting<KM_SO_RelicEffect, KM_RelicController> effect;
    KM_SO_RelicData relic;
    KM_SO_RelicPersistents holder;
};

TEST_F(RelicTest, UndoesEveryRepeatWhenItsConditionFails) {
    relic.SetUpdateEffects(true);
    relic.SetUpdateTick(2);
    holder.AddRelic(&relic, false);
    // The start and the ticks at 2, 4 and 6 seconds make 4; the next tick would come at 8.
    Run(7);
    EXPECT_EQ(effect.applied, 4);
    condition.isOn = false;
    Run(kFrame);
    EXPECT_EQ(effect.applied, 0);
}

TEST_F(RelicTest, ATimedRelicRunsItsFullTimeAndCountsNothingMeanwhile) {
    relic.SetActiveTime(5);
    holder.AddRelic(&relic, false);
    Run(1);
    condition.isOn = false;
    holder.RegisterDeadUnits(KM_Allegiance::ENEMY);
    // At 4.5 of 5 seconds the failed condition must not have ended the effect, and the death just
    // reported must not have been counted. The last second passes the limit.
    Run(3.5f);
    EXPECT_EQ(effect.applied, 1);
    EXPECT_EQ(holder.ActiveRelics()[0]->EnemyUnit_DeadCounter(), 0);
    Run(1);
    EXPECT_EQ(effect.applied, 0);
}

TEST_F(RelicTest, AnEveryCountShowsWhatItCountedTowardsTheNextTime) {
    struct Case {
        const char* condition;
        int count;
        const char* shown;
    };
    // A full count shows as 3/3 and not 0/3, so 4 cards of 2 give 2/2 and 5 give 1/2. An amount of
    // 0 must not be divided by, and villages show their plain total.
    const Case cases[] = {
        {R"({ "type": "KM_SO_RC_EveryEnemiesKilled", "m_KillAmount": 3 })", 2, "Unit : 2/3"},
        {R"({ "type": "KM_SO_RC_EveryEnemiesKilled", "m_KillAmount": 3 })", 3, "Unit : 3/3"},
        {R"({ "type": "KM_SO_RC_EveryCardsPlayed", "m_CardType": "SPELL", "m_CardsAmount": 2 })", 4, "Spell : 2/2"},
        {R"({ "type": "KM_SO_RC_EveryCardsPlayed", "m_CardType": "SPELL", "m_CardsAmount": 2 })", 5, "Spell : 1/2"},
        {R"({ "type": "KM_SO_RC_EveryCardsPlayed", "m_CardType": "SPELL", "m_CardsAmount": 0 })", 2, "Spell : 2/0"},
        {R"({ "type": "KM_SO_RC_EveryVillagesCaptured", "m_CapturedAmount": 2 })", 4, "Village : 4/2"},
    };
    for (const Case& test : cases) {
        KM_SO_RelicCondition* condition = nullptr;
        FieldReader("test", true).Read(*Json::Parse(test.condition), FieldTypeOf<KM_SO_RelicCondition*>(), &condition);
        KM_RelicController counter(&relic);
        counter.SetEnemyUnit_DeadCounter(test.count);
        counter.SetCapturedVillages(test.count);
        for (int played = 0; played < test.count; ++played) counter.RegisterCardsPlayed(KM_CardType::SPELL);
        EXPECT_EQ(condition->GetRequirementsString(counter), test.shown) << test.condition;
    }
}

TEST_F(RelicTest, StacksOnlyWhenAllowedAndRemovalEndsEveryCopy) {
    // The first copy is taken, the second refused and the third allowed to stack, which leaves
    // two.
    for (const bool stacks : {false, false, true}) holder.AddRelic(&relic, stacks);
    Run(kFrame);
    EXPECT_EQ(effect.applied, 2);
    holder.RemoveRelic(&relic);
    EXPECT_EQ(effect.applied, 0);
    EXPECT_TRUE(holder.ActiveRelics().empty());
}

TEST_F(RelicTest, DraftsFallBackTierByTierAndEndWithTheFiller) {
    Database().InitInGamePool("commander_knight", {});
    RelicList owned;
    int lastTier = 4;
    for (int left = Count(Database().currentDraftableRelicPoolAll); left > 0; --left) {
        KM_SO_RelicData* drafted = Database().GetRandomRelicFromDraftablePool(7, 9, owned);
        EXPECT_EQ(drafted->Pool_Type(), PoolTypes::BASE);
        EXPECT_EQ(std::ranges::count(owned, drafted), 0);
        // The exchange compares with the previous tier and stores the new one: 4, 4, 3 passes, but
        // a 4 after that 3 would fail.
        EXPECT_LE(drafted->RelicTier(), std::exchange(lastTier, drafted->RelicTier()));
        owned.push_back(drafted);
    }
    EXPECT_EQ(Database().GetRandomRelicFromDraftablePool(7, 9, owned), Database().fillerRelic);
}

TEST_F(RelicTest, AModuleRelicReplacesItsNamesakeAndItsTierIsBounded) {
    relic.SetRelicID("RelicID_001");
    relic.SetRelicTier(2'000'000'000);
    Database().AddRelicFromMod(&relic);
    Database().InitInGamePool("commander_knight", {});
    EXPECT_EQ(Database().GetRelicDataByID_Player("RelicID_001"), &relic);
    EXPECT_EQ(std::ranges::count(Database().currentDraftableRelicPoolAll, "RelicID_001", &KM_SO_RelicData::RelicID), 1);
    // The list by tier must stop at kMaxTier entries however large the tier that was set.
    EXPECT_EQ(Count(Database().currentDraftableRelicPoolByTier), KM_SO_RelicData::kMaxTier);
}

TEST_F(RelicTest, ShippedRelicsHaveTextsAndTheirPartsHaveLabelsOfTheirOwn) {
    for (const KM_SO_RelicData* shipped : Database().GetRelicDataList_All(true, false))
        EXPECT_TRUE(shipped->GetRelicName() != "" && shipped->GetRelicDesc() != "") << shipped->RelicID();
    for (const auto& labels : {Database().GetRelicEffectDescStringList(), Database().GetRelicConditionDescStringList()})
        for (const std::string& label : labels) EXPECT_EQ(std::ranges::count(labels, label), 1) << label;
}

using PerkTest = EngineTest;

TEST_F(PerkTest, RepeatsStacksAndIsWhollyUndoneWhenTheBattleEnds) {
    Counting<KM_SO_PerkEffect, KM_PerkController> effect;
    KM_SO_PerkData perk;
    perk.SetPerkEffectList({&effect});
    perk.SetUpdateEffects(true);
    perk.SetPerkUpdateTick(1);
    KM_SO_PerkPersistent perks;
    // Stacking is a setting of the perk here, not an argument of the call, so it is changed before
    // each AddPerk. Two copies result.
    for (const bool stacks : {false, false, true}) {
        perk.SetIsStackable(stacks);
        perks.AddPerk(&perk);
    }
    for (int frame = 0; frame < 210; ++frame) {
        Step();
        perks.UpdateActivePerks();
    }
    // Each of the two copies counts its start and three ticks, so 210 frames must reach the third
    // second but not the fourth.
    EXPECT_EQ(effect.applied, 2 * 4);
    perks.DeactivateAllPerks();
    EXPECT_EQ(effect.applied, 0);
    EXPECT_EQ(perks.GetPerksAmount(), 0);
}

}  // namespace
