#pragma once

#include "battle/lanes/placed_signpost_data.h"
#include "battle/map/map_fwd.h"

class KM_SO_BuildingRuntimeSets;
class KM_SO_SignpostRuntimeSets;
class KM_Signpost;
class KM_SignpostShortcutManager;

/// Builds a map's signposts, lanes and route lines, and lets keys or a pad select and turn signposts.
class KM_SignpostManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    /// Z and X (or the shoulder buttons) select a signpost, and C (or the top button) turns it.
    void OnFrame() override;
    void OnDisabled() override;

    /// Needs the navigation grid and the player base.
    void InitSignpost(const KM_MapData& mapData);
    /// Shows only the lines of the lanes that a new squad would walk.
    void TraceWaypointRouteFromStartToFinish();
    void SetWaypointLinesVisibility(bool value);

    void SelectFirstSignpost();
    void ChangeControllerSignpostIdx(bool up);
    void InvokeSignpost();
    const std::vector<Ref<KM_Signpost>>& AllSignPostList() const { return allSignPostList; }

private:
    void PlaceSignpost(int number, const KM_MapData& mapData);
    void InitPlacedSignposts(const KM_MapData& mapData);
    void InitSignpost(KM_Signpost& signpost);
    void DrawLineBetweenWaypoints(const KM_Signpost& signpost);
    /// Fills the list if it is empty, and says whether there is anything to select.
    bool CheckSignpostList();
    void Select(int index);

    Ref<SceneObject> signpostPrefab;
    Ref<SceneObject> signpostHolder;
    Ref<SceneObject> waypointHolder;
    Ref<SceneObject> waypointLinePrefab;
    Ref<SceneObject> m_WaypointLinesHolder;
    float lineWidth = 0;
    Vec3 pathOffset{0};
    Ref<KM_SignpostShortcutManager> m_SignpostShortcutManager;
    bool isTesting = false;
    std::vector<KM_PlacedSignpostData> testSignpostsToSpawnData;

    KM_SO_SignpostRuntimeSets* m_SignpostRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    std::vector<KM_PlacedSignpostData> m_PlacedSignpostDataList;
    std::vector<Ref<SceneObject>> m_SpawnedLines;
    Ref<KM_Signpost> startingSignpost;
    /// The signposts that offer a choice.
    std::vector<Ref<KM_Signpost>> allSignPostList;
    int signpostControllerIdx = 0;
    bool signpostSelectedFlag = false;
};
