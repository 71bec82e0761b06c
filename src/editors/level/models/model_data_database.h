#pragma once

#include "engine/engine.h"

class KM_SO_ModelData;

namespace Kesh::Qyv::LevelEditor {

/// The models of one level editor palette.
class KM_SO_ModelDataDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// The first with that id, or null.
    KM_SO_ModelData* GetModelSOByID(const std::string& id) const;
    const std::vector<KM_SO_ModelData*>& ModelDataList() const { return m_ModelDataList; }

private:
    std::vector<KM_SO_ModelData*> m_ModelDataList;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_SO_ModelDataDatabase;
