/*
 * Fills and describes the faction and race assets, which are plain pairs of ID and name, and looks
 * races up by ID.
 */
#include "battle/units/factions.h"

REGISTER_TYPE(KM_SO_Factions);
REGISTER_TYPE(KM_SO_Race);
REGISTER_TYPE(KM_SO_RaceDatabase);

void KM_SO_Factions::Describe(Fields& fields) {
    fields("m_FactionID", m_FactionID)("m_FactionName", m_FactionName);
}

void KM_SO_Factions::InitData(std::string id, std::string name) {
    m_FactionID = std::move(id);
    m_FactionName = std::move(name);
}

void KM_SO_Race::Describe(Fields& fields) {
    fields("m_RaceID", m_RaceID)("m_RaceName", m_RaceName);
}

void KM_SO_Race::InitData(std::string raceID, std::string raceName) {
    m_RaceID = std::move(raceID);
    m_RaceName = std::move(raceName);
}

void KM_SO_RaceDatabase::Describe(Fields& fields) {
    fields("m_RaceList", m_RaceList);
}

// Searches from the front, so the first of two races with the same ID wins, and an unknown ID
// gives nullptr. Entries are dereferenced on the way, so the list must not hold null.
KM_SO_Race* KM_SO_RaceDatabase::GetRaceByID(const std::string& id) const {
    const auto found = std::ranges::find(m_RaceList, id, &KM_SO_Race::RaceID);
    return found == m_RaceList.end() ? nullptr : *found;
}
