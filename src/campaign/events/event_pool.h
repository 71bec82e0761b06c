#pragma once

#include "campaign/events/event.h"
#include "campaign/events/event_type.h"
#include "engine/data/id_index.h"

#include <unordered_map>

/// Every passage by id, and the starter lists: the passages that can open a node of the map. The run-time pool and
/// the editors' pool have all of this in common.
class EventPool {
public:
    enum class CampfireEventType { REST = 0, TRAIN, STUDY, GATHER, SCAVENGE };

    /// How often each id stands in a list of starters, so that filing thousands takes no longer than reading them.
    class Tally {
    public:
        int CountOf(const std::vector<std::string>& ids, const std::string& id);
        void File(std::vector<std::string>& ids, const std::string& id);

    private:
        void Follow(const std::vector<std::string>& ids);

        std::unordered_map<std::string, int> m_Counts;
        size_t m_Total = 0;
    };

    struct EventStarterPassagesGroup {
        KM_Biome::Biome _biome = KM_Biome::Biome::NONE;
        std::vector<std::string> _passagesIDList;
        Tally _filed;
    };

    struct CampfireEventStarterPassagesGroup {
        CampfireEventType _campfireEventType = CampfireEventType::REST;
        std::vector<std::string> _passagesIDList;
        Tally _filed;
    };

    void ClearDatabase();
    /// Starters can be filed only once these two have made the groups.
    void InitBiomes();
    void InitCampfireEvents();

    /// Replaces a passage of the same id in place, else appends.
    void AddEventPassage(std::shared_ptr<KM_Event> newEventPassage);
    void DeleteEventPassageByEventID(const std::string& eventId);
    /// Null when no passage has the id.
    std::shared_ptr<KM_Event> GetEventWithIDFromPool_All(const std::string& id) const;
    bool CheckIfEventWithSameIDExist(const std::string& id) const;
    std::vector<std::string> GetAllEventPassagesID() const;

    /// An empty biome list means every biome. An id filed twice is drawn twice as often.
    void AddRandomEventStarterID(const std::string& eventID, const std::vector<KM_Biome::Biome>& biomes);
    void AddBattleEventStarterID(const std::string& eventID, const std::vector<KM_Biome::Biome>& biomes);
    void AddShopEventStarterID(const std::string& eventID, const std::vector<KM_Biome::Biome>& biomes);
    void AddStoryEventStarterID(const std::string& eventID);
    void AddBossEventStarterID(const std::string& eventID);
    void AddCampfirePassage(const std::string& eventID, CampfireEventType campfireEventType);
    void AddEventIDToEventType(const std::string& eventId, KM_EventType eventType,
                               const std::vector<KM_Biome::Biome>& biomes);
    void RemoveEventIDFromEventTypeList(const std::string& eventId, KM_EventType eventType);

    /// The starters of one group; empty when there is no such group.
    std::vector<std::string> GetBattleEventPassagesIDForBiome(KM_Biome::Biome biome) const;
    std::vector<std::string> GetRandomEventPassagesIDForBiome(KM_Biome::Biome biome) const;
    std::vector<std::string> GetShopEventPassagesIDForBiome(KM_Biome::Biome biome) const;
    std::vector<std::string> GetCampfireEventPassagesIDForCampEventType(CampfireEventType campfireEventType) const;

    /// The distinct starters of one kind over all biomes.
    std::vector<std::string> GetAllBattleEventPassagesID() const;
    std::vector<std::string> GetAllRandomEventPassagesID() const;
    std::vector<std::string> GetAllShopEventPassagesID() const;
    std::vector<std::string> GetAllBossEventPassagesID() const;

    /// The kinds under which an id is filed.
    std::vector<KM_EventType> GetEventTypesFromEventTitle(const std::string& eventTitle) const;
    std::vector<KM_Biome::Biome> GetAllBiomesFromBattleID(const std::string& battleID) const;

    std::vector<CampfireEventStarterPassagesGroup> campfireEventStarterPassagesGroupList;
    std::vector<std::string> storyEventStarterPassagesID;
    std::vector<std::string> bossEventStarterPassagesID;
    std::vector<EventStarterPassagesGroup> battleEventStarterPassagesGroupList;
    std::vector<EventStarterPassagesGroup> randomEventStarterPassagesGroupList;
    std::vector<EventStarterPassagesGroup> shopEventStarterPassagesGroupList;
    std::vector<std::shared_ptr<KM_Event>> allEventPassages;
    /// After a passage's id was changed in place.
    void ForgetPassageIds() { m_PassagePlaces.Forget(); }

private:
    Tally m_StoryFiled, m_BossFiled;
    IdIndex<std::shared_ptr<KM_Event>, &KM_Event::event_id> m_PassagePlaces;
};
