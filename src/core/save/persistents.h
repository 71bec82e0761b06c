#pragma once

#include "core/framework/singleton.h"

class KM_SO_BattleObjective;
class KM_SO_CardData;
class KM_SO_CommanderData;
class KM_SO_EnemyArmyData;
class KM_SO_EnemySpawnPattern;
class KM_SO_GameParameters;
class KM_SO_GlobalStatsMod;
class KM_SO_MapData;

/// The setup that the world map hands to a battle, and the result that comes back.
struct KM_BattlePersistents {
    enum class BattleResult { NONE, WIN, LOSE };

    BattleResult lastBattleResult = BattleResult::NONE;
    bool haveDoneBattle = false;
    std::string battleDataID;
    KM_SO_EnemyArmyData* enemyArmyData = nullptr;
    KM_SO_EnemySpawnPattern* enemySpawnPattern = nullptr;
    std::vector<KM_SO_CardData*> playerDeckList;
    std::vector<KM_SO_BattleObjective*> battleObjectives;
    KM_SO_MapData* currentMapData = nullptr;
    /// One card id for each card destroyed in the battle.
    std::vector<std::string> m_DestroyedCardList;
    bool m_ShowTutorialInBattle = false;

    /// Keeps `battleDataID`.
    void Reset();
    void RemoveDestroyedCardsFromSaveData();
};

/// The node event in progress, which outlives the battle it leads to.
struct KM_EventPersistents {
    enum class EVENTTYPE { NONE, SHOP, EVENT, NORMAL_BATTLE, ELITE_BATTLE, REST, BOSS_BATTLE, END_SECTOR_EVENT };

    std::string battleWinEventID;
    std::string battleLoseEventID;
    EVENTTYPE lastEventType = EVENTTYPE::NONE;
    bool haveDoneEvent = false;

    void Reset() { *this = {}; }
};

/// Carries state from one scene to the next. Scenes reach it through `KM_SO_Persistents`.
class PersistentsDataManager final : public MonoSingleton<PersistentsDataManager> {
public:
    KM_BattlePersistents battlePersistents;
    KM_EventPersistents eventPersistents;
    std::string currentSceneName;
    KM_SO_CommanderData* m_ChoosenCommanderData = nullptr;

    /// Keeps `currentSceneName`.
    void ResetPersistents();
};

class KM_SO_Persistents final : public Asset {
public:
    void Describe(Fields& fields) override;

    KM_BattlePersistents& battlePersistents() const { return PersistentsDataManager::Instance()->battlePersistents; }
    KM_EventPersistents& eventPersistents() const { return PersistentsDataManager::Instance()->eventPersistents; }
    /// The scene most recently asked for.
    const std::string& CurrentSceneName() const { return PersistentsDataManager::Instance()->currentSceneName; }
    void SetCurrentSceneName(const std::string& name) { PersistentsDataManager::Instance()->currentSceneName = name; }
    /// The run's commander, set before each battle.
    KM_SO_CommanderData* ChoosenCommanderData() const {
        return PersistentsDataManager::Instance()->m_ChoosenCommanderData;
    }
    void SetChoosenCommanderData(KM_SO_CommanderData* commander) {
        PersistentsDataManager::Instance()->m_ChoosenCommanderData = commander;
    }
    void ResetPersistents() { PersistentsDataManager::Instance()->ResetPersistents(); }

    /// With the modifiers, the buff offer and the skin's ability.
    int GetCardHandSize() const;

private:
    KM_SO_GameParameters* m_GameParameters = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
};
