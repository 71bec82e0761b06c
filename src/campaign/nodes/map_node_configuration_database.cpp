/*
 * Keeps a pool of map configurations that are looked up by their id. Presets are separate assets
 * whose data is copied into the pool, beside configurations that are added directly. The lookup
 * reads the pool alone, so a preset can be found only after the presets have been added. A reset
 * empties the pool but keeps the preset list, so the presets can be added again afterwards.
 */
#include "campaign/nodes/map_node_configuration_database.h"

REGISTER_TYPE(KM_SO_MapNodeConfiguration);
REGISTER_TYPE(KM_SO_MapNodeConfigurationDatabase);

void KM_SO_MapNodeConfiguration::Describe(Fields& fields) {
    fields("mapNodeConfigurationData", mapNodeConfigurationData);
}

void KM_SO_MapNodeConfigurationDatabase::Describe(Fields& fields) {
    fields("m_MapNodeConfigDataListPool", m_MapNodeConfigDataListPool);
    fields("m_PresetMapNodeConfigList", m_PresetMapNodeConfigList);
    fields("presetMapNodeConfigSOFolderPath", presetMapNodeConfigSOFolderPath);
}

void KM_SO_MapNodeConfigurationDatabase::ResetMapNodeConfigPool() {
    m_MapNodeConfigDataListPool.clear();
}

void KM_SO_MapNodeConfigurationDatabase::AddPresetMapNodeConfigsToConfigList() {
    for (const KM_SO_MapNodeConfiguration* preset : m_PresetMapNodeConfigList) {
        const KM_MapNodeConfigurationData& config = preset->mapNodeConfigurationData;
        // Once each: the loader asks for them again for every scenario it checks, and the pool must not grow.
        if (!CheckIfSameIdExist(config.configID)) m_MapNodeConfigDataListPool.push_back(config);
    }
}

void KM_SO_MapNodeConfigurationDatabase::AddToConfigList(const KM_MapNodeConfigurationData& config) {
    // Unlike the presets, this takes a config whose id is already in the pool; the lookup then
    // returns the earlier entry.
    m_MapNodeConfigDataListPool.push_back(config);
}

void KM_SO_MapNodeConfigurationDatabase::DebugMapNodeConfigs() const {
    for (const KM_MapNodeConfigurationData& config : m_MapNodeConfigDataListPool) {
        Log::Info("{}", config.configID);
        Log::Info("{}", config.mapSizeY);
    }
}

bool KM_SO_MapNodeConfigurationDatabase::CheckIfSameIdExist(const std::string& id) const {
    return GetMapNodeConfigDataByID(id) != nullptr;
}

const KM_MapNodeConfigurationData* KM_SO_MapNodeConfigurationDatabase::GetMapNodeConfigDataByID(
    const std::string& id) const {
    const auto found = std::ranges::find(m_MapNodeConfigDataListPool, id, &KM_MapNodeConfigurationData::configID);
    // The pointer leads into the vector itself, so a later push_back or clear can leave it
    // dangling.
    return found == m_MapNodeConfigDataListPool.end() ? nullptr : &*found;
}
