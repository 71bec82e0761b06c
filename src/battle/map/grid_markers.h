#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

/// Tints the cells on which an aimed card may and may not land.
class KM_GridMarkers final : public MyTools_GenericSingleton<KM_GridMarkers> {
public:
    void Describe(Fields& fields) override;

    /// One hidden marker for each cell of the active map.
    void InitiateGridMarkers();
    /// Hides none, and reports the invalid cells to the spell manager.
    void ShowGridMarkers(const std::vector<int>& validGridIndexes, const std::vector<int>& invalidGridIndexes);
    void HideGridMarkers();
    Ref<KM_GridMarker> GetGridMarkerByGridIndex(int gridIndex) const;
    const Color& ValidGridMarkerColor() const { return m_ValidGridMarkerColor; }
    const Color& InvalidGridMarkerColor() const { return m_InvalidGridMarkerColor; }
    const std::vector<Ref<KM_GridMarker>>& ActiveGridMarker() const { return m_ActiveGridMarker; }

private:
    Ref<SceneObject> m_GridMarkerPrefab;
    Ref<SceneObject> m_GridMakerHolder;
    Color m_ValidGridMarkerColor;
    Color m_InvalidGridMarkerColor;
    bool m_ShowAllGridMarkers = false;

    /// In cell order.
    std::vector<Ref<KM_GridMarker>> m_ActiveGridMarker;
};
