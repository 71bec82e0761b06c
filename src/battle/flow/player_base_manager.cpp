/*
 * Feeds the player base's health bar and grants the starting mana. The shared data assets are
 * picked up at creation, the first frame fills the bar from the saved run, and each physics step
 * then overwrites it from the building itself. Because the building is looked up on demand, a step
 * that finds none leaves the bar as it was.
 */
#include "battle/flow/player_base_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle_ui/hud/base_health_ui.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_skin_database.h"

REGISTER_TYPE(KM_PlayerBaseManager);

void KM_PlayerBaseManager::Describe(Fields& fields) {
    fields("m_PlayerBaseUI", m_PlayerBaseUI);
}

void KM_PlayerBaseManager::OnCreated() {
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    BuildingRuntimeSets = holder.PlayerBuildingRuntimeSets;
    m_Persistents = holder.persistents;
    m_PlayerResources = holder.m_PlayerResource;
    m_CommanderSkinDatabase = holder.commanderSkinDatabase;
    // Set ahead of the base call, so that the base class's own creation step already sees the
    // value.
    singletonDestroyOnLoad = true;
    MyTools_GenericSingleton::OnCreated();
}

void KM_PlayerBaseManager::OnFirstFrame() {
    const KM_SO_CommanderData* commander = m_Persistents->ChoosenCommanderData();
    if (!commander) return;
    m_PlayerResources->AddMana(static_cast<float>(commander->m_StartingMana));
    if (!m_PlayerBaseUI) return;
    // The bar starts from the run's numbers, since the building may not be there yet to ask.
    const KM_GameData& run = KM_SaveDataContainer::Run();
    Sprite* head = m_CommanderSkinDatabase->GetHeadIconForSkin(commander->commanderID, run.GetCommanderSkinID());
    m_PlayerBaseUI->Init(head, static_cast<float>(run.Health()), static_cast<float>(run.MaxHealth()));
}

void KM_PlayerBaseManager::OnPhysicsStep() {
    const Ref<KM_Building> base = PlayerBase();
    if (base && m_PlayerBaseUI)
        m_PlayerBaseUI->UpdateHealth(static_cast<float>(base->GetCurrentHealth()),
                                     static_cast<float>(base->GetMaxHealth()));
}

Ref<KM_Building> KM_PlayerBaseManager::PlayerBase() {
    // An empty result is not final: the lookup repeats on each call until a base turns up, and
    // from then on the stored reference answers.
    if (!m_PlayerBase) m_PlayerBase = BuildingRuntimeSets->FirstOfType(KM_BuildingType::PLAYER_BASE);
    return m_PlayerBase;
}
