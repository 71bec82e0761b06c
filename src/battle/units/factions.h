/*
 * Declares assets that identify factions and races by an ID and a name, and a database that finds
 * a race by its ID.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_Factions final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitData(std::string id, std::string name);
    const std::string& FactionID() const { return m_FactionID; }
    const std::string& FactionName() const { return m_FactionName; }

private:
    std::string m_FactionID;
    std::string m_FactionName;
};

class KM_SO_Race final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitData(std::string raceID, std::string raceName);
    const std::string& RaceID() const { return m_RaceID; }
    const std::string& RaceName() const { return m_RaceName; }

private:
    std::string m_RaceID;
    std::string m_RaceName;
};

class KM_SO_RaceDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    /* Null if no race has this ID; callers must check. */
    KM_SO_Race* GetRaceByID(const std::string& id) const;

private:
    /* Plain pointers: the database does not delete the races. Their order matters only when IDs
       repeat. */
    std::vector<KM_SO_Race*> m_RaceList;
};
