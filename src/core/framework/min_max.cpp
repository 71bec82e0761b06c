/*
 * Describes ranges and weights and draws random values from a range.
 */
#include "core/framework/min_max.h"

#include "engine/engine.h"

void KM_MinMax::Describe(Fields& fields) {
    fields("minValue", minValue);
    fields("maxValue", maxValue);
}

float KM_MinMax::GetRandomValue() const {
    return Random::Range(minValue, maxValue);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float KM_MinMax::GetRoundedRandomValue() const {
    return RoundHalfEven(GetRandomValue());
}

void KM_WeightRandom::Describe(Fields& fields) {
    fields("m_Weight", m_Weight);
    fields("m_WeightRange", m_WeightRange);
}
