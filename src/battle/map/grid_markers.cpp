/*
 * Creates one marker for each cell of the active map, then shows, tints and hides them on request.
 * InitiateGridMarkers has to run first, since it fills the list that the other methods index by
 * cell number. ShowGridMarkers also hands the invalid cells to the spell manager when there is
 * one.
 */
#include "battle/map/grid_markers.h"

#include "battle/map/grid_marker.h"
#include "battle/map/map_data.h"
#include "battle/map/map_manager.h"
#include "cards/spells/spell_manager.h"

void KM_GridMarkers::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_GridMarkerPrefab", m_GridMarkerPrefab).Required("m_GridMakerHolder", m_GridMakerHolder);
    fields("m_ValidGridMarkerColor", m_ValidGridMarkerColor)("m_InvalidGridMarkerColor", m_InvalidGridMarkerColor);
    fields("m_ShowAllGridMarkers", m_ShowAllGridMarkers);
}

void KM_GridMarkers::InitiateGridMarkers() {
    const KM_MapData& map = *KM_MapManager::Instance()->GetActiveMap();
    for (const KM_GridData& cell : map.m_GridDataList) {
        const auto marker = Instantiate(m_GridMarkerPrefab, m_GridMakerHolder)->GetComponent<KM_GridMarker>();
        marker->InitGridMarker(cell.TopCorners(map.m_Vertices), {}, cell.m_GridIndex);
        marker->ChangeMarkerColor(m_InvalidGridMarkerColor);
        // The place in this list stands for the cell number, so the map has to give its cells in
        // index order.
        m_ActiveGridMarker.push_back(marker);
    }
}

void KM_GridMarkers::ShowGridMarkers(const std::vector<int>& validGridIndexes,
                                     const std::vector<int>& invalidGridIndexes) {
    if (m_ShowAllGridMarkers) {
        for (const auto& marker : m_ActiveGridMarker) marker->ShowGridMarker(true);
    }
    const auto show = [this](int cell, const Color& color) {
        // The checked access throws on a cell without a marker, so the unchecked one below it
        // stays in range.
        m_ActiveGridMarker.at(cell)->ShowGridMarker(true);
        m_ActiveGridMarker[cell]->ChangeMarkerColor(color);
    };
    // Valid cells come first, so a cell in both lists ends with the invalid colour.
    for (const int cell : validGridIndexes) show(cell, m_ValidGridMarkerColor);
    const Ref<KM_SpellManager> spells = KM_SpellManager::Existing();
    for (const int cell : invalidGridIndexes) {
        show(cell, m_InvalidGridMarkerColor);
        if (spells) spells->GridWithRedMarker().push_back(cell);
    }
}

void KM_GridMarkers::HideGridMarkers() {
    for (const auto& marker : m_ActiveGridMarker) marker->ShowGridMarker(false);
}

Ref<KM_GridMarker> KM_GridMarkers::GetGridMarkerByGridIndex(int gridIndex) const {
    return gridIndex >= 0 && gridIndex < Count(m_ActiveGridMarker) ? m_ActiveGridMarker[gridIndex] : nullptr;
}

REGISTER_TYPE(KM_GridMarkers);
