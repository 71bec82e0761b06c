#include "campaign/events/event_tag_manager.h"

#include "campaign/events/event_database.h"
#include "cards/data/card_database.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "progression/rewards/reward_result_manager.h"

REGISTER_TYPE(KM_EventTagManager);

void KM_EventTagManager::Describe(Fields& fields) {
    fields("rewardResultManager", rewardResultManager);
    fields("m_PlayerRelicPersistents", m_PlayerRelicPersistents);
    fields("eventDatabase", eventDatabase);
    fields("squadDatabase", squadDatabase);
    fields("spellDatabase", spellDatabase);
    fields("utilityCardDatabase", utilityCardDatabase);
    fields("relicDatabase", relicDatabase);
    fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    fields("m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
    fields("m_BetterColor", m_BetterColor);
    fields("m_WorstColor", m_WorstColor);
}
