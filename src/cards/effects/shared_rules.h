#pragma once

#include "battle/buildings/building_type.h"
#include "battle/units/stat.h"
#include "cards/data/card_types.h"
#include "engine/engine.h"

class KM_Building;
class KM_SO_BuildingRuntimeSets;
class KM_SO_GlobalStatsMod;

// The rules that relics and perks have in common. A change is made with Apply(1) and taken back with Apply(-1).

/// Empty when the set holds none.
Ref<KM_Building> FindPlayerBase(const KM_SO_BuildingRuntimeSets& buildings);

/// A fixed amount for INCREASE, else that share of `health`.
int HealthAmount(KM_StatsModifierCalculationType calculation, float value, int health);

/// Draws random cards of a kind into the hand. Misses are logged in the name of `effect`.
void DrawCardsSequence(KM_CardType cardType, int amount, const Asset& effect);

/// Compares the player base's health, or the share of it that is left.
class BaseHealthTest {
public:
    void Describe(Fields& fields);
    bool Holds() const;

private:
    KM_SO_BuildingRuntimeSets* m_PlayerBuildings = nullptr;
    KM_ValueComparisonType m_ValueComparisonType = KM_ValueComparisonType::EQUAL;
    bool m_UsePercentage = false;
    int m_PlayerBaseHpAmount = 0;
    float m_PlayerBaseHpPercentage = 0;  ///< 0.5 is half.
};

/// Changes the cost of all cards of a kind, or of those now in the hand; the latter is never taken back.
class CardCostChange {
public:
    void Describe(Fields& fields);
    void Apply(float sign) const;

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
    KM_SO_GlobalStatsMod* m_GlobatStatsMod = nullptr;
    bool m_InHandOnly = false;
    bool m_ResetAfterCardDiscarded = false;
};

/// Speeds up the mana of one type of building.
class ManaGainChange {
public:
    explicit ManaGainChange(float modValue = 0) : m_ModValue(modValue) {}
    void Describe(Fields& fields);
    void Apply(float sign) const;

private:
    KM_BuildingType m_BuildingType = KM_BuildingType::PLAYER_BASE;
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_ModValue;
};

class MulliganChange {
public:
    void Describe(Fields& fields);

protected:
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
    KM_StatsModifierCalculationType m_ModifierCalculationType = KM_StatsModifierCalculationType::NONE;
    float m_ModifierValue = 0;
};

struct MulliganCooldownChange : MulliganChange {
    void Apply(float sign) const;
};

struct MulliganCostChange : MulliganChange {
    void Apply(float sign) const;
};

/// The fields of a change to one stat.
struct StatChange {
    void Describe(Fields& fields);

    KM_StatsType m_StatsType = KM_StatsType::NONE;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
};

/// A relic or perk effect that makes its change at each start and repeat, and takes it back at each end.
template <class Effect, class Controller, class Change>
class ChangeEffect : public Effect {
public:
    void Describe(Fields& fields) override {
        Effect::Describe(fields);
        m_Change.Describe(fields);
    }
    void OnStart(Controller&) override { m_Change.Apply(1); }
    void OnUpdate(Controller& controller) override { OnStart(controller); }
    void OnEnd(Controller&) override {
        if (this->ResetEffectOnEnd()) {
            m_Change.Apply(-1);
        }
    }

protected:
    Change m_Change;
};
