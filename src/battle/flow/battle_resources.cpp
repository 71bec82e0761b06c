/*
 * Sets the player's starting mana and applies every later gain or cost, limited by the game
 * parameters. Init has to run before each battle, since it also resets the flag for having reached
 * the maximum.
 */
#include "battle/flow/battle_resources.h"

#include "core/game_parameters.h"
#include "core/save/stored_values.h"
#include "progression/buffs/buff_bonus_control.h"

REGISTER_TYPE(KM_SO_BattleResources);

void KM_SO_BattleResources::Describe(Fields& fields) {
    fields.Required("m_GameParameters", m_GameParameters);
}

void KM_SO_BattleResources::Init() {
    m_MaxManaReached = GameData::Lables::IsTutorialRunning();
    // The tutorial starts with full mana, so the flag is already true.
    if (m_MaxManaReached) {
        m_CurrentMana = GetMaxMana();
        return;
    }
    const int bonus = KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::MroeBattleEnergy);
    m_CurrentMana = static_cast<float>(m_GameParameters->INITIAL_MANA + bonus);
}

void KM_SO_BattleResources::AddMana(float value) {
    const float maximum = GetMaxMana();
    m_CurrentMana = Clamp(m_CurrentMana + value, 0, maximum);
    // The cost has been taken by now; only the event is skipped.
    if (value < 0 && GameData::Lables::IsTutorialRunning()) return;
    if (m_CurrentMana == maximum) m_MaxManaReached = true;
    OnManaChanged.Invoke();
}

float KM_SO_BattleResources::GetMaxMana() const {
    return static_cast<float>(m_GameParameters->MAX_MANA());
}
