/*
 * Rolls the stock of a shop node and stores it as ids in the node's shop record.
 * GenerateShopInventory draws cards from three databases into one list and relics from a fourth,
 * then hands them to the two Assign methods, which split the cards by kind and keep ids instead of
 * pointers.
 */
#include "campaign/nodes/node_data.h"

#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"

namespace {

constexpr int kAnyTier = 0;

int DrawAmount(const KM_MinMax& range) {
    return RoundToInt(range.GetRandomValue());
}

}  // namespace

void KM_NodeData::GenerateShopInventory(int upgradedChance, bool isRewardVideo) {
    // Declared at function scope so that the seed stays in force down to the relic draw. Under a
    // seed the order of the draws matters: swapping two of them can change the stock. A reward
    // video sets no seed here.
    std::optional<ScopedSeed> seed;
    if (!isRewardVideo) seed.emplace(ReturnRandomSeed());

    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    const KM_SO_GameParameters& parameters = *data.gameParameters;
    CardList cards;
    const auto stock = [&](const KM_SO_CardDatabase& database, const KM_MinMax& amount) {
        const CardList drawn = database.GetRandomCardDataListFromShopPool(kAnyTier, DrawAmount(amount), upgradedChance);
        cards.insert(cards.end(), drawn.begin(), drawn.end());
    };
    stock(*data.squadDatabase, parameters.SHOP_SQUAD_INVENTORY_AMOUNT);
    stock(*data.spellDatabase, parameters.SHOP_SPELL_INVENTORY_AMOUNT);
    stock(*data.utilityDatabase, parameters.SHOP_UTILITY_INVENTORY_AMOUNT);

    // Resets the whole record, not just the lists that are refilled below.
    m_NodeShopData = {};
    m_NodeShopData.AssignDeckInventory(cards);
    m_NodeShopData.AssignRelicInventory(data.relicDatabase->GetRandomRelicDataListFromShopPool(
        kAnyTier, DrawAmount(parameters.SHOP_RELIC_INVENTORY_AMOUNT)));
}

void KM_NodeShopData::AssignDeckInventory(const std::vector<KM_SO_CardData*>& cards) {
    // A card of a kind other than these three would be dropped without notice.
    const auto idsOf = [&](KM_CardType kind) {
        std::vector<std::string> ids;
        for (const KM_SO_CardData* card : KM_SO_CardData::GetCardsByType(cards, kind)) ids.push_back(card->CardID());
        return ids;
    };
    shopSquadInventoryId = idsOf(KM_CardType::SQUAD);
    shopSpellInventoryId = idsOf(KM_CardType::SPELL);
    shopUtilityInventoryId = idsOf(KM_CardType::UTILITY);
}

void KM_NodeShopData::AssignRelicInventory(const std::vector<KM_SO_RelicData*>& relics) {
    // Duplicates stay: relics A, A, B give three ids.
    shopRelicInventoryId.clear();
    for (const KM_SO_RelicData* relic : relics) shopRelicInventoryId.push_back(relic->RelicID());
}
