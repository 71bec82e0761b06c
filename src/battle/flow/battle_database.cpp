/*
 * Holds battles by value in one list and hands out references and pointers into it.
 * GetRandomBattleData narrows the list to fitting candidates and leaves the choice to SeededPick;
 * GetBattleDataByID searches it directly. What either returns belongs to the database and must not
 * outlive it.
 */
#include "battle/flow/battle_database.h"

#include "battle/flow/battle_objective.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/flow/seeded_pick.h"
#include "battle/map/map_database.h"

REGISTER_TYPE(KM_SO_BattleDatabase);

void KM_BattleData::BattleRelicData::Describe(Fields& fields) {
    fields("_battleRelicID", _battleRelicID)("_relicCount", _relicCount);
}

void KM_BattleData::Describe(Fields& fields) {
    fields("battleID", battleID)("biome", biome)("objectiveList", objectiveList)("tier", tier);
    fields("mapData", mapData)("armyData", armyData)("spawnPattern", spawnPattern);
    fields("isRandomBattle", isRandomBattle)("battleRelicDataList", battleRelicDataList);
}

void KM_SO_BattleDatabase::Describe(Fields& fields) {
    fields("m_BattleDataList", m_BattleDataList);
}

const KM_BattleData& KM_SO_BattleDatabase::GetRandomBattleData(int seed, int tier, KM_Biome::Biome biome) const {
    std::vector<const KM_BattleData*> candidates;
    // Collects pointers, so no battle is copied. Biome must match exactly, and a negative tier
    // lifts the tier filter just as 0 does.
    for (const KM_BattleData& battle : m_BattleDataList)
        if (battle.isRandomBattle && battle.biome == biome && (tier <= 0 || battle.tier == tier))
            candidates.push_back(&battle);
    return *SeededPick(candidates, seed);
}

const KM_BattleData* KM_SO_BattleDatabase::GetBattleDataByID(const std::string& id) const {
    // With duplicate IDs the first in list order wins; an unknown ID gives null.
    const auto found = std::ranges::find(m_BattleDataList, id, &KM_BattleData::battleID);
    return found == m_BattleDataList.end() ? nullptr : &*found;
}
