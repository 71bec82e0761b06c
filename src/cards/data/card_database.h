#pragma once

#include "cards/data/card_data.h"
#include "engine/data/id_index.h"

class KM_SO_Factions;

/// Every card of one kind, built-in and from modules, and the pools that the current run drafts and buys from.
/// Lookups search the module cards first and answer null when nothing matches.
class KM_SO_CardDatabase : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Keeps only the cards of its own kind, so that a data file can list them as "*".
    void OnLoaded() override;

    /// Files the built-in cards by tier.
    void Init();
    /// Drops empty entries of the built-in list and forgets the tier lists.
    void CleanCardDatabase();

    KM_SO_CardData* GetCardDataById(const std::string& cardID) const;
    template <class T>
    T* GetCardDataById(const std::string& cardID) const {
        return dynamic_cast<T*>(GetCardDataById(cardID));
    }
    KM_SO_CardData* GetCardDataByName(const std::string& cardName) const;
    bool CheckIfModdedCardWithSameIDExist(const std::string& cardID) const;

    template <class T = KM_SO_CardData>
    std::vector<T*> GetCardDataList() const {
        return KM_SO_CardData::CardsAs<T>(cardListDatabase);
    }
    template <class T = KM_SO_CardData>
    std::vector<T*> GetCardDataList_Mod() const {
        return KM_SO_CardData::CardsAs<T>(cardListDatabase_Mod);
    }
    /// The built-in squads of a faction.
    template <class T = KM_SO_CardData>
    std::vector<T*> GetCardDataListByFactionID(const std::string& factionID) const {
        return KM_SO_CardData::CardsAs<T>(SquadsOfFaction(factionID));
    }
    /// The cards that a list of saved deck entries names; unknown ids are skipped.
    template <class T = KM_SO_CardData, class SavedCard>
    std::vector<T*> GetCardDataListBySavedData(const std::vector<SavedCard>& saveDataList) const {
        std::vector<T*> cards;
        for (const SavedCard& saved : saveDataList) {
            if (T* card = GetCardDataById<T>(saved.m_CardID)) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    /// English names for the card editor's pickers.
    std::vector<std::string> GetCardNameStringList(const std::string& cardIDException, bool upgradedOnly) const;
    KM_SO_CardData* GetRandomCard() const;
    template <class T>
    T* GetRandomCard() const {
        return dynamic_cast<T*>(GetRandomCard());
    }

    /// Replaces the module card of the same id, or appends. The card must belong to the asset library.
    void AddCardFromMod(KM_SO_CardData* cardData);
    void ResetCardDatabase_Mod();
    void DeleteCardFromDatabaseByCardData(KM_SO_CardData* cardData);
    /// After a module card's id was changed in place.
    void ForgetModCardIds();
    /// Names every module card in the current language.
    void UpdateModCardName();

    /// Builds the run's draft, shop and curse pools from the built-in cards open to the commander.
    void InitInGamePool(const std::string& commanderID, const CardList& unlockedCards);
    /// Tier 0 and level 0 mean any. Falls back tier by tier, then to the whole pool, then to null.
    /// With level 0 the banned cards leave the pool for the rest of the run.
    KM_SO_CardData* GetRandomCardFromDraftablePool(int tier, int level, const CardList& bannedCards = {});
    template <class T>
    T* GetRandomCardFromDraftablePool(int tier, int level, const CardList& bannedCards = {}) {
        return dynamic_cast<T*>(GetRandomCardFromDraftablePool(tier, level, bannedCards));
    }
    CardList GetRandomCardDataListFromDraftablePool(int tier, int amount) const;
    template <class T>
    std::vector<T*> GetRandomCardDataListFromDraftablePool(int tier, int amount) const {
        return KM_SO_CardData::CardsAs<T>(GetRandomCardDataListFromDraftablePool(tier, amount));
    }
    /// A shop's stock of distinct cards, each of them evolved with `upgradeChance` percent.
    CardList GetRandomCardDataListFromShopPool(int tier, int amount, int upgradeChance) const;

    std::string cardDataFolderPath;
    KM_SO_Factions* ashenDominionFaction = nullptr;  ///< The player's faction: no other squads enter a pool.
    CardList cardListDatabase;
    CardList cardListDatabase_Mod;
    std::vector<CardList> allCardListByTier;  ///< Tier N at index N - 1, as in the pools below.
    CardList shopCardPoolAll;
    std::vector<CardList> shopCardPoolByTier;
    CardList currentDraftableCardPoolAll;
    std::vector<CardList> currentDraftableCardPoolByTier;
    CardList currentCurseCardPoolAll;
    std::vector<CardList> currentCurseCardPoolByTier;

protected:
    virtual KM_CardType CardType() const = 0;

private:
    /// Files every base card by its tier.
    void InitCardList();
    CardList SquadsOfFaction(const std::string& factionID) const;
    void AddCardToDraftablePool(KM_SO_CardData* card);
    void AddCardToShop(KM_SO_CardData* card);
    void AddCardToCursePool(KM_SO_CardData* card);
    void AddToPool(KM_SO_CardData* card, CardList& all, std::vector<CardList>& byTier) const;

    IdIndex<KM_SO_CardData*, &KM_SO_CardData::CardID> m_ModCardPlaces;
};

class KM_SO_SpellDatabase final : public KM_SO_CardDatabase {
private:
    KM_CardType CardType() const override { return KM_CardType::SPELL; }
};

class KM_SO_UtilityCardDatabase final : public KM_SO_CardDatabase {
private:
    KM_CardType CardType() const override { return KM_CardType::UTILITY; }
};
