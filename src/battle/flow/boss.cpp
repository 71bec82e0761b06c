#include "battle/flow/boss.h"

#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_Boss);
REGISTER_TYPE(KM_SO_BossDatabase);

void KM_SO_BossDatabase::Describe(Fields& fields) {
    fields("m_BossList", m_BossList);
}

void KM_SO_Boss::IDList::Describe(Fields& fields) {
    fields("idList", idList);
}

void KM_SO_Boss::Describe(Fields& fields) {
    fields("bossID", bossID);
    fields("bossName", bossName);
    fields("bossSprite", bossSprite);
    fields("bossBattleIDList", bossBattleIDList);
    fields("eliteBattleIDList", eliteBattleIDList);
}
