/*
 * Plays cards in a full battle, by touch or through the card manager's routines, and checks what
 * becomes of the hand, the piles, the costs and the mana pace. Each test begins in a quiet battle
 * with the opening hand dealt. Draws and discards are routines that may take several frames, so a
 * test waits for one to end before it reads the result.
 */
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/card_battle_test.h"
#include "cards/perks/perk_persistent.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "engine/render/camera.h"
#include "engine/world/scenes.h"

namespace {

class CardPlayTest : public CardBattleTest {
protected:
    void SetUp() override {
        CardBattleTest::SetUp();
        StartQuietBattle();
    }
    // The fields are spliced in after the type, so pass at least one JSON member and no trailing
    // comma.
    BattleCardPtr GiveUtility(const std::string& fields) {
        const std::string json = R"({ "type": "KM_SO_UtilityCardData", )" + fields + "}";
        return Give(Inline<KM_SO_CardData>(json.c_str()));
    }
    static BattleCardPtr FirstSquad() { return Cards().GetInHandCards(KM_CardType::SQUAD).at(0); }
    void Await(Routine routine) {
        const RoutineHandle running = Cards().StartRoutine(std::move(routine));
        StepUntil([&] { return !running.IsRunning(); });
    }
    /// The share by which the player base's mana interval is stretched or shortened.
    static float ManaPace() {
        const StatList* pace = Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod")
                                   .GetBuildingMultiplyStatsMod(KM_BuildingType::PLAYER_BASE);
        // No list and no entry both count as 0, an unchanged pace.
        const KM_Stat* entry = pace ? KM_Stat::GetStatsModByType(*pace, KM_StatsType::MANA_GENERATION_RATE) : nullptr;
        return entry ? entry->Value() : 0;
    }
    // Leaves out destroyed and exhausted cards, so a drop in this count shows that a card has left
    // circulation.
    static size_t CardCount() {
        return Cards().GetInHandCards().size() + Cards().DrawPile().size() + Cards().DiscardPile().size();
    }
};

TEST_F(CardPlayTest, PlayedCardsAreReplacedAndNoneIsLostAcrossARestock) {
    const size_t deck = CardCount();
    // One play per card in the deck draws more than the pile holds, because the opening hand
    // already came out of it, so the discards have to come back into play.
    for (size_t play = 0; play < deck; ++play) {
        Play(FirstSquad());
        EXPECT_EQ(Cards().GetInHandCardsCount(), Cards().GetHandSize());
        EXPECT_EQ(CardCount(), deck);
    }
    EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SQUAD), static_cast<int>(deck));
}

TEST_F(CardPlayTest, ANextCardCutReachesTheSquadsInHandAfterASquadWasPlayed) {
    Play(FirstSquad());
    const BattleCardPtr squad = FirstSquad();
    const int cost = squad->GetUsageCost();
    Play(GiveUtility(R"("m_CardEffects": ["CE_NextSquadHalf"])"));
    EXPECT_EQ(squad->GetUsageCost(), RoundToInt(static_cast<float>(cost) * 0.5f));
    Play(squad);
    // The cut was used up by the squad just played, so the next one costs what its data says
    // again.
    EXPECT_EQ(FirstSquad()->GetUsageCost(), FirstSquad()->CardData()->UsageCost());
}

TEST_F(CardPlayTest, ASpellPlayedTwiceIsCastTwice) {
    Play(GiveUtility(R"("m_CardEffects": ["CE_NextSpellTwice"])"));
    Play(Give(Card("SpellID_004_1_0")));
    EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SPELL), 2);
}

TEST_F(CardPlayTest, ASpellPlayedTwiceStrikesTwice) {
    Summon("SquadID_LA_T3_061_1_0", false);
    // The squad just summoned is taken to be last in the set. Its health is read before the spell,
    // so two hits of 80 must leave it 160 lower.
    const Ref<KM_Unit> enemy = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits").Entities().back();
    const int health = enemy->GetCurrentHealth();
    Play(GiveUtility(R"("m_CardEffects": ["CE_NextSpellTwice"])"));
    Play(Give(Card("SpellID_004_1_0")), Vec2(Camera::Main()->WorldToScreenPoint(enemy->Position())));
    StepSeconds(2);
    EXPECT_EQ(enemy->GetCurrentHealth(), health - 2 * 80);
}

TEST_F(CardPlayTest, DestroyingAGeneratedCopyLeavesTheRunsDeckAlone) {
    const size_t deck = CardCount();
    Play(GiveUtility(R"("m_CardID": "SquadID_AD_T1_002_1_0", "m_DiscardBehavior": "DESTROY")"));
    EXPECT_EQ(CardCount(), deck);
    // The list holds card ids and the played card carries a squad's id, so an entry here would
    // stand for the squad card of that id and not for the copy.
    EXPECT_TRUE(PersistentsDataManager::Instance()->battlePersistents.m_DestroyedCardList.empty());
}

TEST_F(CardPlayTest, APerkActsWhileItsConditionHoldsAndEndsWithTheBattle) {
    // Clears the hand of spells, so the perk's condition starts out false and the cost does not
    // move when the perk is gained.
    const RoutineHandle discard =
        Cards().StartRoutine(Cards().DoDiscardCards(Cards().GetInHandCards(KM_CardType::SPELL), true));
    StepUntil([&] { return !discard.IsRunning(); });
    const BattleCardPtr squad = FirstSquad();
    const int cost = squad->GetUsageCost();
    Play(GiveUtility(R"("m_PerkData": { "type": "KM_SO_PerkData", "m_PerkID": "Thrift", "m_PerkIcon": "icon_star",
        "m_RequirementList": [{ "type": "KM_SO_PC_AnySpellCardInHand" }],
        "m_PerkEffectList": [{ "type": "KM_SO_PE_ChangeCardCost", "m_CardType": "SQUAD", "m_Value": -5,
                               "m_CalculationType": "INCREASE", "m_GlobatStatsMod": "PlayerStatsMod" }] })"));
    EXPECT_EQ(squad->GetUsageCost(), cost);
    Give(Card("SpellID_004_1_0"));
    EXPECT_EQ(squad->GetUsageCost(), cost - 5);
    // The spell is still in hand, so the price returns because the perk ended and not because its
    // condition failed.
    Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").DeactivateAllPerks();
    EXPECT_EQ(squad->GetUsageCost(), cost);
}

TEST_F(CardPlayTest, AManaSlowdownThatIsNeverPlayedEndsWithItsBattle) {
    GiveUtility(R"("m_InHandBehavior": "IHB_ManaSlower")");
    EXPECT_FLOAT_EQ(ManaPace(), -0.25f);
    // A mulligan must neither lift the slowdown nor apply it a second time, which would give -0.5.
    Await(Cards().DoMulligan(0));
    EXPECT_FLOAT_EQ(ManaPace(), -0.25f);
    Scenes::Load("Empty");
    Step();
    EXPECT_FLOAT_EQ(ManaPace(), 0);
}

TEST_F(CardPlayTest, ACardStillSilencedWhenDrawnAgainCannotBePlayed) {
    GiveUtility(R"("m_InHandBehavior": "IHB_SilenceSpells")");
    const BattleCardPtr spell = Give(Card("SpellID_004_1_0"));
    ASSERT_TRUE(spell->IsSilenced());
    Await(Cards().DoDiscardCards({spell}, true));
    // Taken off the pile here because the draw below is handed the card directly, and it must not
    // be in two places.
    Cards().RemoveCardToDiscardPile(spell);
    // With mana to spare, a card that cannot be touched is held back by the silence and not by its
    // price.
    Mana().AddMana(1000);
    Await(Cards().DoDrawCards({spell}));
    StepSeconds(0.5f);
    EXPECT_TRUE(spell->IsSilenced());
    EXPECT_FALSE(spell->CardUI()->Interactable());
}

TEST_F(CardPlayTest, AQueuedDiscardSkipsACardThatHasAlreadyLeft) {
    const BattleCardPtr card = FirstSquad();
    const BattleCards twice{card, card};
    Await(Cards().DoDiscardCards(twice, true));
    EXPECT_EQ(std::ranges::count(Cards().DiscardPile(), card), 1);
    EXPECT_FALSE(Cards().IsInHand(card));
}

TEST_F(CardPlayTest, ADiscardBatchPassesOverEmptySlotsWithoutSpendingFrames) {
    // No frame is stepped before the checks, so the routine must run to its end inside
    // StartRoutine.
    const RoutineHandle discard = Cards().StartRoutine(Cards().DoDiscardCards({nullptr, nullptr, nullptr}, true));
    EXPECT_FALSE(discard.IsRunning());
    EXPECT_TRUE(Cards().CanPlayCards());
}

TEST_F(CardPlayTest, AnOverdrawnHandKeepsItsSlotsAndLosesCardsPastTheMaximum) {
    const int size = Cards().GetHandSize();
    const int maximum = Assets::Get<KM_SO_GameParameters>("GameParameters").m_CardHandSizeMax;
    while (Cards().GetInHandCardsCount() < size) Give(Card("SquadID_AD_T1_002_1_0"));
    while (Cards().GetInHandCardsCount() <= maximum) Give(Card("SquadID_AD_T1_002_1_0"));
    EXPECT_TRUE(Cards().IsOnOverdrawnState());
    // The hand already holds one card past the maximum, so this one finds no room and the count
    // stays.
    Give(Card("SquadID_AD_T1_002_1_0"));
    EXPECT_EQ(Cards().GetInHandCardsCount(), maximum + 1);

    const BattleCardPtr inside = Cards().InHand()[1];
    const BattleCardPtr overdrawn = Cards().InHand().back();
    Await(Cards().DoDiscardCards({inside, overdrawn}, true));
    // The slot past the maximum goes with its card, while slot 1 stays as an empty place. The
    // other cards keep their positions, and the next one drawn fills the gap.
    EXPECT_EQ(std::ssize(Cards().InHand()), maximum);
    EXPECT_EQ(Cards().InHand()[1], nullptr);
    const BattleCardPtr next = Give(Card("SpellID_004_1_0"));
    EXPECT_EQ(Cards().InHand()[1], next);
}

TEST_F(CardPlayTest, ADestroyedDeckCardIsListedOnceAndAnExhaustedOneSitsOutTheBattle) {
    const size_t deck = CardCount();
    const BattleCardPtr destroyed = Cards().InHand()[0];
    const BattleCardPtr exhausted = Cards().InHand()[1];
    Await(Cards().DestroyCard(destroyed, true));
    Await(Cards().ExhaustCard(exhausted, true));
    // A repeat for the same card must not add its id to the list again.
    Await(Cards().DestroyCard(destroyed, true));
    EXPECT_EQ(PersistentsDataManager::Instance()->battlePersistents.m_DestroyedCardList,
              std::vector{destroyed->CardData()->CardID()});
    EXPECT_EQ(Cards().ExhaustedPile(), BattleCards{exhausted});
    EXPECT_EQ(CardCount(), deck - 2);
}

}  // namespace
