/*
 * Looks commanders up by id or name with linear searches over one list, whose order also gives the
 * order of the names returned.
 */
#include "progression/commanders/commander_database.h"

#include "progression/commanders/commander_data.h"

REGISTER_TYPE(KM_SO_CommanderDatabase);

void KM_SO_CommanderDatabase::Describe(Fields& fields) {
    fields("commanderDataFolderPath", commanderDataFolderPath);
    fields("m_CommanderDataList", m_CommanderDataList);
}

KM_SO_CommanderData* KM_SO_CommanderDatabase::GetCommanderByID(const std::string& id) const {
    // The search reads through each pointer, so the list must hold no null entries;
    // CleanCommanderDatabase removes them. Of two commanders with the same id, the first is found.
    const auto found = std::ranges::find(m_CommanderDataList, id, &KM_SO_CommanderData::commanderID);
    return found == m_CommanderDataList.end() ? nullptr : *found;
}

KM_SO_CommanderData* KM_SO_CommanderDatabase::GetCommanderDataByName(const std::string& name) const {
    const auto found = std::ranges::find(m_CommanderDataList, name, &KM_SO_CommanderData::commanderName);
    return found == m_CommanderDataList.end() ? nullptr : *found;
}

std::vector<std::string> KM_SO_CommanderDatabase::GetCommanderNameStringList() const {
    std::vector<std::string> names;
    for (const KM_SO_CommanderData* commander : m_CommanderDataList) names.push_back(commander->commanderName);
    return names;
}

void KM_SO_CommanderDatabase::CleanCommanderDatabase() {
    // The remaining entries keep their order, but those after a removed one move to a lower index.
    std::erase(m_CommanderDataList, nullptr);
}
