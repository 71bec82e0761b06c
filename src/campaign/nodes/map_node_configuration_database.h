#pragma once

#include "campaign/nodes/map_node_configuration_data.h"

/// One preset map configuration.
class KM_SO_MapNodeConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    KM_MapNodeConfigurationData mapNodeConfigurationData;
};

/// The map configurations that scenarios can name.
class KM_SO_MapNodeConfigurationDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    void ResetMapNodeConfigPool();
    void AddPresetMapNodeConfigsToConfigList();
    void AddToConfigList(const KM_MapNodeConfigurationData& config);
    bool CheckIfSameIdExist(const std::string& id) const;
    /// Null when the pool lacks the id. Valid until the pool changes.
    const KM_MapNodeConfigurationData* GetMapNodeConfigDataByID(const std::string& id) const;
    void DebugMapNodeConfigs() const;

    std::vector<KM_MapNodeConfigurationData> m_MapNodeConfigDataListPool;
    std::vector<KM_SO_MapNodeConfiguration*> m_PresetMapNodeConfigList;
    std::string presetMapNodeConfigSOFolderPath;
};
