/*
 * Finds a model by id with a linear search over the list that the asset's described fields hold.
 */
#include "editors/level/models/model_data_database.h"

#include "battle/map/model_data.h"

namespace Kesh::Qyv::LevelEditor {

void KM_SO_ModelDataDatabase::Describe(Fields& fields) {
    fields("m_ModelDataList", m_ModelDataList);
}

KM_SO_ModelData* KM_SO_ModelDataDatabase::GetModelSOByID(const std::string& id) const {
    // The search reads the id through each pointer, so the entries must not be null.
    const auto found = std::ranges::find(m_ModelDataList, id, &KM_SO_ModelData::ID);
    return found == m_ModelDataList.end() ? nullptr : *found;
}

REGISTER_TYPE(KM_SO_ModelDataDatabase);

}  // namespace Kesh::Qyv::LevelEditor
