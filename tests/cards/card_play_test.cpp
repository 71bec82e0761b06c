#include "cards/card_battle_test.h"
#include "cards/perks/perk_persistent.h"
#include "core/save/persistents.h"

namespace {

class CardPlayTest : public CardBattleTest {
protected:
    void SetUp() override {
        CardBattleTest::SetUp();
        StartQuietBattle();
    }
    BattleCardPtr GiveUtility(const std::string& fields) {
        const std::string json = R"({ "type": "KM_SO_UtilityCardData", )" + fields + "}";
        return Give(Inline<KM_SO_CardData>(json.c_str()));
    }
    static BattleCardPtr FirstSquad() { return Cards().GetInHandCards(KM_CardType::SQUAD).at(0); }
    static size_t CardCount() {
        return Cards().GetInHandCards().size() + Cards().DrawPile().size() + Cards().DiscardPile().size();
    }
};

TEST_F(CardPlayTest, PlayedCardsAreReplacedAndNoneIsLostAcrossARestock) {
    const size_t deck = CardCount();
    for (size_t play = 0; play < deck; ++play) {
        Play(FirstSquad());
        EXPECT_EQ(Cards().GetInHandCardsCount(), Cards().GetHandSize());
        EXPECT_EQ(CardCount(), deck);
    }
    EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SQUAD), static_cast<int>(deck));
}

TEST_F(CardPlayTest, ASpellPlayedTwiceIsCastTwice) {
    Play(GiveUtility(R"("m_CardEffects": ["CE_NextSpellTwice"])"));
    Play(Give(Card("SpellID_004_1_0")));
    EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SPELL), 2);
}

TEST_F(CardPlayTest, DestroyingAGeneratedCopyLeavesTheRunsDeckAlone) {
    const size_t deck = CardCount();
    Play(GiveUtility(R"("m_CardID": "SquadID_AD_T1_002_1_0", "m_DiscardBehavior": "DESTROY")"));
    EXPECT_EQ(CardCount(), deck);
    EXPECT_TRUE(PersistentsDataManager::Instance()->battlePersistents.m_DestroyedCardList.empty());
}

TEST_F(CardPlayTest, APerkActsWhileItsConditionHoldsAndEndsWithTheBattle) {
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
    Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").DeactivateAllPerks();
    EXPECT_EQ(squad->GetUsageCost(), cost);
}

}  // namespace
