#pragma once

#include "battle/units/allegiance.h"
#include "battle/units/stat.h"
#include "core/framework/object_pooler.h"
#include "core/framework/singleton.h"

class KM_Building;
class KM_SO_SquadData;

/// Brings squads onto the field. Requests return at once and are served one at a time, half a second apart.
class KM_SquadManager final : public MyTools_GenericSingleton<KM_SquadManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// A trained squad leaving a base, for that base's side.
    void SpawnSquad(KM_SO_SquadData* squadData, Ref<KM_Building> building, const Vec3& spawnPosition,
                    StatList increaseStatsMod = {}, StatList multiplyStatsMod = {});
    void SpawnSummonedSquad_Free(KM_SO_SquadData* squadData, const Vec3& spawnPosition, bool isPlayerSquad);
    void SpawnSummonedSquad_Building(KM_SO_SquadData* squadData, Ref<KM_Building> building, bool isPlayerSquad);
    /// Skips the queue, for filling a field with a crowd of a given size when measuring.
    void SpawnSummonedSquad_Immediately(KM_SO_SquadData* squadData, const Vec3& spawnPosition, bool isPlayerSquad);

    void CountDeath(KM_Allegiance side);
    int PlayerUnit_DeadCounter() const { return m_PlayerUnit_DeadCounter; }
    int EnemyUnit_DeadCounter() const { return m_EnemyUnit_DeadCounter; }

private:
    static constexpr float m_SpawnDelay = 0.5f;

    struct Request {
        KM_SO_SquadData* squadData = nullptr;
        /// Null when the squad belongs to neither side.
        KM_ObjectPooler* pool = nullptr;
        /// Goes before the card's name in the squad object's.
        std::string origin;
        Vec3 position{0};
        Ref<KM_Building> spawner;
        StatList increaseStatsMod;
        StatList multiplyStatsMod;
        bool isSummoned = false;
    };

    void Summon(KM_SO_SquadData* squadData, const Vec3& position, Ref<KM_Building> building, bool isPlayerSquad);
    Routine SpawnInTurn(Request request);
    void Spawn(const Request& request);

    Ref<SceneObject> m_SquadHolder;
    Ref<SceneObject> m_PlayerSquadPrefab;
    Ref<SceneObject> m_EnemySquadPrefab;

    KM_ObjectPooler m_PlayerSquadPooler;
    KM_ObjectPooler m_EnemySquadPooler;
    int m_PlayerUnit_DeadCounter = 0;
    int m_EnemyUnit_DeadCounter = 0;
    bool m_IsSpawning = false;
};
