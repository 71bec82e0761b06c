#pragma once

#include "engine/engine.h"

class KM_SO_RelicCondition;
class KM_SO_RelicData;
class KM_SO_RelicEffect;

using RelicList = std::vector<KM_SO_RelicData*>;

/// Every relic of both sides, built-in and from modules, and the pools that the current run drafts and buys from.
/// Lookups search the module relics first and answer null when nothing matches.
class KM_SO_RelicDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Files the player's relics by tier.
    void InitRelicList();

    /// Builds the run's draft and shop pools from the relics open to the commander.
    void InitInGamePool(const std::string& commanderID, const RelicList& unlockedRelic);
    void AddRelicToPool(KM_SO_RelicData* relicData);
    void AddRelicToShop(KM_SO_RelicData* relicData);
    /// A seeded draft that falls back tier by tier, then to the whole pool, then to the filler relic.
    /// The banned relics leave the lists it looks at for the rest of the run.
    KM_SO_RelicData* GetRandomRelicFromDraftablePool(int randomseed, int tier, const RelicList& bannedRelic = {});
    // Up to `amount` distinct relics; tier 0 is the whole pool.
    RelicList GetRandomRelicDataListFromShopPool(int tier, int amount) const;
    RelicList GetRandomRelicDataListFromDraftablePool(int tier, int amount) const;
    KM_SO_RelicData* GetFillerRelicData() const { return fillerRelic; }

    KM_SO_RelicData* GetRelicDataByID_Player(const std::string& id) const;
    KM_SO_RelicData* GetRelicDataByID_Enemy(const std::string& id) const;
    KM_SO_RelicData* GetRelicDataByName_Player(const std::string& name) const;
    KM_SO_RelicData* GetRelicDataByName_Enemy(const std::string& name) const;
    std::vector<std::string> GetRelicNameStringList_Player() const;
    std::vector<std::string> GetRelicNameStringList_Enemy() const;
    RelicList GetRelicDataList_Player(bool includeBase, bool includeMod) const;
    RelicList GetRelicDataList_Enemy(bool includeBase, bool includeMod) const;
    /// Both sides' relics; a module relic takes the place of an earlier one with its id.
    RelicList GetRelicDataList_All(bool includeBase, bool includeMod) const;

    const std::vector<KM_SO_RelicEffect*>& GetRelicEffectList() const { return relicEffectList; }
    const std::vector<KM_SO_RelicCondition*>& GetRelicConditionList() const { return relicConditionList; }
    std::vector<std::string> GetRelicEffectDescStringList() const;
    std::vector<std::string> GetRelicConditionDescStringList() const;
    KM_SO_RelicEffect* GetRelicEffectByID(const std::string& id) const;
    KM_SO_RelicEffect* GetRelicEffectByDesc(const std::string& desc) const;
    KM_SO_RelicCondition* GetRelicConditionByID(const std::string& id) const;
    KM_SO_RelicCondition* GetRelicConditionByDesc(const std::string& desc) const;

    void ResetRelicDatabase_Mod();
    /// Lists it for the enemy and, unless it is enemy-only, for the player.
    void AddRelicFromMod(KM_SO_RelicData* relicData);
    void DeleteRelicFromDatabaseByRelicData(KM_SO_RelicData* relicData);
    bool CheckIfModdedRelicWithSameIDExist(const std::string& relicID) const;
    /// Moves a relic that the editor has saved to the module list of its one side.
    void ProcessExclusiveRelic(KM_SO_RelicData* relicData);

    // These drop the empty entries of their lists.
    void CleanRelicDatabase();
    void CleanRelicEffects();
    void CleanRelicConditions();

    RelicList playerRelicListDatabase;
    RelicList playerRelicListDatabase_Mod;
    std::vector<RelicList> relicListByTier;  ///< Tier N at index N - 1, as in the pools below.
    RelicList shopRelicPoolAll;
    std::vector<RelicList> shopRelicPoolByTier;
    RelicList currentDraftableRelicPoolAll;
    std::vector<RelicList> currentDraftableRelicPoolByTier;
    RelicList enemyRelicListDatabase;
    RelicList enemyRelicListDatabase_Mod;
    KM_SO_RelicData* fillerRelic = nullptr;  ///< Handed out when nothing else can be.
    std::string playerRelicDataFolderPath;
    std::string enemyRelicDataFolderPath;
    std::string relicEffectFolderPath;
    std::string relicConditionFolderPath;
    std::vector<KM_SO_RelicEffect*> relicEffectList;
    std::vector<KM_SO_RelicCondition*> relicConditionList;
    KM_SO_RelicCondition* isOnSceneBattle = nullptr;
    KM_SO_RelicCondition* isOnSceneWorldMap = nullptr;
};
