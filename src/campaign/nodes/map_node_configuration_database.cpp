#include "campaign/nodes/map_node_configuration_database.h"

REGISTER_TYPE(KM_SO_MapNodeConfigurationDatabase);

void KM_SO_MapNodeConfigurationDatabase::Describe(Fields& fields) {
    fields("m_MapNodeConfigDataListPool", m_MapNodeConfigDataListPool);
    fields("m_PresetMapNodeConfigList", m_PresetMapNodeConfigList);
    fields("presetMapNodeConfigSOFolderPath", presetMapNodeConfigSOFolderPath);
}
