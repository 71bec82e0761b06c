/*
 * Holds the data of a card and the operations on it: copying it to another card, renaming its
 * upgrade choices, running its effects and filtering card lists. Describe ties the fields to their
 * names in the stored data. The texts of a mod card are looked up through the localizer by key and
 * language when asked for, not kept here as finished strings.
 */
#include "cards/data/card_data.h"

#include "cards/data/lists.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/play/cards_manager.h"
#include "cards/play/discard_behavior.h"
#include "core/shell/localizer.h"
#include "engine/render/sprite.h"

namespace {

// An empty language code means the language now in use.
std::string ModText(const KM_TextContentIdentifier& text, const std::string& languageCode) {
    return KM_Localizer::GetTextContentFromPoolAllByLanguage(
        text.m_TranslationKey, KM_TextContentIdentifier::MOD,
        languageCode.empty() ? KM_Localizer::CurrentLanguage().LangCode() : languageCode);
}

}  // namespace

void KM_SO_CardData::Describe(Fields& fields) {
    fields("m_CardTier", m_CardTier)("m_CardLevel", m_CardLevel)("m_UsageCost", m_UsageCost);
    fields("m_CardID", m_CardID)("m_CardName", m_CardName)("m_CardDesc", m_CardDesc)("m_CardIcon", m_CardIcon);
    fields("m_CardEffects", m_CardEffects)("m_DiscardBehavior", m_DiscardBehavior);
    fields("m_InHandBehavior", m_InHandBehavior)("m_PerkData", m_PerkData);
    fields("m_ShopCost", m_ShopCost)("m_AppearInShop", m_AppearInShop)("m_PoolType", m_PoolType);
    fields("m_CardOwnership", m_CardOwnership)("ownerCommanderID", ownerCommanderID);
    fields("cardNameTextContent_Mod", cardNameTextContent_Mod)("cardDescTextContent_Mod", cardDescTextContent_Mod);
    fields("isMod", isMod)("cardIconSpriteImageID", cardIconSpriteImageID);
    fields("m_CardUpgradeChoiceDataIDList", m_CardUpgradeChoiceDataIDList);
}

// Copies what the card does and costs, but not what identifies it: the target keeps its own ID,
// name, description, icon, ownership, mod texts and upgrade choices. A new field that affects play
// must be added here as well as in Describe, or copies will lack it.
void KM_SO_CardData::CopyCardData(const KM_SO_CardData& source) {
    isMod = source.isMod;
    cardIconSpriteImageID = source.cardIconSpriteImageID;
    m_CardTier = source.m_CardTier;
    m_PoolType = source.m_PoolType;
    m_CardLevel = source.m_CardLevel;
    m_UsageCost = source.m_UsageCost;
    m_CardEffects = source.m_CardEffects;
    m_DiscardBehavior = source.m_DiscardBehavior;
    m_InHandBehavior = source.m_InHandBehavior;
    m_PerkData = source.m_PerkData;
    m_ShopCost = source.m_ShopCost;
    m_AppearInShop = source.m_AppearInShop;
    ownerCommanderID = source.ownerCommanderID;
}

// An empty new ID removes the choice; otherwise every match is replaced in its place and the order
// stays. In a list of A, B, A, changing A to C gives C, B, C, and changing A to an empty ID leaves
// B.
void KM_SO_CardData::ChangeCardEvolutionID(const std::string& oldCardID, const std::string& newCardID) {
    const std::string oldID = oldCardID;  // The argument may be an entry of the list.
    if (newCardID.empty()) {
        std::erase(m_CardUpgradeChoiceDataIDList, oldID);
    } else {
        std::ranges::replace(m_CardUpgradeChoiceDataIDList, oldID, newCardID);
    }
}

// Effects run strictly in list order, each one finished before the next starts, so a later effect
// sees the results of the earlier ones.
Routine KM_SO_CardData::ActivateCardEffects(Ref<KM_CardsManager> cardsManager) {
    for (KM_SO_CardEffect* effect : m_CardEffects) {
        co_await cardsManager->StartRoutine(effect->DoActivate());
    }
}

// The list must hold no null entries, as each card is read directly.
CardList KM_SO_CardData::GetCardsByLevel(const CardList& cards, int level) {
    return CardLists::Where(cards, [level](const KM_SO_CardData* card) { return card->CardLevel() == level; });
}

// ALL returns the list unchanged, null entries included, while a given type drops them.
CardList KM_SO_CardData::GetCardsByType(const CardList& cards, KM_CardType cardType) {
    if (cardType == KM_CardType::ALL) {
        return cards;
    }
    return CardLists::Where(cards,
                            [cardType](const KM_SO_CardData* card) { return card && card->CardType() == cardType; });
}

std::string KM_SO_CardData::ModName(const std::string& languageCode) const {
    return ModText(cardNameTextContent_Mod, languageCode);
}

// Unlike ModName, this offers no choice of language and uses the current one.
std::string KM_SO_CardData::ModDesc() const {
    return ModText(cardDescTextContent_Mod, "");
}
