#pragma once

#include "cards/data/card_types.h"
#include "content/text_content.h"
#include "engine/engine.h"

class KM_CardsManager;
class KM_SO_CardData;
class KM_SO_CardEffect;
class KM_SO_DiscardBehavior;
class KM_SO_InHandBehavior;
class KM_SO_PerkData;
class Sprite;

using CardList = std::vector<KM_SO_CardData*>;

/// The definition of a card: shared and read-only during play. A battle wraps it in a KM_BattleCard.
class KM_SO_CardData : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual KM_CardType CardType() const = 0;
    /// A module card answers in the given language (empty: the current one), a built-in card in the current one.
    virtual std::string GetCardName(const std::string& languageCode = "") const = 0;
    virtual std::string GetCardDesc() const = 0;
    /// The editor's clone: takes over the rules of `source`, but not its id, texts, icon or evolutions.
    virtual void CopyCardData(const KM_SO_CardData& source);

    /// What a built-in card can evolve into. A module card names its choices by id: see GetUpgradeChoiceModIDList.
    template <class T = KM_SO_CardData>
    std::vector<T*> GetUpgradeChoices() const {
        return CardsAs<T>(UpgradeChoices());
    }
    /// The cards that evolve into this one; the first is its direct base.
    virtual CardList UpgradeSources() const = 0;
    std::vector<std::string>& GetUpgradeChoiceModIDList() { return m_CardUpgradeChoiceDataIDList; }
    const std::vector<std::string>& GetUpgradeChoiceModIDList() const { return m_CardUpgradeChoiceDataIDList; }
    /// Renames an evolution target; an empty new id removes it.
    void ChangeCardEvolutionID(const std::string& oldCardID, const std::string& newCardID);

    /// Runs the card's effects on the manager, each starting when the one before has ended.
    Routine ActivateCardEffects(Ref<KM_CardsManager> cardsManager);
    bool CheckIfCardIsGenerated() const { return m_PoolType == PoolTypes::GENERATED; }

    static CardList GetCardsByLevel(const CardList& cards, int level);
    static CardList GetCardsByType(const CardList& cards, KM_CardType cardType);
    /// The same cards as class T; one of another class becomes null.
    template <class T>
    static std::vector<T*> CardsAs(const CardList& cards) {
        std::vector<T*> converted;
        for (KM_SO_CardData* card : cards) {
            converted.push_back(dynamic_cast<T*>(card));
        }
        return converted;
    }

    int CardTier() const { return m_CardTier; }
    void SetCardTier(int value) { m_CardTier = value; }
    int CardLevel() const { return m_CardLevel; }
    void SetCardLevel(int value) { m_CardLevel = value; }
    int UsageCost() const { return m_UsageCost; }
    void SetUsageCost(int value) { m_UsageCost = value; }
    const std::string& CardID() const { return m_CardID; }
    void SetCardID(std::string value) { m_CardID = std::move(value); }
    const std::string& CardName() const { return m_CardName; }
    void SetCardName(std::string value) { m_CardName = std::move(value); }
    const std::string& CardDesc() const { return m_CardDesc; }
    void SetCardDesc(std::string value) { m_CardDesc = std::move(value); }
    Sprite* CardIcon() const { return m_CardIcon; }
    void SetCardIcon(Sprite* value) { m_CardIcon = value; }
    std::vector<KM_SO_CardEffect*>& CardEffects() { return m_CardEffects; }
    const std::vector<KM_SO_CardEffect*>& CardEffects() const { return m_CardEffects; }
    void SetCardEffects(std::vector<KM_SO_CardEffect*> value) { m_CardEffects = std::move(value); }
    KM_SO_DiscardBehavior* DiscardBehavior() const { return m_DiscardBehavior; }
    void SetDiscardBehavior(KM_SO_DiscardBehavior* value) { m_DiscardBehavior = value; }
    KM_SO_InHandBehavior* InHandBehavior() const { return m_InHandBehavior; }
    void SetInHandBehavior(KM_SO_InHandBehavior* value) { m_InHandBehavior = value; }
    KM_SO_PerkData* PerkData() const { return m_PerkData; }
    void SetPerkData(KM_SO_PerkData* value) { m_PerkData = value; }
    int ShopCost() const { return m_ShopCost; }
    void SetShopCost(int value) { m_ShopCost = value; }
    bool AppearInShop() const { return m_AppearInShop; }
    void SetAppearInShop(bool value) { m_AppearInShop = value; }
    PoolTypes PoolType() const { return m_PoolType; }
    void SetPoolType(PoolTypes value) { m_PoolType = value; }
    CardOwnership Card_Ownership() const { return m_CardOwnership; }
    void SetCard_Ownership(CardOwnership value) { m_CardOwnership = value; }
    const std::string& OwnerCommanderID() const { return ownerCommanderID; }
    void SetOwnerCommanderID(std::string value) { ownerCommanderID = std::move(value); }
    const std::string& CardIconSpriteImageID() const { return cardIconSpriteImageID; }
    void SetCardIconSpriteImageID(std::string value) { cardIconSpriteImageID = std::move(value); }
    std::vector<std::string>& CardUpgradeChoiceDataIDList() { return m_CardUpgradeChoiceDataIDList; }
    const std::vector<std::string>& CardUpgradeChoiceDataIDList() const { return m_CardUpgradeChoiceDataIDList; }
    void SetCardUpgradeChoiceDataIDList(std::vector<std::string> value) {
        m_CardUpgradeChoiceDataIDList = std::move(value);
    }

    KM_TextContentIdentifier cardNameTextContent_Mod;
    KM_TextContentIdentifier cardDescTextContent_Mod;
    bool isMod = false;  ///< Comes from a content module, which then supplies its texts, icon and evolutions.

protected:
    virtual CardList UpgradeChoices() const = 0;
    std::string ModName(const std::string& languageCode) const;
    std::string ModDesc() const;

private:
    int m_CardTier = 0;   ///< Rarity, from 1.
    int m_CardLevel = 0;  ///< 1 for a base card, more for an evolved one.
    int m_UsageCost = 0;
    std::string m_CardID;
    std::string m_CardName;
    std::string m_CardDesc;
    Sprite* m_CardIcon = nullptr;
    std::vector<KM_SO_CardEffect*> m_CardEffects;
    KM_SO_DiscardBehavior* m_DiscardBehavior = nullptr;
    KM_SO_InHandBehavior* m_InHandBehavior = nullptr;
    KM_SO_PerkData* m_PerkData = nullptr;
    int m_ShopCost = 0;
    bool m_AppearInShop = false;
    PoolTypes m_PoolType = PoolTypes::BASE;
    CardOwnership m_CardOwnership = CardOwnership::UNIVERSAL;
    std::string ownerCommanderID;
    std::string cardIconSpriteImageID;
    std::vector<std::string> m_CardUpgradeChoiceDataIDList;
};
