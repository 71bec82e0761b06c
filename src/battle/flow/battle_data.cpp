/*
 * Picks battles, and the map, army and spawn pattern within them, from a seed. A battle list first
 * filters its entries, then draws one by weight, where a battle's weight defaults to the number of
 * combinations it can offer. The chosen battle picks its parts either separately or as one matched
 * set.
 */
#include "battle/flow/battle_data.h"

#include "battle/flow/battle_objective.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/flow/seeded_pick.h"
#include "battle/map/map_database.h"
#include "cards/data/lists.h"
#include "cards/relics/relic_data.h"

REGISTER_TYPE(KM_SO_BattleData);
REGISTER_TYPE(KM_SO_BattleDataList);

KM_SO_BattleData::Relic::Relic(KM_SO_RelicData* relicData, int relicCount)
    : m_RelicData(relicData), m_RelicCount(relicCount) {
    if (!relicData) throw std::invalid_argument("relicData");
}

void KM_SO_BattleData::Relic::Describe(Fields& fields) {
    fields.Required("m_RelicData", m_RelicData)("m_RelicCount", m_RelicCount);
}

void KM_SO_BattleData::Describe(Fields& fields) {
    fields("m_BattleID", m_BattleID)("m_IsRandomBattle", m_IsRandomBattle)("m_RandomWeight", m_RandomWeight);
    fields("m_Biome", m_Biome)("m_Tier", m_Tier);
    fields("m_ObjectiveList", m_ObjectiveList)("m_RelicDataList", m_RelicDataList);
    fields("m_MapDataList", m_MapDataList)("m_ArmyDataList", m_ArmyDataList)("m_SpawnPatternList", m_SpawnPatternList);
}

int KM_SO_BattleData::RandomWeight() {
    // 0 stands for not yet worked out, so a weight set in the data wins, and a computed one is
    // kept even if the lists change later.
    if (m_RandomWeight == 0) CalculateRandomWeight();
    return m_RandomWeight;
}

void KM_SO_BattleData::CalculateRandomWeight() {
    // 2 maps, 3 armies and 2 patterns weigh 12. One empty list makes it 0, and such a battle is
    // never drawn.
    m_RandomWeight = Count(m_MapDataList) * Count(m_ArmyDataList) * Count(m_SpawnPatternList);
}

KM_SO_MapData* KM_SO_BattleData::GetRandomMapData(int seed, const std::string& lastMapDataID) const {
    std::vector<KM_SO_MapData*> others = m_MapDataList;
    std::erase_if(others, [&](const KM_SO_MapData* map) { return map->MapName() == lastMapDataID; });
    // If the last map was the only choice, it is allowed again rather than leaving nothing to
    // pick.
    return SeededPick(others.empty() ? m_MapDataList : others, seed);
}

KM_SO_EnemyArmyData* KM_SO_BattleData::GetRandomArmyData(int seed) const {
    return SeededPick(m_ArmyDataList, seed);
}

KM_SO_EnemySpawnPattern* KM_SO_BattleData::GetRandomSpawnPattern(int seed) const {
    return SeededPick(m_SpawnPatternList, seed);
}

KM_SO_BattleData::Elements KM_SO_BattleData::GetRandomBattleElements(int seed) const {
    // One index serves all three lists, so entries at the same position belong together. An army
    // or pattern list too short for the index makes at throw.
    const int index = RandomGenerator(seed).Range(0, Count(m_MapDataList));
    return {m_MapDataList.at(index), m_ArmyDataList.at(index), m_SpawnPatternList.at(index)};
}

void KM_SO_BattleDataList::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}

KM_SO_BattleData* KM_SO_BattleDataList::GetRandomBattleData(int seed, int tier, KM_Biome::Biome biome,
                                                            const std::string& lastBattleID) const {
    std::vector<KM_SO_BattleData*> candidates;
    int totalWeight = 0;
    for (KM_SO_BattleData* battle : m_DataList) {
        if (!battle->IsRandomBattle() || battle->Biome() != biome) continue;
        // A tier of 0 or less accepts every tier.
        if (tier > 0 && battle->Tier() != tier) continue;
        // No fallback here, unlike for maps: if the last battle was the only match, the result is
        // null.
        if (!lastBattleID.empty() && battle->BattleID() == lastBattleID) continue;
        candidates.push_back(battle);
        totalWeight += battle->RandomWeight();
    }

    // With weights 12 and 4 the total is 16: a roll of 13 falls to 1 after the first battle and to
    // -3 after the second, which is returned.
    int roll = RandomGenerator(seed).Range(0, totalWeight);
    for (KM_SO_BattleData* battle : candidates) {
        roll -= battle->RandomWeight();
        if (roll < 0) return battle;
    }
    return nullptr;
}

KM_SO_BattleData* KM_SO_BattleDataList::GetBattleDataByID(const std::string& id) const {
    return CardLists::FindBy(m_DataList, &KM_SO_BattleData::BattleID, id);
}
