#pragma once

#include "battle/map/map_data.h"
#include "engine/engine.h"

namespace Kesh::Qyv::LevelEditor {

/// Sits on a prop that the level editor placed, with the record that the map keeps of it.
class KM_PlacedProp final : public Component {
public:
    /// Keeps a copy of the cells, so that the caller's list may change afterwards.
    void Init(std::string propID, const std::vector<int>& gridIndexes, const Vec3& position, const Quat& rotation);

    const KM_PlacedPropsData& Data() const { return m_Data; }
    KM_PlacedPropsData& Data() { return m_Data; }
    const std::vector<int>& GetPlacedGridIndexes() const { return m_Data.m_PlacedGridIndex; }
    bool IsAtGridIndex(int gridIndex) const;

private:
    KM_PlacedPropsData m_Data;
};

/// Sits on a building or destructible that the level editor placed. Its template says whether units may still walk
/// over its cells.
class KM_PlacedAddEntity final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string ID, const std::vector<int>& gridIndex, const Vec3& pos, const Quat& rotation);

    const KM_PlacedAddEntityData& Data() const { return m_Data; }
    KM_PlacedAddEntityData& Data() { return m_Data; }
    bool IsWalkable() const { return m_IsWalkable; }
    const std::vector<int>& GetPlacedGridIndexes() const { return m_Data.m_PlacedGridIndex; }
    bool IsAtGridIndex(int gridIndex) const;

private:
    KM_PlacedAddEntityData m_Data;
    bool m_IsWalkable = false;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_PlacedAddEntity;
using Kesh::Qyv::LevelEditor::KM_PlacedProp;
