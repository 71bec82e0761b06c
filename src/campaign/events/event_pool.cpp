/*
 * Keeps the passages and files the ids of those that can open a map node into lists by kind, and
 * by biome or campfire kind where the kind has groups. ClearDatabase, InitBiomes and
 * InitCampfireEvents come first, since filing looks for existing groups and drops an id that finds
 * none. Filing goes through a Tally beside each list, which spares a search for duplicates;
 * removal edits the list alone and the tally catches up later. Passages are found through an index
 * of places that must be forgotten when places or ids change.
 */
#include "campaign/events/event_pool.h"

#include <algorithm>

#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_database.h"

namespace {

using Biome = KM_Biome::Biome;
using Campfire = EventPool::CampfireEventType;
using Groups = std::vector<EventPool::EventStarterPassagesGroup>;
using Ids = std::vector<std::string>;

// The campfire kinds stand in the same order in both enumerations.
std::optional<Campfire> CampfireKindOf(KM_EventType type) {
    // The distance from CAMPFIRE_REST is the kind: two steps past it gives 2, which is STUDY.
    // Types outside the range have no campfire kind. A new kind must take the same place in both
    // enumerations and lie within these bounds.
    if (type < KM_EventType::CAMPFIRE_REST || type > KM_EventType::CAMPFIRE_SCAVENGE) return std::nullopt;
    return static_cast<Campfire>(static_cast<int>(type) - static_cast<int>(KM_EventType::CAMPFIRE_REST));
}

KM_EventType EventTypeOf(Campfire kind) {
    return static_cast<KM_EventType>(static_cast<int>(KM_EventType::CAMPFIRE_REST) + static_cast<int>(kind));
}

bool Holds(const Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool Holds(const Groups& groups, const std::string& id) {
    return std::ranges::any_of(groups, [&](const auto& group) { return Holds(group._passagesIDList, id); });
}

// Takes out the first copy only, so an id filed twice stays once. An id that is not there changes
// nothing.
void Unfile(Ids& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end()) ids.erase(found);
}

void Unfile(Groups& groups, const std::string& id) {
    for (auto& group : groups) Unfile(group._passagesIDList, id);
}

// Story and boss starters go this way: a second filing is logged and refused, so each id filed
// here keeps a single entry.
void FileOnce(Ids& ids, EventPool::Tally& filed, const std::string& id) {
    if (filed.CountOf(ids, id) > 0) {
        Log::Info("Conflicting ID in battle events!");
    } else {
        filed.File(ids, id);
    }
}

void File(Ids& ids, EventPool::Tally& filed, const std::string& id, const std::string& groupName,
          std::string_view kind) {
    // Logs one line for each copy already filed, then files the id all the same, because repeats
    // raise its share of the draw. An id present twice gives two lines and becomes a third entry.
    for (int n = filed.CountOf(ids, id); n > 0; --n) Log::Info("Conflicting ID in {} {} events!", groupName, kind);
    filed.File(ids, id);
}

void File(Groups& groups, const std::string& id, const std::vector<Biome>& biomes, std::string_view kind) {
    // An empty biome list matches each group. A biome named twice in the list still files the id
    // once in its group, since only a count above zero matters.
    for (auto& group : groups) {
        if (biomes.empty() || std::ranges::count(biomes, group._biome) > 0)
            File(group._passagesIDList, group._filed, id, EnumName(group._biome), kind);
    }
}

Ids StartersOf(const Groups& groups, Biome biome) {
    // The result is a copy, so callers may change it without touching the pool.
    const auto group = std::ranges::find(groups, biome, &EventPool::EventStarterPassagesGroup::_biome);
    return group == groups.end() ? Ids() : group->_passagesIDList;
}

Ids DistinctStarters(const Groups& groups) {
    Ids ids;
    for (const auto& group : groups) {
        for (const std::string& id : group._passagesIDList) {
            // Keeps the order of first appearance: an id filed under three biomes, or twice under
            // one, comes out once.
            if (!Holds(ids, id)) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

// Brings the counts in line with the list before they are used. Length is the only sign of change
// looked at: after Unfile has shortened a list from 5 to 4 entries, the stored total of 5 no
// longer fits and the counts are rebuilt.
void EventPool::Tally::Follow(const Ids& ids) {
    // The list changed behind the tally's back: counted afresh.
    if (m_Total == ids.size()) return;
    m_Counts.clear();
    for (const std::string& filed : ids) ++m_Counts[filed];
    m_Total = ids.size();
}

int EventPool::Tally::CountOf(const Ids& ids, const std::string& id) {
    Follow(ids);
    const auto found = m_Counts.find(id);
    return found == m_Counts.end() ? 0 : found->second;
}

// Following first matters: the push changes the length, and an earlier change would otherwise be
// hidden by the new total. List, count and total then move together, so the next call needs no
// recount.
void EventPool::Tally::File(Ids& ids, const std::string& id) {
    Follow(ids);
    ids.push_back(id);
    ++m_Counts[id];
    m_Total = ids.size();
}

// Drops the groups along with their ids, so both Init methods must run again before starters are
// filed.
void EventPool::ClearDatabase() {
    *this = {};
}

// Appends without looking for groups already there. Run it once after clearing; a second run would
// give each biome a second group, and filing would then reach both.
void EventPool::InitBiomes() {
    for (Biome biome : EnumValues<Biome>()) {
        battleEventStarterPassagesGroupList.push_back({biome, {}});
        randomEventStarterPassagesGroupList.push_back({biome, {}});
        shopEventStarterPassagesGroupList.push_back({biome, {}});
    }
}

void EventPool::InitCampfireEvents() {
    for (Campfire kind : EnumValues<Campfire>()) campfireEventStarterPassagesGroupList.push_back({kind, {}});
}

void EventPool::AddEventPassage(std::shared_ptr<KM_Event> newEventPassage) {
    // The passage must not be null, as its id is read here before the pointer is moved. Replacing
    // in place or appending leaves the places of the other passages as they were, so nothing is
    // forgotten.
    const size_t same = m_PassagePlaces.Find(allEventPassages, newEventPassage->event_id);
    if (same == m_PassagePlaces.kNone) {
        allEventPassages.push_back(std::move(newEventPassage));
    } else {
        allEventPassages[same] = std::move(newEventPassage);
    }
}

void EventPool::DeleteEventPassageByEventID(const std::string& eventId) {
    // The lambda holds its own copy of the id, because the caller's reference may point into a
    // passage that this very erasure destroys.
    std::erase_if(allEventPassages, [eventId](const auto& passage) { return passage->event_id == eventId; });
    // Passages behind the erased one have moved up, so remembered places no longer fit.
    m_PassagePlaces.Forget();
}

std::shared_ptr<KM_Event> EventPool::GetEventWithIDFromPool_All(const std::string& id) const {
    const size_t found = m_PassagePlaces.Find(allEventPassages, id);
    return found == m_PassagePlaces.kNone ? nullptr : allEventPassages[found];
}

bool EventPool::CheckIfEventWithSameIDExist(const std::string& id) const {
    return GetEventWithIDFromPool_All(id) != nullptr;
}

Ids EventPool::GetAllEventPassagesID() const {
    Ids ids;
    for (const auto& passage : allEventPassages) ids.push_back(passage->event_id);
    return ids;
}

void EventPool::AddRandomEventStarterID(const std::string& eventID, const std::vector<Biome>& biomes) {
    File(randomEventStarterPassagesGroupList, eventID, biomes, "random");
}

void EventPool::AddBattleEventStarterID(const std::string& eventID, const std::vector<Biome>& biomes) {
    File(battleEventStarterPassagesGroupList, eventID, biomes, "battle");
}

void EventPool::AddShopEventStarterID(const std::string& eventID, const std::vector<Biome>& biomes) {
    File(shopEventStarterPassagesGroupList, eventID, biomes, "battle");
}

void EventPool::AddStoryEventStarterID(const std::string& eventID) {
    FileOnce(storyEventStarterPassagesID, m_StoryFiled, eventID);
}

void EventPool::AddBossEventStarterID(const std::string& eventID) {
    FileOnce(bossEventStarterPassagesID, m_BossFiled, eventID);
}

void EventPool::AddCampfirePassage(const std::string& eventID, Campfire campfireEventType) {
    auto& groups = campfireEventStarterPassagesGroupList;
    // Without a group for the kind, as before InitCampfireEvents, the id is not filed and nothing
    // is logged.
    const auto group =
        std::ranges::find(groups, campfireEventType, &CampfireEventStarterPassagesGroup::_campfireEventType);
    if (group != groups.end())
        File(group->_passagesIDList, group->_filed, eventID, EnumName(campfireEventType), "campfire");
}

void EventPool::AddEventIDToEventType(const std::string& eventId, KM_EventType eventType,
                                      const std::vector<Biome>& biomes) {
    switch (eventType) {
        case KM_EventType::STORY: return AddStoryEventStarterID(eventId);
        case KM_EventType::BOSS: return AddBossEventStarterID(eventId);
        case KM_EventType::BATTLE: return AddBattleEventStarterID(eventId, biomes);
        case KM_EventType::SHOP: return AddShopEventStarterID(eventId, biomes);
        case KM_EventType::RANDOM: return AddRandomEventStarterID(eventId, biomes);
        // Biomes play no part for campfires, nor for story and boss starters. A type with no
        // starter list is ignored.
        default:
            if (const auto kind = CampfireKindOf(eventType)) AddCampfirePassage(eventId, *kind);
    }
}

void EventPool::RemoveEventIDFromEventTypeList(const std::string& eventId, KM_EventType eventType) {
    switch (eventType) {
        case KM_EventType::STORY: return Unfile(storyEventStarterPassagesID, eventId);
        case KM_EventType::BOSS: return Unfile(bossEventStarterPassagesID, eventId);
        case KM_EventType::BATTLE: return Unfile(battleEventStarterPassagesGroupList, eventId);
        case KM_EventType::SHOP: return Unfile(shopEventStarterPassagesGroupList, eventId);
        case KM_EventType::RANDOM: return Unfile(randomEventStarterPassagesGroupList, eventId);
        // A type that is not a campfire kind equals none of the converted group kinds, so nothing
        // is removed for it.
        default:
            for (auto& group : campfireEventStarterPassagesGroupList) {
                if (EventTypeOf(group._campfireEventType) == eventType) Unfile(group._passagesIDList, eventId);
            }
    }
}

Ids EventPool::GetBattleEventPassagesIDForBiome(Biome biome) const {
    return StartersOf(battleEventStarterPassagesGroupList, biome);
}

Ids EventPool::GetRandomEventPassagesIDForBiome(Biome biome) const {
    return StartersOf(randomEventStarterPassagesGroupList, biome);
}

Ids EventPool::GetShopEventPassagesIDForBiome(Biome biome) const {
    return StartersOf(shopEventStarterPassagesGroupList, biome);
}

Ids EventPool::GetCampfireEventPassagesIDForCampEventType(Campfire campfireEventType) const {
    for (const auto& group : campfireEventStarterPassagesGroupList) {
        if (group._campfireEventType == campfireEventType) return group._passagesIDList;
    }
    return {};
}

Ids EventPool::GetAllBattleEventPassagesID() const {
    return DistinctStarters(battleEventStarterPassagesGroupList);
}

Ids EventPool::GetAllRandomEventPassagesID() const {
    return DistinctStarters(randomEventStarterPassagesGroupList);
}

Ids EventPool::GetAllShopEventPassagesID() const {
    return DistinctStarters(shopEventStarterPassagesGroupList);
}

Ids EventPool::GetAllBossEventPassagesID() const {
    return bossEventStarterPassagesID;
}

// The argument is compared with starter ids. The result follows the order of the checks, not the
// order of filing, and is empty for a passage that opens no node.
std::vector<KM_EventType> EventPool::GetEventTypesFromEventTitle(const std::string& eventTitle) const {
    std::vector<KM_EventType> types;
    if (Holds(storyEventStarterPassagesID, eventTitle)) types.push_back(KM_EventType::STORY);
    if (Holds(bossEventStarterPassagesID, eventTitle)) types.push_back(KM_EventType::BOSS);
    if (Holds(randomEventStarterPassagesGroupList, eventTitle)) types.push_back(KM_EventType::RANDOM);
    if (Holds(shopEventStarterPassagesGroupList, eventTitle)) types.push_back(KM_EventType::SHOP);
    if (Holds(battleEventStarterPassagesGroupList, eventTitle)) types.push_back(KM_EventType::BATTLE);
    for (const auto& group : campfireEventStarterPassagesGroupList) {
        if (Holds(group._passagesIDList, eventTitle)) types.push_back(EventTypeOf(group._campfireEventType));
    }
    return types;
}

std::vector<Biome> EventPool::GetAllBiomesFromBattleID(const std::string& battleID) const {
    std::vector<Biome> biomes;
    for (const auto& group : battleEventStarterPassagesGroupList) {
        // A biome is listed once however often its group holds the id, since the search stops at
        // the first match.
        if (Holds(group._passagesIDList, battleID)) biomes.push_back(group._biome);
    }
    return biomes;
}

REGISTER_TYPE(EvenDataManager);
REGISTER_TYPE(KM_SO_EventDatabase);
