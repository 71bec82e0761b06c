#pragma once

#include <string>

class Fields;
class KM_SO_UnitArchetype;

/// When a card or relic was gained, and the id that tells it from its twins within the run.
struct KM_InventoryMiscData {
    int sortOrder = 0;
    std::string uniqueID;

    void Describe(Fields& fields);
    bool operator==(const KM_InventoryMiscData&) const = default;
};

/// One card of the run's deck, or one of its relics.
struct KM_DeckCardSaveData {
    /// Empty for a relic.
    std::string m_CardID;
    int cardEXP = 0;
    KM_InventoryMiscData inventoryMiscData;
    /// Kept when the card is upgraded or replaced.
    int m_RandomSeed = 0;

    void Describe(Fields& fields);
    void AssignMiscData(int sortOrder, std::string uniqueID) { inventoryMiscData = {sortOrder, std::move(uniqueID)}; }

protected:
    KM_DeckCardSaveData() = default;
    KM_DeckCardSaveData(std::string cardID, int randomSeed) : m_CardID(std::move(cardID)), m_RandomSeed(randomSeed) {}
};

struct KM_SquadSaveData : KM_DeckCardSaveData {
    KM_SO_UnitArchetype* m_SquadArchetype = nullptr;

    KM_SquadSaveData() = default;
    KM_SquadSaveData(std::string cardID, KM_SO_UnitArchetype* archetype, int randomSeed)
        : KM_DeckCardSaveData(std::move(cardID), randomSeed), m_SquadArchetype(archetype) {}
    void Describe(Fields& fields);
};

struct KM_SpellSaveData : KM_DeckCardSaveData {
    KM_SpellSaveData() = default;
    KM_SpellSaveData(std::string cardID, int randomSeed) : KM_DeckCardSaveData(std::move(cardID), randomSeed) {}
};

struct KM_UtilitySaveData : KM_DeckCardSaveData {
    KM_UtilitySaveData() = default;
    KM_UtilitySaveData(std::string cardID, int randomSeed) : KM_DeckCardSaveData(std::move(cardID), randomSeed) {}
};

struct KM_RelicSaveData : KM_DeckCardSaveData {
    std::string m_RelicID;

    KM_RelicSaveData() = default;
    explicit KM_RelicSaveData(std::string relicID) : m_RelicID(std::move(relicID)) {}
    void Describe(Fields& fields);
};
