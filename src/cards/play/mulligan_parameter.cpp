/*
 * Holds the numbers that tune a mulligan: cooldown, cooldown price and normal price, each as a
 * base value and a step that KM_MulliganButton multiplies by the number of uses.
 */
#include "cards/play/mulligan_parameter.h"

REGISTER_TYPE(KM_SO_MulliganParameter);

// The four prices are neighbouring ints, so swapped arguments still compile; keep to base before
// step, and cooldown before normal.
KM_SO_MulliganParameter::KM_SO_MulliganParameter(std::string id, float cooldown, float cooldownIncrementalValue,
                                                 int cooldownPrice, int cooldownPriceIncrementalValue, int normalPrice,
                                                 int normalPriceIncrementalValue, bool reduceCooldownPrice)
    : m_ID(std::move(id)),
      m_Cooldown(cooldown),
      m_CooldownIncrementalValue(cooldownIncrementalValue),
      m_CooldownPrice(cooldownPrice),
      m_CooldownPriceIncrementalValue(cooldownPriceIncrementalValue),
      m_NormalPrice(normalPrice),
      m_NormalPriceIncrementalValue(normalPriceIncrementalValue),
      m_ReduceCooldownPrice(reduceCooldownPrice) {}

// A new value needs an entry here as well as in the constructor, or it is left out of the
// described fields.
void KM_SO_MulliganParameter::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_Cooldown", m_Cooldown)("m_CooldownIncrementalValue", m_CooldownIncrementalValue);
    fields("m_CooldownPrice", m_CooldownPrice)("m_CooldownPriceIncrementalValue", m_CooldownPriceIncrementalValue);
    fields("m_NormalPrice", m_NormalPrice)("m_NormalPriceIncrementalValue", m_NormalPriceIncrementalValue);
    fields("m_ReduceCooldownPrice", m_ReduceCooldownPrice);
}
