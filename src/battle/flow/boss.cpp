/*
 * Keeps each boss's battle ids and picks one of them from a seed, and looks bosses up by id or
 * name. Boss battles sit in one list, elite battles in one list per tier, with tier 1 at index 0.
 */
#include "battle/flow/boss.h"

#include "battle/flow/seeded_pick.h"
#include "cards/data/lists.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_Boss);
REGISTER_TYPE(KM_SO_BossDatabase);

void KM_SO_Boss::IDList::Describe(Fields& fields) {
    fields("idList", idList);
}

void KM_SO_Boss::Describe(Fields& fields) {
    fields("bossID", bossID)("bossName", bossName)("bossSprite", bossSprite);
    fields("bossBattleIDList", bossBattleIDList)("eliteBattleIDList", eliteBattleIDList);
}

void KM_SO_Boss::AddBossBattle(std::string id) {
    bossBattleIDList.idList.push_back(std::move(id));
}

void KM_SO_Boss::AddEliteBattle(std::string id, int tier) {
    // Grows the list up to the tier asked for: tier 3 on an empty boss makes three lists, leaves
    // the first two empty and puts the id at index 2.
    if (tier > Count(eliteBattleIDList)) eliteBattleIDList.resize(tier);
    eliteBattleIDList.at(tier - 1).idList.push_back(std::move(id));
}

std::string KM_SO_Boss::GetRandomBossBattle(int seed) const {
    return SeededPick(bossBattleIDList.idList, seed);
}

std::string KM_SO_Boss::GetRandomEliteBattle(int seed, int tier) const {
    // With three lists, tier 5 becomes min(5, 3) - 1 = 2, the last list. A tier below 1, or a boss
    // without elite lists, makes at throw.
    return SeededPick(eliteBattleIDList.at(std::min(tier, Count(eliteBattleIDList)) - 1).idList, seed);
}

void KM_SO_BossDatabase::Describe(Fields& fields) {
    fields("m_BossList", m_BossList);
}

KM_SO_Boss* KM_SO_BossDatabase::GetBossDataByID(const std::string& id) const {
    return CardLists::FindBy(m_BossList, &KM_SO_Boss::BossID, id);
}

KM_SO_Boss* KM_SO_BossDatabase::GetBossDataByName(const std::string& name) const {
    return CardLists::FindBy(m_BossList, &KM_SO_Boss::BossName, name);
}

std::vector<std::string> KM_SO_BossDatabase::GetBossNameStringList() const {
    return CardLists::KeysOf(m_BossList, &KM_SO_Boss::BossName);
}
