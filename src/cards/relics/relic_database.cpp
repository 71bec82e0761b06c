/*
 * Keeps the relic lists of both sides and derives from them the tier lists and the run's draft and
 * shop pools. Built-in and module relics stay in separate lists and are merged on demand, either
 * end to end for lookups or by id, where the module relic replaces its namesake. The tier lists
 * and pools are snapshots: after the source lists change, InitRelicList and InitInGamePool have to
 * run again before they show it. All lists hold plain pointers, and removing an entry does not
 * delete the relic.
 */
#include "cards/relics/relic_database.h"

#include "cards/data/lists.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_effect.h"

using namespace CardLists;

namespace {

// Works on a copy of the first list and keeps duplicates. The order of the arguments matters: a
// search from the front meets the first list's relics before the second's.
RelicList Joined(RelicList first, const RelicList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

KM_SO_RelicData* WithID(const RelicList& relics, const std::string& id) {
    return FindBy(relics, &KM_SO_RelicData::RelicID, id);
}

/// Takes the place of the first relic with its id, or goes last.
void ReplaceOrAppend(RelicList& relics, KM_SO_RelicData* relic) {
    const auto same = std::ranges::find(relics, relic->RelicID(), &KM_SO_RelicData::RelicID);
    if (same == relics.end()) {
        relics.push_back(relic);
    } else {
        *same = relic;
    }
}

// With relics A and B overlaid by a new B and C, the result is A, new B, C: a replacement keeps
// the old position. If the overlay repeats an id, its last relic stays.
RelicList Overlaid(RelicList relics, const RelicList& overlay) {
    for (KM_SO_RelicData* relic : overlay) {
        ReplaceOrAppend(relics, relic);
    }
    return relics;
}

// A relic whose tier yields no list is left out without notice.
void FileByTier(KM_SO_RelicData* relic, std::vector<RelicList>& byTier) {
    if (RelicList* tier = ListOfTier(byTier, relic->RelicTier())) {
        ReplaceOrAppend(*tier, relic);
    }
}

// Two tests must both pass: ownership, and pool type. A BASE relic needs no unlocking, an
// UNLOCKABLE one must be in the unlocked list, and another pool type is refused. Unlocked relics
// are matched by object, not by id.
bool IsOpenTo(const KM_SO_RelicData& relic, const std::string& commanderID, const RelicList& unlocked) {
    const bool mayOwn =
        relic.Card_Ownership() == CardOwnership::UNIVERSAL ||
        (relic.Card_Ownership() == CardOwnership::COMM_SPECIFIC && relic.OwnerCommanderID() == commanderID);
    const bool isUnlocked = relic.Pool_Type() == PoolTypes::UNLOCKABLE && std::ranges::count(unlocked, &relic) > 0;
    return mayOwn && (relic.Pool_Type() == PoolTypes::BASE || isUnlocked);
}

}  // namespace

REGISTER_TYPE(KM_SO_RelicDatabase);

void KM_SO_RelicDatabase::Describe(Fields& fields) {
    fields("playerRelicListDatabase", playerRelicListDatabase)("enemyRelicListDatabase", enemyRelicListDatabase);
    fields("fillerRelic", fillerRelic);
    fields("playerRelicDataFolderPath", playerRelicDataFolderPath);
    fields("enemyRelicDataFolderPath", enemyRelicDataFolderPath);
    fields("relicEffectFolderPath", relicEffectFolderPath)("relicConditionFolderPath", relicConditionFolderPath);
    fields("relicEffectList", relicEffectList)("relicConditionList", relicConditionList);
    fields("isOnSceneBattle", isOnSceneBattle)("isOnSceneWorldMap", isOnSceneWorldMap);
}

void KM_SO_RelicDatabase::Init() {
    InitRelicList();
}

void KM_SO_RelicDatabase::InitRelicList() {
    // Starting from empty lists lets this run again without filing a relic twice.
    relicListByTier.clear();
    for (KM_SO_RelicData* relic : playerRelicListDatabase) {
        if (RelicList* tier = ListOfTier(relicListByTier, relic->RelicTier())) {
            tier->push_back(relic);
        }
    }
    for (KM_SO_RelicData* relic : playerRelicListDatabase_Mod) {
        FileByTier(relic, relicListByTier);
    }
}

// Rebuilding starts from nothing, so it also brings back relics that earlier drafts had banned
// from the pools.
void KM_SO_RelicDatabase::InitInGamePool(const std::string& commanderID, const RelicList& unlockedRelic) {
    shopRelicPoolAll.clear();
    shopRelicPoolByTier.clear();
    currentDraftableRelicPoolAll.clear();
    currentDraftableRelicPoolByTier.clear();
    // Merging before filing lets a module relic replace its namesake even when their tiers differ.
    for (KM_SO_RelicData* relic : Overlaid(playerRelicListDatabase, playerRelicListDatabase_Mod)) {
        if (!IsOpenTo(*relic, commanderID, unlockedRelic)) {
            continue;
        }
        AddRelicToPool(relic);
        if (relic->AppearInShop()) {
            AddRelicToShop(relic);
        }
    }
}

// A relic that has no tier list can still be drafted from the whole pool.
void KM_SO_RelicDatabase::AddRelicToPool(KM_SO_RelicData* relicData) {
    currentDraftableRelicPoolAll.push_back(relicData);
    FileByTier(relicData, currentDraftableRelicPoolByTier);
}

void KM_SO_RelicDatabase::AddRelicToShop(KM_SO_RelicData* relicData) {
    shopRelicPoolAll.push_back(relicData);
    FileByTier(relicData, shopRelicPoolByTier);
}

KM_SO_RelicData* KM_SO_RelicDatabase::GetRandomRelicFromDraftablePool(int randomseed, int tier,
                                                                      const RelicList& bannedRelic) {
    const ScopedSeed seed(randomseed);
    // Tier 0 stands for the whole pool and ends the search. With three tiers, a request for 5
    // starts at 3 and goes on to 2, 1 and 0 while the lists turn out empty; a negative tier starts
    // at 0.
    for (tier = std::clamp(tier, 0, Count(currentDraftableRelicPoolByTier)); tier >= 0; --tier) {
        // This must be a reference, because the bans below are meant to change the member list
        // itself. Lists further down the search stay untouched if an earlier one still has a
        // relic.
        RelicList& pool = tier > 0 ? currentDraftableRelicPoolByTier[tier - 1] : currentDraftableRelicPoolAll;
        std::erase_if(pool, [&](KM_SO_RelicData* relic) { return std::ranges::count(bannedRelic, relic) > 0; });
        if (!pool.empty()) {
            return PickOne(pool);
        }
        Log::Info("All relics are banned or no relic for tier");
    }
    return fillerRelic;
}

// Unlike the seeded draft, this sets no seed of its own and leaves the pool unchanged.
RelicList KM_SO_RelicDatabase::GetRandomRelicDataListFromShopPool(int tier, int amount) const {
    return PickSome(OfTier(shopRelicPoolAll, shopRelicPoolByTier, tier), amount);
}

RelicList KM_SO_RelicDatabase::GetRandomRelicDataListFromDraftablePool(int tier, int amount) const {
    return PickSome(OfTier(currentDraftableRelicPoolAll, currentDraftableRelicPoolByTier, tier), amount);
}

// Module relics go first in the joined list, so one of them hides a built-in relic with the same
// id.
KM_SO_RelicData* KM_SO_RelicDatabase::GetRelicDataByID_Player(const std::string& id) const {
    return WithID(Joined(playerRelicListDatabase_Mod, playerRelicListDatabase), id);
}

KM_SO_RelicData* KM_SO_RelicDatabase::GetRelicDataByID_Enemy(const std::string& id) const {
    return WithID(Joined(enemyRelicListDatabase_Mod, enemyRelicListDatabase), id);
}

// Compares the stored m_RelicName, not the translated text that GetRelicName gives.
KM_SO_RelicData* KM_SO_RelicDatabase::GetRelicDataByName_Player(const std::string& name) const {
    return FindBy(Joined(playerRelicListDatabase_Mod, playerRelicListDatabase), &KM_SO_RelicData::RelicName, name);
}

KM_SO_RelicData* KM_SO_RelicDatabase::GetRelicDataByName_Enemy(const std::string& name) const {
    return FindBy(Joined(enemyRelicListDatabase_Mod, enemyRelicListDatabase), &KM_SO_RelicData::RelicName, name);
}

std::vector<std::string> KM_SO_RelicDatabase::GetRelicNameStringList_Player() const {
    return KeysOf(Joined(playerRelicListDatabase_Mod, playerRelicListDatabase), &KM_SO_RelicData::RelicName);
}

std::vector<std::string> KM_SO_RelicDatabase::GetRelicNameStringList_Enemy() const {
    return KeysOf(Joined(enemyRelicListDatabase_Mod, enemyRelicListDatabase), &KM_SO_RelicData::RelicName);
}

// A side switched off adds an empty list. Built-in relics come first here, and namesakes are both
// kept, since nothing is matched by id.
RelicList KM_SO_RelicDatabase::GetRelicDataList_Player(bool includeBase, bool includeMod) const {
    return Joined(includeBase ? playerRelicListDatabase : RelicList{},
                  includeMod ? playerRelicListDatabase_Mod : RelicList{});
}

RelicList KM_SO_RelicDatabase::GetRelicDataList_Enemy(bool includeBase, bool includeMod) const {
    return Joined(includeBase ? enemyRelicListDatabase : RelicList{},
                  includeMod ? enemyRelicListDatabase_Mod : RelicList{});
}

// A module relic open to both sides stands in both module lists but comes out once: its second
// entry finds the first by id and replaces it with itself.
RelicList KM_SO_RelicDatabase::GetRelicDataList_All(bool includeBase, bool includeMod) const {
    return Overlaid(includeBase ? Joined(playerRelicListDatabase, enemyRelicListDatabase) : RelicList{},
                    includeMod ? Joined(playerRelicListDatabase_Mod, enemyRelicListDatabase_Mod) : RelicList{});
}

std::vector<std::string> KM_SO_RelicDatabase::GetRelicEffectDescStringList() const {
    return KeysOf(relicEffectList, &KM_SO_RelicEffect::relicEffectDesc);
}

std::vector<std::string> KM_SO_RelicDatabase::GetRelicConditionDescStringList() const {
    return KeysOf(relicConditionList, &KM_SO_RelicCondition::relicConditionDesc);
}

KM_SO_RelicEffect* KM_SO_RelicDatabase::GetRelicEffectByID(const std::string& id) const {
    return FindBy(relicEffectList, &KM_SO_RelicEffect::relicEffectID, id);
}

KM_SO_RelicEffect* KM_SO_RelicDatabase::GetRelicEffectByDesc(const std::string& desc) const {
    return FindBy(relicEffectList, &KM_SO_RelicEffect::relicEffectDesc, desc);
}

KM_SO_RelicCondition* KM_SO_RelicDatabase::GetRelicConditionByID(const std::string& id) const {
    return FindBy(relicConditionList, &KM_SO_RelicCondition::relicConditionID, id);
}

KM_SO_RelicCondition* KM_SO_RelicDatabase::GetRelicConditionByDesc(const std::string& desc) const {
    return FindBy(relicConditionList, &KM_SO_RelicCondition::relicConditionDesc, desc);
}

// Only the source lists are emptied; tier lists and pools keep pointing at the module relics until
// they are rebuilt.
void KM_SO_RelicDatabase::ResetRelicDatabase_Mod() {
    playerRelicListDatabase_Mod.clear();
    enemyRelicListDatabase_Mod.clear();
}

// Ids are not compared here, so a caller that needs them unique has to ask
// CheckIfModdedRelicWithSameIDExist first.
void KM_SO_RelicDatabase::AddRelicFromMod(KM_SO_RelicData* relicData) {
    if (!relicData->EnemyOnlyRelic()) {
        playerRelicListDatabase_Mod.push_back(relicData);
    }
    enemyRelicListDatabase_Mod.push_back(relicData);
}

// Matches the object itself, so a different relic with the same id stays. A relic in neither list
// changes nothing.
void KM_SO_RelicDatabase::DeleteRelicFromDatabaseByRelicData(KM_SO_RelicData* relicData) {
    std::erase(playerRelicListDatabase_Mod, relicData);
    std::erase(enemyRelicListDatabase_Mod, relicData);
}

// Built-in relics are not considered, so an id that only they use gives false.
bool KM_SO_RelicDatabase::CheckIfModdedRelicWithSameIDExist(const std::string& relicID) const {
    return WithID(playerRelicListDatabase_Mod, relicID) || WithID(enemyRelicListDatabase_Mod, relicID);
}

// A relic in both module lists that is now enemy-only loses its player entry and keeps its enemy
// one. If its own side already lists the id, that entry stays as it is and nothing is added.
void KM_SO_RelicDatabase::ProcessExclusiveRelic(KM_SO_RelicData* relicData) {
    const bool isEnemy = relicData->EnemyOnlyRelic();
    RelicList& own = isEnemy ? enemyRelicListDatabase_Mod : playerRelicListDatabase_Mod;
    RelicList& other = isEnemy ? playerRelicListDatabase_Mod : enemyRelicListDatabase_Mod;
    std::erase(other, WithID(other, relicData->RelicID()));
    if (!WithID(own, relicData->RelicID())) {
        own.push_back(relicData);
    }
}

// InitRelicList and InitInGamePool dereference the entries they walk, so null ones have to be gone
// before those run. Tier lists and pools are not touched here.
void KM_SO_RelicDatabase::CleanRelicDatabase() {
    for (RelicList* relics : {&playerRelicListDatabase, &playerRelicListDatabase_Mod, &enemyRelicListDatabase,
                              &enemyRelicListDatabase_Mod}) {
        std::erase(*relics, nullptr);
    }
}

void KM_SO_RelicDatabase::CleanRelicEffects() {
    std::erase(relicEffectList, nullptr);
}

void KM_SO_RelicDatabase::CleanRelicConditions() {
    std::erase(relicConditionList, nullptr);
}
