/*
 * When created, fetches the shared relic holders and, in relic debug mode, replaces the contents
 * of both with the debugger's lists. Otherwise the holders keep the relics they already have.
 */
#include "cards/relics/relic_manager.h"

#include "battle/flow/battle_scene_debugger.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"

namespace {

// Empties the holder first, so nothing from before mixes with the list. Without stacking, a relic
// listed twice goes in once.
void Refill(KM_SO_RelicPersistents& holder, const std::vector<KM_SO_RelicData*>& relics, bool canBeStacked) {
    holder.Reset();
    for (KM_SO_RelicData* relic : relics) {
        holder.AddRelic(relic, canBeStacked);
    }
}

}  // namespace

REGISTER_TYPE(KM_RelicManager);

void KM_RelicManager::OnCreated() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    m_PlayerRelicPersistents = shared->m_PlayerRelicPersistents;
    m_EnemyRelicPersistents = shared->m_EnemyRelicPersistents;
    m_BattleSceneDebugger = shared->m_BattleSceneDebugger;
    if (m_BattleSceneDebugger && m_BattleSceneDebugger->m_Relic_DebugMode) {
        Refill(*m_PlayerRelicPersistents, m_BattleSceneDebugger->m_PlayerRelics_Value, false);
        Refill(*m_EnemyRelicPersistents, m_BattleSceneDebugger->m_EnemyRelics_Value, true);
    }
}
