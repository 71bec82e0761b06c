/*
 * Stores the id, cells, position and rotation of a placed object in its record and answers whether
 * it covers a given cell. Init must run before the cell queries, which otherwise search an empty
 * list.
 */
#include "editors/level/models/placed_objects.h"

namespace Kesh::Qyv::LevelEditor {

void KM_PlacedProp::Init(std::string propID, const std::vector<int>& gridIndexes, const Vec3& position,
                         const Quat& rotation) {
    // The whole record is replaced, so nothing of an earlier Init remains.
    m_Data = KM_PlacedPropsData{std::move(propID), gridIndexes, position, rotation};
}

bool KM_PlacedProp::IsAtGridIndex(int gridIndex) const {
    return std::ranges::count(m_Data.m_PlacedGridIndex, gridIndex) > 0;
}

void KM_PlacedAddEntity::Describe(Fields& fields) {
    // Just the walkable flag is a described field; the record comes from Init.
    fields("m_IsWalkable", m_IsWalkable);
}

void KM_PlacedAddEntity::Init(std::string ID, const std::vector<int>& gridIndex, const Vec3& pos,
                              const Quat& rotation) {
    m_Data = KM_PlacedAddEntityData{std::move(ID), gridIndex, pos, rotation};
}

bool KM_PlacedAddEntity::IsAtGridIndex(int gridIndex) const {
    return std::ranges::count(m_Data.m_PlacedGridIndex, gridIndex) > 0;
}

REGISTER_TYPE(KM_PlacedProp);
REGISTER_TYPE(KM_PlacedAddEntity);

}  // namespace Kesh::Qyv::LevelEditor
