/*
 * Gives cards two effects on the player's resources: mana through the battle's resource asset, and
 * health through the base found in the building sets. Describe binds the fields of the base class
 * first and then those of the effect, and DoActivate runs as a routine that does its work at once
 * and then waits a frame.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/units/stat.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/shared_rules.h"
#include "engine/data/strings.h"

class KM_SO_CE_GainMana final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_ManaAmount", m_ManaAmount).Required("m_BattleResource", m_BattleResource);
    }

    Routine DoActivate() override {
        m_BattleResource->AddMana(static_cast<float>(m_ManaAmount));
        // The co_await also makes this function a coroutine, which its Routine result needs as
        // nothing is returned.
        co_await WaitFrame();
    }

    std::string ProcessDescription(const std::string& description) const override {
        // With m_ManaAmount at 3, "Gain [MANA_AMOUNT]" becomes "Gain 3".
        return ReplaceAll(description, "[MANA_AMOUNT]", std::to_string(m_ManaAmount));
    }

private:
    int m_ManaAmount = 0;
    KM_SO_BattleResources* m_BattleResource = nullptr;
};
REGISTER_TYPE(KM_SO_CE_GainMana);

/// Heals the player's base by a fixed amount, or by a share of the health it has left.
class KM_SO_CE_ModifyPlayerBaseHelath final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    Routine DoActivate() override {
        if (const Ref<KM_Building> base = FindPlayerBase(*m_BuildingRuntimeSets)) {
            // With 80 health left, a value of 0.5 restores 40, while INCREASE with 20 restores 20
            // whatever is left.
            base->RestoreHealth(HealthAmount(m_CalculationType, m_Value, base->GetCurrentHealth()));
        }
        co_await WaitFrame();
    }

private:
    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_ModifyPlayerBaseHelath);
