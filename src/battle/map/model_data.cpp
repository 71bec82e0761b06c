#include "battle/map/model_data.h"

REGISTER_TYPE(KM_SO_BuildingAddEntityDatabase);

void KM_SO_BuildingAddEntityDatabase::Describe(Fields& fields) {
    fields("BuildingDataFolder", BuildingDataFolder);
    fields("m_AdditionalEntityList", m_AdditionalEntityList);
}
