/*
 * Fills a new run record with its commander's health and souls, its first cards and relics, and
 * its opening event passage. `Init` draws card seeds from the record's own seed and picks the
 * passage by its tutorial flag, so both must be set beforehand. A given deck or relic list
 * replaces the default, and only a given one is noted in the record as chosen.
 */
#include "core/save/initiate_game_data_manager.h"

#include "cards/data/deck_data.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "core/save/game_data.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

namespace {

constexpr int CARD_SEED_COUNT = 1000;

// The generator starts from the run's seed, so the same seed and deck give the same card seeds.
void AddDeck(KM_GameData& run, const KM_SO_DeckData& deck) {
    RandomGenerator seeds(run.randomSeed);
    for (const KM_SO_CardData* card : deck.cardDataList) {
        // Drawn before the null check: an empty slot still uses up a draw, and the cards after it
        // keep their seeds.
        const int seed = seeds.Range(0, CARD_SEED_COUNT);
        if (!card) continue;
        // `typeid` matches the exact class, so a card of a derived class would be added by none of
        // the three tests.
        if (typeid(*card) == typeid(KM_SO_SquadData)) run.AddSquad(static_cast<const KM_SO_SquadData*>(card), seed);
        if (typeid(*card) == typeid(KM_SO_SpellData)) run.AddSpell(static_cast<const KM_SO_SpellData*>(card), seed);
        if (typeid(*card) == typeid(KM_SO_UtilityCardData))
            run.AddUtility(static_cast<const KM_SO_UtilityCardData*>(card), seed);
    }
}

}  // namespace

REGISTER_TYPE(KM_SO_InitiateGameDataManager);

void KM_SO_InitiateGameDataManager::Describe(Fields& fields) {
    fields.Required("m_CommanderDatabase", m_CommanderDatabase);
    fields("startingEventPassage_Tutorial", startingEventPassage_Tutorial);
    fields("startingEventPassage_NoTutorial", startingEventPassage_NoTutorial);
    fields.Required("starterDeckSODefault", starterDeckSODefault);
    fields("starterRelicDefault", starterRelicDefault);
}

void KM_SO_InitiateGameDataManager::Init(KM_GameData& newGameData, const std::string& commanderID,
                                         const KM_SO_DeckData* starterDeck,
                                         const std::optional<std::vector<KM_SO_RelicData*>>& starterRelicList) const {
    const KM_SO_CommanderData* commander = m_CommanderDatabase->GetCommanderByID(commanderID);
    if (!commander) throw std::invalid_argument("Unknown commander " + commanderID);
    newGameData.commanderID = commanderID;
    newGameData.SetMaxHealth(commander->m_StartingHealth);
    newGameData.SetHealth(commander->m_StartingHealth);
    newGameData.souls = commander->m_StartingSouls;

    AddDeck(newGameData, starterDeck ? *starterDeck : *starterDeckSODefault);
    if (starterDeck) newGameData.m_ChosenStartingDeckName = starterDeck->deckName;

    // A list that is present but empty gives no relics at all; only an absent one falls back to
    // the default.
    for (const KM_SO_RelicData* relic : starterRelicList.value_or(starterRelicDefault)) newGameData.AddRelic(relic);
    if (starterRelicList && !starterRelicList->empty())
        newGameData.m_ChosenStartingRelicID = starterRelicList->front()->RelicID();

    newGameData.startingEventPassage =
        newGameData.showTutorial ? startingEventPassage_Tutorial : startingEventPassage_NoTutorial;
}
