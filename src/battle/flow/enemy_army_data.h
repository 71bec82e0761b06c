/*
 * Describes an enemy army as an id, a name, an archetype and an ordered list of squads, and
 * gathers the armies in a database. A spawn chunk draws a position, and the enemies manager looks
 * it up in the army's squad list, so any army can be combined with any pattern.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_SquadData;

class KM_SO_EnemyArmyArchetype final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitData(std::string name) { m_ArchetypeName = std::move(name); }
    const std::string& ArchetypeName() const { return m_ArchetypeName; }

private:
    std::string m_ArchetypeName;
};

/// The squads that a spawn pattern's weights choose from, by position.
class KM_SO_EnemyArmyData final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitData(std::string armyID, std::string armyName, KM_SO_EnemyArmyArchetype* archetype,
                  std::vector<KM_SO_SquadData*> squadList);
    const std::string& ArmyID() const { return m_ArmyID; }
    const std::string& ArmyName() const { return m_ArmyName; }
    KM_SO_EnemyArmyArchetype* Archetype() const { return m_Archetype; }
    const std::vector<KM_SO_SquadData*>& SquadList() const { return m_SquadList; }

private:
    std::string m_ArmyID;
    std::string m_ArmyName;
    KM_SO_EnemyArmyArchetype* m_Archetype = nullptr;
    // Position i answers to weight i of a spawn chunk, so reordering the list changes how often
    // each squad is sent.
    std::vector<KM_SO_SquadData*> m_SquadList;
};

class KM_SO_EnemyArmyDataDatabase final : public Asset {
public:
    std::string enemiesDataFolderPath;
    std::vector<KM_SO_EnemyArmyData*> enemyArmyDataList;

    void Describe(Fields& fields) override;
    KM_SO_EnemyArmyData* GetEnemyArmyDataByID(const std::string& id) const;
    /// Drops missing entries.
    void CleanEnemyArmyDatabase();
};
