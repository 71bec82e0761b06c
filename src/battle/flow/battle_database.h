#pragma once

#include "campaign/scenarios/biome.h"
#include "engine/engine.h"

class KM_SO_BattleObjective;
class KM_SO_EnemyArmyData;
class KM_SO_EnemySpawnPattern;
class KM_SO_MapData;

/// A battle with one fixed map, army and pattern. The world map uses KM_SO_BattleData instead.
struct KM_BattleData {
    struct BattleRelicData {
        std::string _battleRelicID;
        int _relicCount = 0;

        void Describe(Fields& fields);
    };

    std::string battleID;
    KM_Biome::Biome biome = KM_Biome::Biome::NONE;
    std::vector<KM_SO_BattleObjective*> objectiveList;
    int tier = 0;
    KM_SO_MapData* mapData = nullptr;
    KM_SO_EnemyArmyData* armyData = nullptr;
    KM_SO_EnemySpawnPattern* spawnPattern = nullptr;
    bool isRandomBattle = false;
    std::vector<BattleRelicData> battleRelicDataList;

    void Describe(Fields& fields);
};

class KM_SO_BattleDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<KM_BattleData>& BattleDataList() const { return m_BattleDataList; }
    /// A uniform pick among the random battles of that biome and tier (any tier for 0). Throws when there is none.
    const KM_BattleData& GetRandomBattleData(int seed, int tier, KM_Biome::Biome biome) const;
    const KM_BattleData* GetBattleDataByID(const std::string& id) const;

private:
    std::vector<KM_BattleData> m_BattleDataList;
};
