#pragma once

#include "campaign/scenarios/biome.h"
#include "engine/engine.h"

class KM_SO_BattleObjective;
class KM_SO_EnemyArmyData;
class KM_SO_EnemySpawnPattern;
class KM_SO_MapData;
class KM_SO_RelicData;

/// One battle: its objectives, enemy relics, and the maps, armies and spawn patterns it may be fought with.
///
/// Every seeded pick here depends on its seed alone and leaves the shared generator as it was.
class KM_SO_BattleData final : public Asset {
public:
    class Relic {
    public:
        Relic() = default;
        /// Throws without a relic.
        Relic(KM_SO_RelicData* relicData, int relicCount);
        void Describe(Fields& fields);
        KM_SO_RelicData* RelicData() const { return m_RelicData; }
        int RelicCount() const { return m_RelicCount; }

    private:
        KM_SO_RelicData* m_RelicData = nullptr;
        int m_RelicCount = 0;
    };

    struct Elements {
        KM_SO_MapData* map = nullptr;
        KM_SO_EnemyArmyData* army = nullptr;
        KM_SO_EnemySpawnPattern* spawnPattern = nullptr;
    };

    void Describe(Fields& fields) override;
    const std::string& BattleID() const { return m_BattleID; }
    void SetBattleID(std::string value) { m_BattleID = std::move(value); }
    bool IsRandomBattle() const { return m_IsRandomBattle; }
    void SetIsRandomBattle(bool value) { m_IsRandomBattle = value; }
    KM_Biome::Biome Biome() const { return m_Biome; }
    void SetBiome(KM_Biome::Biome value) { m_Biome = value; }
    int Tier() const { return m_Tier; }
    void SetTier(int value) { m_Tier = value; }
    std::vector<KM_SO_BattleObjective*>& ObjectiveList() { return m_ObjectiveList; }
    const std::vector<KM_SO_BattleObjective*>& ObjectiveList() const { return m_ObjectiveList; }
    std::vector<Relic>& RelicDataList() { return m_RelicDataList; }
    const std::vector<Relic>& RelicDataList() const { return m_RelicDataList; }
    std::vector<KM_SO_MapData*>& MapDataList() { return m_MapDataList; }
    const std::vector<KM_SO_MapData*>& MapDataList() const { return m_MapDataList; }
    std::vector<KM_SO_EnemyArmyData*>& ArmyDataList() { return m_ArmyDataList; }
    const std::vector<KM_SO_EnemyArmyData*>& ArmyDataList() const { return m_ArmyDataList; }
    std::vector<KM_SO_EnemySpawnPattern*>& SpawnPatternList() { return m_SpawnPatternList; }
    const std::vector<KM_SO_EnemySpawnPattern*>& SpawnPatternList() const { return m_SpawnPatternList; }

    /// Unless one is stored: the number of combinations of map, army and pattern.
    int RandomWeight();
    void SetRandomWeight(int value) { m_RandomWeight = value; }
    void CalculateRandomWeight();
    /// Avoids the map played last when there is another.
    KM_SO_MapData* GetRandomMapData(int seed, const std::string& lastMapDataID) const;
    KM_SO_EnemyArmyData* GetRandomArmyData(int seed) const;
    KM_SO_EnemySpawnPattern* GetRandomSpawnPattern(int seed) const;
    /// The same position of all three lists.
    Elements GetRandomBattleElements(int seed) const;

private:
    std::string m_BattleID;
    bool m_IsRandomBattle = false;
    int m_RandomWeight = 0;
    KM_Biome::Biome m_Biome = KM_Biome::Biome::NONE;
    int m_Tier = 0;
    std::vector<KM_SO_BattleObjective*> m_ObjectiveList;
    std::vector<Relic> m_RelicDataList;
    std::vector<KM_SO_MapData*> m_MapDataList;
    std::vector<KM_SO_EnemyArmyData*> m_ArmyDataList;
    std::vector<KM_SO_EnemySpawnPattern*> m_SpawnPatternList;
};

/// Every battle the world map can pick.
class KM_SO_BattleDataList final : public Asset {
public:
    void Describe(Fields& fields) override;
    std::vector<KM_SO_BattleData*>& DataList() { return m_DataList; }
    const std::vector<KM_SO_BattleData*>& DataList() const { return m_DataList; }

    /// A weighted pick among the random battles of that biome and tier (any tier for 0); null when there is none.
    KM_SO_BattleData* GetRandomBattleData(int seed, int tier, KM_Biome::Biome biome,
                                          const std::string& lastBattleID) const;
    KM_SO_BattleData* GetBattleDataByID(const std::string& id) const;

private:
    std::vector<KM_SO_BattleData*> m_DataList;
};
