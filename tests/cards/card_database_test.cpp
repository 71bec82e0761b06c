/*
 * Builds small card databases in memory and checks which cards their pools, random draws and
 * lookups give back. Cards go into the list first, and InitInGamePool then sorts them into the
 * draft, shop and curse pools that the tests read. Cards from modules are kept in a list of their
 * own.
 */
#include <set>

#include "battle/units/factions.h"
#include "cards/data/squad_database.h"
#include "cards/test_cards.h"
#include "support/engine_test.h"

namespace {

class CardDatabase : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        database = Assets::Create<KM_SO_SpellDatabase>();
    }

    // Goes straight into the list, so the card reaches a pool at the next InitInGamePool; call
    // this before it.
    KM_SO_CardData* Add(const std::string& id, int tier = 1, int level = 1, PoolTypes pool = PoolTypes::BASE) {
        KM_SO_CardData* card = MakeCard(id, 0, tier, level);
        card->SetPoolType(pool);
        card->SetAppearInShop(true);
        database->cardListDatabase.push_back(card);
        return card;
    }

    KM_SO_CardData* AddOwned(const std::string& commander) {
        KM_SO_CardData* card = Add(commander + "'s");
        card->SetCard_Ownership(CardOwnership::COMM_SPECIFIC);
        card->SetOwnerCommanderID(commander);
        return card;
    }

    KM_SO_CardDatabase* database = nullptr;
};

TEST_F(CardDatabase, PoolsHoldOnlyWhatTheCommanderMayBeOffered) {
    KM_SO_CardData* common = Add("common");
    common->SetAppearInShop(false);
    KM_SO_CardData* own = AddOwned("knight");
    AddOwned("doll");
    KM_SO_CardData* unlocked = Add("unlocked", 3, 1, PoolTypes::UNLOCKABLE);
    Add("locked", 1, 1, PoolTypes::UNLOCKABLE);
    KM_SO_CardData* curse = Add("curse", 1, 1, PoolTypes::CURSE);
    Add("starter", 1, 1, PoolTypes::STARTER);
    database->AddCardFromMod(MakeCard("from a module"));

    database->InitInGamePool("doll", {});
    // This call must replace what the one before it built; otherwise the doll's own card would
    // stay in the knight's pools.
    database->InitInGamePool("knight", {unlocked});

    EXPECT_EQ(database->currentDraftableCardPoolAll, (CardList{common, own, unlocked}));
    // Tier n sits at index n - 1, so a tier 3 card leaves an empty list for tier 2 before it. The
    // common card is missing because its shop flag is off.
    EXPECT_EQ(database->shopCardPoolByTier, (std::vector<CardList>{{own}, {}, {unlocked}}));
    EXPECT_EQ(database->currentCurseCardPoolAll, CardList{curse});
}

TEST_F(CardDatabase, EnemySquadsEnterNoPool) {
    auto* squads = Assets::Create<KM_SO_SquadDatabase>();
    auto* ours = MakeCard<KM_SO_SquadData>("ours");
    auto* theirs = MakeCard<KM_SO_SquadData>("theirs");
    squads->ashenDominionFaction = Assets::Create<KM_SO_Factions>();
    ours->SetFaction(squads->ashenDominionFaction);
    theirs->SetFaction(Assets::Create<KM_SO_Factions>());
    squads->cardListDatabase = {theirs, ours, MakeCard("a spell")};

    squads->OnLoaded();
    squads->InitInGamePool("knight", {});

    EXPECT_EQ(squads->currentDraftableCardPoolAll, CardList{ours});
}

// With no card at the wanted tier the draw steps down: 2 gives the tier 1 card, 9 the tier 3 card.
// When the only tier 1 card is banned there is nothing lower, so any card left will do. The level
// is not relaxed this way, and asking for level 2 gives null.
TEST_F(CardDatabase, ADraftFallsBackTierByTierAndThenToAnyCard) {
    KM_SO_CardData* first = Add("first", 1);
    KM_SO_CardData* third = Add("third", 3);
    database->InitInGamePool("knight", {});

    EXPECT_EQ(database->GetRandomCardFromDraftablePool(2, 1), first);
    EXPECT_EQ(database->GetRandomCardFromDraftablePool(9, 1), third);
    EXPECT_EQ(database->GetRandomCardFromDraftablePool(1, 1, {first}), third);
    EXPECT_EQ(database->GetRandomCardFromDraftablePool(3, 2), nullptr);
    EXPECT_EQ(database->GetRandomCardFromDraftablePool(1, 1), first) << "a ban at one level is not kept";

    // Level 0 stands for any level, and here the ban takes the card out of the stored tier pool
    // itself.
    database->GetRandomCardFromDraftablePool(1, 0, {first});
    EXPECT_TRUE(database->currentDraftableCardPoolByTier[0].empty()) << "a ban at any level is";
}

TEST_F(CardDatabase, AShopOffersNoCardTwiceAndTakesTheOtherLevelWhenOneRunsOut) {
    Add("a")->SetCardName("Twin");
    Add("b")->SetCardName("Twin");
    KM_SO_CardData* evolved = Add("c", 1, 2);
    evolved->SetCardName("Twin");
    database->InitInGamePool("knight", {});

    // Five are asked for and three exist, so the offer stops at three. With 100 as the last
    // argument the level 2 card comes first and level 1 fills the rest; with 0 it comes last.
    const CardList offer = database->GetRandomCardDataListFromShopPool(0, 5, 100);

    ASSERT_EQ(offer.size(), 3);
    EXPECT_EQ(offer.front(), evolved);
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3);
    EXPECT_EQ(database->GetRandomCardDataListFromShopPool(0, 3, 0).back(), evolved);
}

TEST_F(CardDatabase, AKindFilterKeepsTheOrderAndAllKindsGiveTheListAsItIs) {
    KM_SO_CardData* squad = MakeCard<KM_SO_SquadData>("squad");
    KM_SO_CardData* spell = MakeCard("spell");
    // The null and the repeated squad are deliberate: a kind filter drops the null and keeps the
    // duplicate, while ALL hands back both.
    const CardList cards{squad, spell, nullptr, squad};

    EXPECT_EQ(KM_SO_CardData::GetCardsByType(cards, KM_CardType::ALL), cards);
    EXPECT_EQ(KM_SO_CardData::GetCardsByType(cards, KM_CardType::SQUAD), (CardList{squad, squad}));
    EXPECT_EQ(KM_SO_CardData::GetCardsByType(cards, KM_CardType::SPELL), CardList{spell});
    EXPECT_TRUE(KM_SO_CardData::GetCardsByType(cards, KM_CardType::UTILITY).empty());
}

TEST_F(CardDatabase, AModuleCardHidesABuiltInOneAndReplacesAnEarlierModuleCard) {
    KM_SO_CardData* builtIn = Add("bolt");
    KM_SO_CardData* later = MakeCard("bolt");
    database->AddCardFromMod(MakeCard("bolt"));
    database->AddCardFromMod(later);

    EXPECT_EQ(database->GetCardDataList_Mod(), CardList{later});
    EXPECT_EQ(database->GetCardDataById("bolt"), later);
    // Removing the module card uncovers the built-in one, which was hidden and not overwritten.
    database->DeleteCardFromDatabaseByCardData(later);
    EXPECT_EQ(database->GetCardDataById("bolt"), builtIn);
}

}  // namespace
