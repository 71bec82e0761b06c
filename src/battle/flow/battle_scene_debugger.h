/*
 * Declares a plain set of switches and values that other battle code reads directly through public
 * fields. A value counts only while its switch is on, so it can stay filled in while the override
 * is off. All switches start off.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_BattleObjective;
class KM_SO_DeckData;
class KM_SO_DrawBehavior;
class KM_SO_EnemyArmyData;
class KM_SO_EnemySpawnPattern;
class KM_SO_MapData;
class KM_SO_MulliganParameter;
class KM_SO_RelicData;

/// Overrides for trying things out in a battle: each switch is followed by the values it puts in force.
class KM_SO_BattleSceneDebugger final : public Asset {
public:
    void Describe(Fields& fields) override;
    void DebugModeOn();
    void DebugModeOff();

    // Text only: the keys themselves are read by KM_BattleSceneManager, so a change of keys has to
    // be made in both places.
    std::string Cheats = "F10 = Instant Lose\nF11 = Instant Win\nF12 = Back To Main menu\n";
    bool m_ActivateShortcutCheat = false;
    bool m_PlayerBaseHealth_DebugMode = false;
    int m_PlayerBaseHealth_Value = 0;
    bool m_ManaRegen_DebugMode = false;
    float m_ManaGenerationRate = 0;
    int m_ManaPerGeneration = 0;
    bool m_PlayerDeck_DebugMode = false;
    KM_SO_DeckData* m_PlayerDeck_Value = nullptr;
    bool m_EnemyArmy_DebugMode = false;
    KM_SO_EnemyArmyData* m_EnemyArmy_Value = nullptr;
    bool m_EnemySpawnPattern_DebugMode = false;
    KM_SO_EnemySpawnPattern* m_EnemySpawnPattern_Value = nullptr;
    // One switch governs both relic lists.
    bool m_Relic_DebugMode = false;
    std::vector<KM_SO_RelicData*> m_PlayerRelics_Value;
    std::vector<KM_SO_RelicData*> m_EnemyRelics_Value;
    bool m_MapData_DebugMode = false;
    KM_SO_MapData* m_MapData_Value = nullptr;
    bool m_Objective_DebugMode = false;
    // Replaces the objectives of the battle as a whole instead of adding to them.
    std::vector<KM_SO_BattleObjective*> m_ObjectiveList;
    bool m_CardHandSizeDebugMode = false;
    int m_CardHandSize = 0;
    bool m_Mulligan_DebugMode = false;
    KM_SO_MulliganParameter* m_MulliganParameter = nullptr;
    bool m_Draw_DebugMode = false;
    KM_SO_DrawBehavior* m_DrawBehavior = nullptr;
    bool m_ShuffleDebugMode = false;
    // A value despite its type, so the methods that flip all switches leave it alone.
    bool m_ShuffleDeck = false;

private:
    void SetAllSwitches(bool on);
};
