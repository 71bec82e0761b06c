/*
 * Keeps the built-in and the module cards of one kind in two separate lists, and derives from the
 * built-in list the pools that a run draws from. Lookups by id or name go through the module list
 * before the built-in one, while the pools never take a module card. InitInGamePool has to run
 * before a draw from the draft or shop pools, because it is what fills them. The places remembered
 * in m_ModCardPlaces mirror the module list, so a change that moves cards or alters ids must be
 * followed by Forget.
 */
#include "cards/data/card_database.h"

#include "battle/units/factions.h"
#include "cards/data/lists.h"
#include "cards/data/squad_data.h"

#include <ranges>

REGISTER_TYPE(KM_SO_SpellDatabase);
REGISTER_TYPE(KM_SO_UtilityCardDatabase);

using namespace CardLists;

namespace {

// Compares addresses, so another card object with the same id does not count as held.
bool Holds(const CardList& cards, const KM_SO_CardData* card) {
    return std::ranges::find(cards, card) != cards.end();
}

// A card whose tier gets no list from ListOfTier is skipped without a message.
void FileByTier(KM_SO_CardData* card, std::vector<CardList>& byTier) {
    if (CardList* tier = ListOfTier(byTier, card->CardTier())) {
        tier->push_back(card);
    }
}

bool IsOpenTo(const KM_SO_CardData& card, const std::string& commanderID) {
    return card.Card_Ownership() == CardOwnership::UNIVERSAL || card.OwnerCommanderID() == commanderID;
}

}  // namespace

void KM_SO_CardDatabase::Describe(Fields& fields) {
    fields("cardDataFolderPath", cardDataFolderPath)("ashenDominionFaction", ashenDominionFaction);
    fields("cardListDatabase", cardListDatabase);
}

void KM_SO_CardDatabase::OnLoaded() {
    // CardType() is virtual, so this one body leaves spells in the spell database and utility
    // cards in the utility database.
    cardListDatabase = KM_SO_CardData::GetCardsByType(cardListDatabase, CardType());
}

void KM_SO_CardDatabase::Init() {
    InitCardList();
}

void KM_SO_CardDatabase::InitCardList() {
    // Emptied first, so that running Init again does not file the cards twice. The entries must
    // not be null, because FileByTier reads the tier of each.
    allCardListByTier.clear();
    for (KM_SO_CardData* card : cardListDatabase) {
        FileByTier(card, allCardListByTier);
    }
}

void KM_SO_CardDatabase::CleanCardDatabase() {
    std::erase(cardListDatabase, nullptr);
    // The tier lists stay empty until Init runs again. The pools of the run are not touched.
    allCardListByTier.clear();
}

// A module card that carries the id of a built-in card hides that card from this lookup.
KM_SO_CardData* KM_SO_CardDatabase::GetCardDataById(const std::string& cardID) const {
    const size_t place = m_ModCardPlaces.Find(cardListDatabase_Mod, cardID);
    return place != m_ModCardPlaces.kNone ? cardListDatabase_Mod[place]
                                          : FindBy(cardListDatabase, &KM_SO_CardData::CardID, cardID);
}

// Compares the stored name and not the text from GetCardName; UpdateModCardName brings the two in
// line for module cards.
KM_SO_CardData* KM_SO_CardDatabase::GetCardDataByName(const std::string& cardName) const {
    KM_SO_CardData* modCard = FindBy(cardListDatabase_Mod, &KM_SO_CardData::CardName, cardName);
    return modCard ? modCard : FindBy(cardListDatabase, &KM_SO_CardData::CardName, cardName);
}

bool KM_SO_CardDatabase::CheckIfModdedCardWithSameIDExist(const std::string& cardID) const {
    return m_ModCardPlaces.Find(cardListDatabase_Mod, cardID) != m_ModCardPlaces.kNone;
}

CardList KM_SO_CardDatabase::SquadsOfFaction(const std::string& factionID) const {
    // Looking at the front card is enough, because OnLoaded has left cards of one kind only. An
    // empty list passes this test and gives an empty result below.
    if (!cardListDatabase.empty() && cardListDatabase.front()->CardType() != KM_CardType::SQUAD) {
        Log::Info("NOT A SQUAD");
        return {};
    }
    return Where(cardListDatabase, [&](const KM_SO_CardData* card) {
        const auto* squad = dynamic_cast<const KM_SO_SquadData*>(card);
        // A squad without a faction belongs to no list; the pointer is tested before its id is
        // read.
        return squad && squad->Faction() && squad->Faction()->FactionID() == factionID;
    });
}

std::vector<std::string> KM_SO_CardDatabase::GetCardNameStringList(const std::string& cardIDException,
                                                                   bool upgradedOnly) const {
    std::vector<std::string> names;
    for (const KM_SO_CardData* card : cardListDatabase_Mod) {
        if (card->CardID() != cardIDException && (!upgradedOnly || card->CardLevel() != 1)) {
            names.push_back(card->GetCardName("en"));
        }
    }
    for (const KM_SO_CardData* card : cardListDatabase) {
        // Module names are already in the list at this point, so a built-in card whose stored name
        // matches one of them is left out.
        const bool listed = std::ranges::find(names, card->CardName()) != names.end();
        if (card->CardID() != cardIDException && !listed && (!upgradedOnly || card->CardLevel() > 1)) {
            names.push_back(card->GetCardName("en"));
        }
    }
    return names;
}

// Module cards take no part in this draw.
KM_SO_CardData* KM_SO_CardDatabase::GetRandomCard() const {
    return PickOne(cardListDatabase);
}

void KM_SO_CardDatabase::AddCardFromMod(KM_SO_CardData* cardData) {
    // Only this adds, and it keeps one card to an id, so the first of the id is also the last.
    const size_t same = m_ModCardPlaces.Find(cardListDatabase_Mod, cardData->CardID());
    if (same == m_ModCardPlaces.kNone) {
        cardListDatabase_Mod.push_back(cardData);
    } else {
        // The new card has the id under which the old one was found, so the remembered place stays
        // right and the order of the list is kept.
        cardListDatabase_Mod[same] = cardData;
    }
}

void KM_SO_CardDatabase::ResetCardDatabase_Mod() {
    cardListDatabase_Mod.clear();
    // The remembered places would otherwise lie beyond the end of the emptied list.
    m_ModCardPlaces.Forget();
}

void KM_SO_CardDatabase::DeleteCardFromDatabaseByCardData(KM_SO_CardData* cardData) {
    // The card itself stays with the asset library, because the editor's widgets may still show it.
    std::erase(cardListDatabase_Mod, cardData);
    // Erasing moves the cards behind the gap one place forward, so their remembered places no
    // longer hold.
    m_ModCardPlaces.Forget();
}

void KM_SO_CardDatabase::ForgetModCardIds() {
    m_ModCardPlaces.Forget();
}

void KM_SO_CardDatabase::UpdateModCardName() {
    for (KM_SO_CardData* card : cardListDatabase_Mod) {
        card->SetCardName(card->GetCardName());
    }
}

void KM_SO_CardDatabase::InitInGamePool(const std::string& commanderID, const CardList& unlockedCards) {
    // All six lists start empty, which also brings back cards that bans removed from the draft
    // pool in an earlier run.
    shopCardPoolAll.clear();
    shopCardPoolByTier.clear();
    currentDraftableCardPoolAll.clear();
    currentDraftableCardPoolByTier.clear();
    currentCurseCardPoolAll.clear();
    currentCurseCardPoolByTier.clear();

    for (KM_SO_CardData* card : cardListDatabase) {
        // Ownership is tested before the pool type, so a curse that belongs to another commander
        // is left out too.
        if (!IsOpenTo(*card, commanderID)) {
            continue;
        }
        const PoolTypes pool = card->PoolType();
        if (pool == PoolTypes::CURSE) {
            // Curses go to their own pool only, whatever AppearInShop says. Types named in neither
            // branch, such as STARTER or BOSS, enter no pool.
            AddCardToCursePool(card);
        } else if (pool == PoolTypes::BASE || (pool == PoolTypes::UNLOCKABLE && Holds(unlockedCards, card))) {
            AddCardToDraftablePool(card);
            // Tested inside the draft branch, so the shop never offers a card that could not be
            // drafted when the pools were built.
            if (card->AppearInShop()) {
                AddCardToShop(card);
            }
        }
    }
}

void KM_SO_CardDatabase::AddCardToDraftablePool(KM_SO_CardData* card) {
    AddToPool(card, currentDraftableCardPoolAll, currentDraftableCardPoolByTier);
}

void KM_SO_CardDatabase::AddCardToShop(KM_SO_CardData* card) {
    AddToPool(card, shopCardPoolAll, shopCardPoolByTier);
}

void KM_SO_CardDatabase::AddCardToCursePool(KM_SO_CardData* card) {
    AddToPool(card, currentCurseCardPoolAll, currentCurseCardPoolByTier);
}

void KM_SO_CardDatabase::AddToPool(KM_SO_CardData* card, CardList& all, std::vector<CardList>& byTier) const {
    const auto* squad = dynamic_cast<const KM_SO_SquadData*>(card);
    // Factions are compared by address. Cards that are not squads give a null squad and pass.
    if (squad && squad->Faction() != ashenDominionFaction) {
        return;
    }
    all.push_back(card);
    FileByTier(card, byTier);
}

KM_SO_CardData* KM_SO_CardDatabase::GetRandomCardFromDraftablePool(int tier, int level, const CardList& bannedCards) {
    // A tier above the highest list is lowered to it: with four lists, tier 6 searches the fourth,
    // at index 3. Tier 0 takes the whole pool.
    const int listedTier = std::min(tier, static_cast<int>(currentDraftableCardPoolByTier.size()));
    CardList& pool = listedTier > 0 ? currentDraftableCardPoolByTier[listedTier - 1] : currentDraftableCardPoolAll;
    CardList ofLevel = KM_SO_CardData::GetCardsByLevel(pool, level);
    // Level 0 works on the pool itself, so the bans erased below last until InitInGamePool. They
    // leave only the list searched: a card erased from its tier list is still in the whole pool.
    // Any other level works on a copy.
    CardList& candidates = level == 0 ? pool : ofLevel;
    std::erase_if(candidates, [&](const KM_SO_CardData* card) { return Holds(bannedCards, card); });

    if (!candidates.empty()) {
        return PickOne(candidates);
    }
    Log::Info("All cards are banned or no card for tier");
    // With four lists and nothing suitable, a request for tier 6 searches the fourth list for 6, 5
    // and 4, then tiers 3, 2 and 1, then the whole pool at 0, and ends with null. The whole pool
    // may yield a card of a higher tier than asked for.
    return tier > 0 ? GetRandomCardFromDraftablePool(tier - 1, level, bannedCards) : nullptr;
}

CardList KM_SO_CardDatabase::GetRandomCardDataListFromDraftablePool(int tier, int amount) const {
    return PickSome(OfTier(currentDraftableCardPoolAll, currentDraftableCardPoolByTier, tier), amount);
}

CardList KM_SO_CardDatabase::GetRandomCardDataListFromShopPool(int tier, int amount, int upgradeChance) const {
    // A copy, so the cards taken out below remain in the shop pool for the next stock.
    CardList candidates = OfTier(shopCardPoolAll, shopCardPoolByTier, tier);
    CardList offer;
    // Three candidates and an amount of five give three rounds; an amount of zero or less gives an
    // empty offer.
    for (auto picks = std::min(std::ssize(candidates), static_cast<std::ptrdiff_t>(amount)); picks > 0; --picks) {
        // Rolled anew for each pick, so a chance of 30 does not promise three evolved cards in
        // ten.
        const bool upgraded = Random::Range(0, 100) < upgradeChance;
        CardList pickList;
        for (auto card = candidates.rbegin(); card != candidates.rend(); ++card) {
            // A card of level 0 fits neither roll and can come up only through the fallback below.
            if (upgraded ? (*card)->CardLevel() > 1 : (*card)->CardLevel() == 1) {
                pickList.push_back(*card);
            }
        }
        if (pickList.empty()) {  // None of the rolled level is left: any candidate will do.
            pickList.assign(candidates.rbegin(), candidates.rend());
        }
        offer.push_back(PickOne(pickList));
        // The very card offered leaves the candidates: a namesake of another level would let it be offered twice.
        std::erase(candidates, offer.back());
    }
    return offer;
}
