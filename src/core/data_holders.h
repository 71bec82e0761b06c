/*
 * Declares two singleton holders of raw pointers to shared game data, one for scene code and one
 * for windows and widgets. Forward declarations are enough because only pointers are stored; code
 * that follows a pointer must include the asset's own header. Each pointer is public and starts
 * null, and neither class declares a destructor, so a holder going away does not delete its
 * assets. Several assets sit in both holders, some under different names, so replacing one here
 * means replacing it in the other holder as well.
 */
#pragma once

#include "core/framework/singleton.h"

class KM_EventTagManager;
class KM_SO_AchievementDatabase;
class KM_SO_AscensionData;
class KM_SO_AudioData;
class KM_SO_BattleDataList;
class KM_SO_BattleResources;
class KM_SO_BattleSceneDebugger;
class KM_SO_BossDatabase;
class KM_SO_BuffBonusItem;
class KM_SO_BuildingAddEntityDatabase;
class KM_SO_BuildingRuntimeSets;
class KM_SO_CardUISettings;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderManager;
class KM_SO_CommanderSkinDatabase;
class KM_SO_EnemyArmyDataDatabase;
class KM_SO_EnragePattern;
class KM_SO_GameParameters;
class KM_SO_GlobalStatsMod;
class KM_SO_ImageDatabase;
class KM_SO_InitiateGameDataManager;
class KM_SO_MapDatabase;
class KM_SO_MapNodeConfigurationDatabase;
class KM_SO_ModulesDatabase;
class KM_SO_NodeTierManager;
class KM_SO_Persistents;
class KM_SO_RelicDatabase;
class KM_SO_RelicPersistents;
class KM_SO_RewardResultManager;
class KM_SO_RuntimeSetsDatabase;
class KM_SO_ScenarioDatabase;
class KM_SO_Settings;
class KM_SO_SignpostRuntimeSets;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_State;
class KM_SO_UnitRuntimeSets;
class KM_SO_UtilityCardDatabase;
class KM_SO_VersionControl;
class KM_ScenarioDataContainer;
class SkeletonData;
namespace Kesh::Qyv::LevelEditor {
// Declared inside its own namespace, since the same line at global scope would name a different
// class and the pointer to the theme database would not match it.
class KM_SO_ThemeDatabase;
}

/// The shared data assets, one of each kind, reachable from every scene.
class KM_SenceScripableDataSaver final : public MonoSingleton<KM_SenceScripableDataSaver> {
public:
    KM_SO_ModulesDatabase* moduleDatabase = nullptr;
    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    KM_SO_CommanderSkinDatabase* commanderSkinDatabase = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    KM_SO_ScenarioDatabase* scenarioDatabase = nullptr;
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    KM_SO_MapNodeConfigurationDatabase* mapNodeConfigurationDatabase = nullptr;
    KM_SO_Persistents* persistents = nullptr;
    // The player and enemy pointers share one type, so the compiler cannot catch the two being
    // swapped.
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
    // The same pair appears in the other holder as `PlayerStatsMod` and `EnemyStatsMod`.
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    KM_ScenarioDataContainer* m_ScenarioDataContainer = nullptr;
    KM_SO_GameParameters* gameParameters = nullptr;
    KM_SO_InitiateGameDataManager* initiateGameDataManager = nullptr;
    KM_SO_VersionControl* versionControl = nullptr;
    KM_SO_Settings* so_settings = nullptr;
    KM_SO_AscensionData* m_AscensionData = nullptr;
    KM_SO_CommanderManager* m_CommanderManager = nullptr;
    KM_SO_AudioData* m_AudioData = nullptr;
    KM_SO_AchievementDatabase* m_AchievementDatabase = nullptr;
    KM_SO_BuffBonusItem* buffBonusItem = nullptr;
    KM_SO_BossDatabase* bossDatabase = nullptr;
    KM_SO_EnemyArmyDataDatabase* enemyArmyDataDatabase = nullptr;
    // Called a database, but the type is `KM_SO_BattleDataList`; search by type to find its uses.
    KM_SO_BattleDataList* battleDatabase = nullptr;
    KM_SO_NodeTierManager* nodeTierManager = nullptr;
    KM_SO_RewardResultManager* rewardResultManager = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebugger = nullptr;
    KM_SO_UnitRuntimeSets* m_UnitRuntimeSets = nullptr;
    KM_SO_BattleResources* m_PlayerResource = nullptr;
    KM_SO_RuntimeSetsDatabase* m_RuntimeSetsDatabase = nullptr;
    // The three states are separate objects of one class, so only the field name tells which is
    // which.
    KM_SO_State* m_InitialState = nullptr;
    KM_SO_State* m_BattlingState = nullptr;
    KM_SO_State* m_BattlePausedState = nullptr;
    KM_SO_EnragePattern* m_EnragePattern = nullptr;
    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    KM_SO_MapDatabase* m_MapDatabase = nullptr;
    KM_SO_BuildingAddEntityDatabase* m_EntitiesToSpawnDatabase = nullptr;
    Kesh::Qyv::LevelEditor::KM_SO_ThemeDatabase* m_ThemeDatabase = nullptr;
    KM_SO_SignpostRuntimeSets* m_SignpostRuntimeSets = nullptr;
    // Has the type of `m_BuildingRuntimeSets` but is a pointer of its own; setting one leaves the
    // other as it was.
    KM_SO_BuildingRuntimeSets* PlayerBuildingRuntimeSets = nullptr;

    void Describe(Fields& fields) override;
};

/// The assets that windows and widgets read. Where both holders name an asset, it is the same one.
class ScripableDataSaver final : public MyTools_GenericSingleton<ScripableDataSaver> {
public:
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    KM_SO_CommanderSkinDatabase* commanderSkinDatabase = nullptr;
    // This asset, `CardSprites` and `shopSkeletonDataAsset` are the three whose types the scene
    // holder does not have.
    KM_EventTagManager* eventTagManager = nullptr;
    KM_SO_Settings* SO_Settings = nullptr;
    KM_SO_GlobalStatsMod* PlayerStatsMod = nullptr;
    KM_SO_GlobalStatsMod* EnemyStatsMod = nullptr;
    KM_SO_CardUISettings* CardSprites = nullptr;
    // A second pointer of the same type as `SO_Settings`. They are filled independently, so code
    // that replaces the settings has to assign both.
    KM_SO_Settings* Settings = nullptr;
    KM_SO_GameParameters* gameParameters = nullptr;
    KM_SO_CommanderManager* commanderManager = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    // The scene holder has two pointers of this type, for player and enemy; here there is one, and
    // its type does not say which side it belongs to.
    KM_SO_RelicPersistents* RelicPersistents = nullptr;
    SkeletonData* shopSkeletonDataAsset = nullptr;

    void Describe(Fields& fields) override;
};
