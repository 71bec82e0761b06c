#pragma once

#include "engine/engine.h"

class KM_SO_GameParameters;

/// The player's mana for one battle.
class KM_SO_BattleResources final : public Asset {
public:
    /// Raised by AddMana, except for spending during the tutorial.
    Event<> OnManaChanged;

    void Describe(Fields& fields) override;
    /// Sets the mana a battle starts with, silently.
    void Init();
    /// Negative to spend. The result stays between 0 and the maximum.
    void AddMana(float value);
    float GetMaxMana() const;
    float GetCurrentMana() const { return m_CurrentMana; }
    bool MaxManaReached() const { return m_MaxManaReached; }

private:
    KM_SO_GameParameters* m_GameParameters = nullptr;
    float m_CurrentMana = 0;
    bool m_MaxManaReached = false;
};
