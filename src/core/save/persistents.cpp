/*
 * Resets what is carried between scenes, takes a battle's destroyed cards out of the run, and
 * works out the hand size.
 */
#include "core/save/persistents.h"

#include "cards/data/global_stats_mod.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/commanders/commander_data.h"

REGISTER_TYPE(PersistentsDataManager);
REGISTER_TYPE(KM_SO_Persistents);

// The list of destroyed cards is emptied too, so `RemoveDestroyedCardsFromSaveData` has to come
// first.
void KM_BattlePersistents::Reset() {
    *this = {.battleDataID = battleDataID};
}

void KM_BattlePersistents::RemoveDestroyedCardsFromSaveData() {
    for (const std::string& cardID : m_DestroyedCardList) KM_SaveDataContainer::Run().DiscardCardByID(cardID);
    // Without this a second call would discard the same ids again.
    m_DestroyedCardList.clear();
}

void PersistentsDataManager::ResetPersistents() {
    battlePersistents.Reset();
    eventPersistents.Reset();
    m_ChoosenCommanderData = nullptr;
}

void KM_SO_Persistents::Describe(Fields& fields) {
    fields.Required("m_GameParameters", m_GameParameters);
    fields.Required("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    fields.Required("m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
}

int KM_SO_Persistents::GetCardHandSize() const {
    const KM_SO_CommanderData* commander = ChoosenCommanderData();
    if (!commander) return 1;
    // A commander's 5 with modifiers of -3 and -4 and no buff makes -2, which the clamp raises to
    // 1.
    const int size = commander->m_CardHandSize + m_PlayerGlobalStatsMod->CardHandSizeMod() +
                     m_EnemyGlobalStatsMod->CardHandSizeMod() +
                     KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::MordBattleCardNum);
    return Clamp(size, 1, m_GameParameters->CARD_HAND_SIZE_MAX());
}
