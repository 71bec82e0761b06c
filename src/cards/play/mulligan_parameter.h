/*
 * Carries a mulligan's base cooldown and prices, each paired with the step to add per use. The
 * values come in through the constructor or Describe, and the rest of the class only reads them.
 */
#pragma once

#include "engine/engine.h"

/// A commander's mulligan tuning. The incremental values are added once for each use in a battle.
class KM_SO_MulliganParameter final : public Asset {
public:
    KM_SO_MulliganParameter() = default;
    // The two floats and the four ints each form a run of one type, so arguments swapped within a
    // run still compile. Keep each base value directly before its increment.
    KM_SO_MulliganParameter(std::string id, float cooldown, float cooldownIncrementalValue, int cooldownPrice,
                            int cooldownPriceIncrementalValue, int normalPrice, int normalPriceIncrementalValue,
                            bool reduceCooldownPrice);

    void Describe(Fields& fields) override;

    const std::string& ID() const { return m_ID; }
    float Cooldown() const { return m_Cooldown; }
    // Nothing here counts uses or adds this up; the caller does. A cooldown of 10 with a step of 2
    // gives 14 after two uses.
    float CooldownIncrementalValue() const { return m_CooldownIncrementalValue; }
    int CooldownPrice() const { return m_CooldownPrice; }
    int CooldownPriceIncrementalValue() const { return m_CooldownPriceIncrementalValue; }
    int NormalPrice() const { return m_NormalPrice; }
    int NormalPriceIncrementalValue() const { return m_NormalPriceIncrementalValue; }
    bool ReduceCooldownPrice() const { return m_ReduceCooldownPrice; }

private:
    std::string m_ID;
    float m_Cooldown = 0;
    float m_CooldownIncrementalValue = 0;
    int m_CooldownPrice = 0;
    int m_CooldownPriceIncrementalValue = 0;
    int m_NormalPrice = 0;
    int m_NormalPriceIncrementalValue = 0;
    bool m_ReduceCooldownPrice = false;  ///< The cooldown price shrinks as the cooldown runs.
};
