/*
 * Stores debugging overrides for a battle and flips their switches together. Describe ties each
 * field to its stored name, while DebugModeOn and DebugModeOff both go through SetAllSwitches. The
 * values beside the switches are left as they were.
 */
#include "battle/flow/battle_scene_debugger.h"

#include "battle/flow/battle_objective.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/map/map_database.h"
#include "cards/data/deck_data.h"
#include "cards/play/draw_behavior.h"
#include "cards/play/mulligan_parameter.h"
#include "cards/relics/relic_data.h"

REGISTER_TYPE(KM_SO_BattleSceneDebugger);

void KM_SO_BattleSceneDebugger::Describe(Fields& fields) {
    // The quoted names identify the stored fields, so renaming one here separates it from data
    // saved under the old name.
    fields("Cheats", Cheats)("m_ActivateShortcutCheat", m_ActivateShortcutCheat);
    fields("m_PlayerBaseHealth_DebugMode", m_PlayerBaseHealth_DebugMode);
    fields("m_PlayerBaseHealth_Value", m_PlayerBaseHealth_Value);
    fields("m_ManaRegen_DebugMode", m_ManaRegen_DebugMode);
    fields("m_ManaGenerationRate", m_ManaGenerationRate)("m_ManaPerGeneration", m_ManaPerGeneration);
    fields("m_PlayerDeck_DebugMode", m_PlayerDeck_DebugMode)("m_PlayerDeck_Value", m_PlayerDeck_Value);
    fields("m_EnemyArmy_DebugMode", m_EnemyArmy_DebugMode)("m_EnemyArmy_Value", m_EnemyArmy_Value);
    fields("m_EnemySpawnPattern_DebugMode", m_EnemySpawnPattern_DebugMode);
    fields("m_EnemySpawnPattern_Value", m_EnemySpawnPattern_Value);
    fields("m_Relic_DebugMode", m_Relic_DebugMode);
    fields("m_PlayerRelics_Value", m_PlayerRelics_Value)("m_EnemyRelics_Value", m_EnemyRelics_Value);
    fields("m_MapData_DebugMode", m_MapData_DebugMode)("m_MapData_Value", m_MapData_Value);
    fields("m_Objective_DebugMode", m_Objective_DebugMode)("m_ObjectiveList", m_ObjectiveList);
    fields("m_CardHandSizeDebugMode", m_CardHandSizeDebugMode)("m_CardHandSize", m_CardHandSize);
    fields("m_Mulligan_DebugMode", m_Mulligan_DebugMode)("m_MulliganParameter", m_MulliganParameter);
    fields("m_Draw_DebugMode", m_Draw_DebugMode)("m_DrawBehavior", m_DrawBehavior);
    fields("m_ShuffleDebugMode", m_ShuffleDebugMode)("m_ShuffleDeck", m_ShuffleDeck);
}

void KM_SO_BattleSceneDebugger::DebugModeOn() {
    // Every override comes into force with whatever value it holds, set or not. An empty
    // m_ObjectiveList, for instance, then gives the battle no objectives at all.
    SetAllSwitches(true);
}

void KM_SO_BattleSceneDebugger::DebugModeOff() {
    SetAllSwitches(false);
}

void KM_SO_BattleSceneDebugger::SetAllSwitches(bool on) {
    // The list is kept by hand: a new switch has to be added here, or DebugModeOn and DebugModeOff
    // will pass it by. m_ShuffleDeck is missing on purpose of its role: it is the value that
    // m_ShuffleDebugMode puts in force, not a switch.
    for (bool* mode : {&m_ActivateShortcutCheat, &m_PlayerBaseHealth_DebugMode, &m_ManaRegen_DebugMode,
                       &m_PlayerDeck_DebugMode, &m_EnemyArmy_DebugMode, &m_EnemySpawnPattern_DebugMode,
                       &m_Relic_DebugMode, &m_MapData_DebugMode, &m_Objective_DebugMode, &m_CardHandSizeDebugMode,
                       &m_Mulligan_DebugMode, &m_Draw_DebugMode, &m_ShuffleDebugMode})
        *mode = on;
}
