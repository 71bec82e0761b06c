#pragma once

#include "engine/engine.h"

class KM_SO_CommanderData;

/// Every commander, in the order in which the screens show them. A lookup gives null when nothing matches.
class KM_SO_CommanderDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    KM_SO_CommanderData* GetCommanderByID(const std::string& id) const;
    KM_SO_CommanderData* GetCommanderDataByName(const std::string& name) const;
    const std::vector<KM_SO_CommanderData*>& GetAllCommanderData() const { return m_CommanderDataList; }
    std::vector<std::string> GetCommanderNameStringList() const;
    /// Drops the empty entries.
    void CleanCommanderDatabase();

    std::string commanderDataFolderPath;
    std::vector<KM_SO_CommanderData*> m_CommanderDataList;
};
