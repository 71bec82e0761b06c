/*
 * Adds and removes the cards and relics of a run, swaps cards for others and answers questions
 * about what is owned. Adding and swapping both build a fresh record and pass it through
 * AssignMiscDataToSaveData, which draws its id from one counter shared by the four lists. Lookups
 * and swaps take the first match, while discards take the last. The pointers that lookups return
 * lead into the lists themselves, so adding or discarding a card can leave them dangling.
 */
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "core/framework/extension_methods.h"
#include "core/save/game_data.h"

namespace {

// A member of the base record, so the same projection serves squads, spells and utility cards.
// Relics are listed by m_RelicID instead.
constexpr auto CardIdOf = &KM_DeckCardSaveData::m_CardID;
const std::string& UniqueIdOf(const KM_DeckCardSaveData& record) {
    return record.inventoryMiscData.uniqueID;
}

KM_SquadSaveData RecordOf(const KM_SO_SquadData* card, int seed) {
    return {card->CardID(), card->Archetype(), seed};
}
KM_SpellSaveData RecordOf(const KM_SO_SpellData* card, int seed) {
    return {card->CardID(), seed};
}
KM_UtilitySaveData RecordOf(const KM_SO_UtilityCardData* card, int seed) {
    return {card->CardID(), seed};
}

// Gives null when nothing matches. Records is deduced with its constness, so const methods get a
// pointer to const from the same template.
template <class Records, class Key, class Projection>
auto* FindFirst(Records& records, const Key& key, Projection keyOf) {
    const auto found = std::ranges::find(records, key, keyOf);
    return found == records.end() ? nullptr : &*found;
}

template <class Record, class Projection>
void RemoveLast(std::vector<Record>& records, const std::string& key, Projection keyOf) {
    const auto found = std::ranges::find(records.rbegin(), records.rend(), key, keyOf);
    // The base of a reverse iterator lies one past its element: for a match at index 1 it points
    // to index 2, and stepping back gives the record to erase.
    if (found != records.rend()) records.erase(std::prev(found.base()));
}

template <class Record, class Projection>
std::vector<std::string> IdsOf(const std::vector<Record>& records, Projection idOf) {
    const auto ids = records | std::views::transform(idOf);
    return {ids.begin(), ids.end()};
}

// Overwrites the record in place, so the card keeps its position and its random seed but loses its
// old unique id. A null record means no match and uses up no number. The new card must not be null
// when there is a match.
template <class Record, class Card>
void Replace(KM_GameData& run, Record* record, const Card* newCard) {
    if (!record) return;
    *record = RecordOf(newCard, record->m_RandomSeed);
    run.AssignMiscDataToSaveData(*record);
}

}  // namespace

// The counter holds the next free number: at 7, the record gets number 7 and id "7", and the
// counter moves to 8. It is saved with the run and discards do not lower it, so ids are not handed
// out again after loading.
void KM_GameData::AssignMiscDataToSaveData(KM_DeckCardSaveData& record) {
    record.AssignMiscData(lastDeckCardAcquiredOrderNumber, std::to_string(lastDeckCardAcquiredOrderNumber));
    ++lastDeckCardAcquiredOrderNumber;
}

void KM_GameData::AddSquad(const KM_SO_SquadData* squadData, int seed) {
    // The record is numbered through the reference that emplace_back returns, so it is already in
    // its list when it gets its id.
    AssignMiscDataToSaveData(m_SquadSaveData.emplace_back(RecordOf(squadData, seed)));
}

void KM_GameData::AddSpell(const KM_SO_SpellData* spellData, int seed) {
    AssignMiscDataToSaveData(m_SpellSaveData.emplace_back(RecordOf(spellData, seed)));
}

void KM_GameData::AddUtility(const KM_SO_UtilityCardData* utilityCardData, int seed) {
    AssignMiscDataToSaveData(m_UtilitySaveData.emplace_back(RecordOf(utilityCardData, seed)));
}

void KM_GameData::AddRelic(const KM_SO_RelicData* relicData) {
    AssignMiscDataToSaveData(m_RelicSaveData.emplace_back(relicData->RelicID()));
}

// The caller's id finds nothing once this has run, because the upgraded card carries a new one.
// The argument may belong to the replaced record, as it is not read after the search.
void KM_GameData::UpgradeSquad(const std::string& uniqueID, const KM_SO_SquadData* newSquadData) {
    Replace(*this, FindFirst(m_SquadSaveData, uniqueID, UniqueIdOf), newSquadData);
}

void KM_GameData::UpgradeSpell(const std::string& uniqueID, const KM_SO_SpellData* newSpellData) {
    Replace(*this, FindFirst(m_SpellSaveData, uniqueID, UniqueIdOf), newSpellData);
}

void KM_GameData::UpgradeUtility(const std::string& uniqueID, const KM_SO_UtilityCardData* newUtilityCardData) {
    Replace(*this, FindFirst(m_UtilitySaveData, uniqueID, UniqueIdOf), newUtilityCardData);
}

// Goes by card id, which copies of a card share, so with several copies the first one changes.
void KM_GameData::ReplaceSquadByID(const std::string& oldSquadID, const KM_SO_SquadData* newSquadData) {
    Replace(*this, FindFirst(m_SquadSaveData, oldSquadID, CardIdOf), newSquadData);
}

void KM_GameData::DowngradeSquad(const KM_SO_UnitArchetype* archetype, const KM_SO_SquadData* newSquadData) {
    Replace(*this, GetSaveDataWithSameArchetype(archetype), newSquadData);
}

void KM_GameData::ReplaceSquadByIndex(int squadIndex, const KM_SO_SquadData* squadData, int seed) {
    // Takes the caller's seed instead of keeping the old one. A bad index, negative ones included,
    // makes at throw before a number is used up.
    AssignMiscDataToSaveData(m_SquadSaveData.at(squadIndex) = RecordOf(squadData, seed));
}

void KM_GameData::DiscardSquadByUniqueId(std::string uniqueID) {
    RemoveLast(m_SquadSaveData, uniqueID, UniqueIdOf);
}

void KM_GameData::DiscardSpellByUniqueId(std::string uniqueID) {
    RemoveLast(m_SpellSaveData, uniqueID, UniqueIdOf);
}

void KM_GameData::DiscardUtilityByUniqueId(std::string uniqueID) {
    RemoveLast(m_UtilitySaveData, uniqueID, UniqueIdOf);
}

// Expects the unique id given on acquisition, not the relic id that CheckIfOwnRelic compares.
void KM_GameData::DiscardRelicById(std::string uniqueID) {
    RemoveLast(m_RelicSaveData, uniqueID, UniqueIdOf);
}

void KM_GameData::DiscardSquadByCardId(std::string cardID) {
    RemoveLast(m_SquadSaveData, cardID, CardIdOf);
}

void KM_GameData::DiscardSpellByCardId(std::string cardID) {
    RemoveLast(m_SpellSaveData, cardID, CardIdOf);
}

void KM_GameData::DiscardUtilityByCardId(std::string cardID) {
    RemoveLast(m_UtilitySaveData, cardID, CardIdOf);
}

// Needs its own copy of the id: if it belonged to the discarded squad, the two later searches
// would read a destroyed string.
void KM_GameData::DiscardCardByID(std::string cardID) {
    DiscardSquadByCardId(cardID);
    DiscardSpellByCardId(cardID);
    DiscardUtilityByCardId(cardID);
}

KM_DeckCardSaveData* KM_GameData::GetSaveDataByUniqueID(const std::string& uniqueID) {
    // The order of the three searches does not affect ids drawn from the shared counter, since no
    // two kinds get the same one.
    if (auto* squad = FindFirst(m_SquadSaveData, uniqueID, UniqueIdOf)) return squad;
    if (auto* spell = FindFirst(m_SpellSaveData, uniqueID, UniqueIdOf)) return spell;
    return FindFirst(m_UtilitySaveData, uniqueID, UniqueIdOf);
}

// Compares the archetype by pointer, so two archetypes with equal contents do not match.
KM_SquadSaveData* KM_GameData::GetSaveDataWithSameArchetype(const KM_SO_UnitArchetype* archetype) {
    return FindFirst(m_SquadSaveData, archetype, &KM_SquadSaveData::m_SquadArchetype);
}

bool KM_GameData::CheckIfPlayerHaveSquadWithSameArchetype(const KM_SO_UnitArchetype* archetype) const {
    // Searches again because the lookup above is not const and cannot be called from here.
    return FindFirst(m_SquadSaveData, archetype, &KM_SquadSaveData::m_SquadArchetype) != nullptr;
}

bool KM_GameData::CheckIfOwnRelic(const std::string& relicID) const {
    return FindFirst(m_RelicSaveData, relicID, &KM_RelicSaveData::m_RelicID) != nullptr;
}

// In deck order and with repeats: two copies of a card give its id twice.
std::vector<std::string> KM_GameData::GetAllOwnedSquadId() const {
    return IdsOf(m_SquadSaveData, CardIdOf);
}

std::vector<std::string> KM_GameData::GetAllOwnedSpellId() const {
    return IdsOf(m_SpellSaveData, CardIdOf);
}

std::vector<std::string> KM_GameData::GetAllOwnedUtilityId() const {
    return IdsOf(m_UtilitySaveData, CardIdOf);
}

std::vector<std::string> KM_GameData::GetAllOwnedRelicId() const {
    return IdsOf(m_RelicSaveData, &KM_RelicSaveData::m_RelicID);
}

std::string KM_GameData::GetRandomOwnedSquadId() const {
    // The test keeps Random from being asked to pick from an empty list.
    return m_SquadSaveData.empty() ? "" : ExtentionMethods::Random(m_SquadSaveData).m_CardID;
}

// Relics are not counted: 3 squads, 2 spells, 1 utility card and 4 relics give 6.
int KM_GameData::GetDeckCardAmount() const {
    return static_cast<int>(m_SquadSaveData.size() + m_SpellSaveData.size() + m_UtilitySaveData.size());
}

// Drafted ids form a log of their own: a card drafted twice is listed twice, and discarding it
// leaves the entries in place.
void KM_GameData::AddSquadToDrafted(const KM_SO_SquadData* squadData) {
    m_DraftedSquadCardId.push_back(squadData->CardID());
}

void KM_GameData::AddSpellToDrafted(const KM_SO_SpellData* spellData) {
    m_DraftedSpellCardId.push_back(spellData->CardID());
}

void KM_GameData::AddUtilityToDrafted(const KM_SO_UtilityCardData* utilityCardData) {
    m_DraftedUtilityCardId.push_back(utilityCardData->CardID());
}
