#include "battle/units/unit_runtime_sets.h"

#include "battle/units/unit.h"

REGISTER_TYPE(KM_SO_UnitRuntimeSets);

void KM_SO_UnitRuntimeSets::Describe(Fields& fields) {
    fields("m_UnitAllegiance", m_UnitAllegiance);
}
