#include "progression/commanders/commander_database.h"

#include "progression/commanders/commander_data.h"

REGISTER_TYPE(KM_SO_CommanderDatabase);

void KM_SO_CommanderDatabase::Describe(Fields& fields) {
    fields("commanderDataFolderPath", commanderDataFolderPath);
    fields("m_CommanderDataList", m_CommanderDataList);
}
