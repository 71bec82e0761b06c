#include "progression/commanders/ascension_data.h"

REGISTER_TYPE(KM_SO_AscensionData);

void KM_SO_AscensionData::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}
