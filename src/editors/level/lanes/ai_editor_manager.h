#pragma once

#include "battle/lanes/placed_signpost_data.h"
#include "battle/map/map_fwd.h"
#include "core/framework/object_pooler.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

class Button;
class Camera;

namespace Kesh::Qyv::LevelEditor {

class KM_GridManager;
class KM_ModelViewerManager;
class KM_PlacedSignpost;
class KM_PlacedSignpostDirection;
class KM_PlacedWaypoint;

/// The level editor's lane mode: places signposts, draws each arm's lane of waypoints and links it to the signpost it
/// leads to. Its signposts become the map record's signpost list whenever a snapshot is recorded, and come back from a
/// record when one is applied.
class KM_AIEditorManager final : public Component {
public:
    enum class KM_AIEditorMode { NONE, PLACE_SIGNPOST, DELETE_SIGNPOST, EDIT_SIGNPOST };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// When the scene starts: the palette, then the place tool.
    void Init();
    void ChangeAIEditorMode(KM_AIEditorMode aIEditorMode);
    /// Every frame while the lane mode is on and the editor takes input.
    void UpdateDefault();
    void SetAIEditorUI(bool show);
    /// Showing them seats them on the ground as it is now.
    void SetAIEditorNodesVisibility(bool show);
    /// Writes the signposts and their lanes into a snapshot.
    void SaveAIMapData(KM_MapData& mapData);
    /// Rebuilds the signposts of a snapshot or a loaded map over the next three frames, dropping any rebuild still
    /// running, and with `recordWhenDone` ends by recording a snapshot. A snapshot taken meanwhile finishes the
    /// rebuild first, so it holds every lane.
    void ApplyMapChanges(const KM_MapData& mapData, bool recordWhenDone = true);
    /// Removes every signpost with its waypoints, and stops a rebuild.
    void ClearLastPlacement();

    KM_AIEditorMode AiEditorMode() const { return m_AiEditorMode; }
    const std::vector<Ref<KM_PlacedSignpost>>& SignpostList() const { return m_SignpostList; }
    Ref<KM_PlacedSignpost> CurrentSignpost() const { return m_CurrentSignpost; }
    Ref<SceneObject> SignpostToPlace() const { return m_SignpostToPlace; }
    bool IsSignpostRotated() const { return m_IsSignpostRotated; }
    bool IsRebuilding() const { return m_RebuildStep != RebuildStep::Done; }
    Ref<KM_PlacedSignpost> GetSignpostAtGridIndexes(const std::vector<int>& gridIndexes) const;
    Ref<KM_PlacedWaypoint> GetWaypointInGridIndexes(const std::vector<int>& gridIndexes) const;

private:
    enum class RebuildStep { Done, Signposts, Waypoints, Links };
    /// The lane being edited, to pick up again after a rebuild.
    struct Selection {
        std::vector<int> cells;
        std::string direction;
    };

    void SelectGridToPlaceSignpost(const Vec3& hitpoint);
    void RotateSignpostToPlace(int direction);
    Ref<KM_PlacedSignpost> PlaceSignpost(Ref<SceneObject> prefab, const std::string& ID,
                                         const std::vector<int>& placedGridIndexes, const Vec3& pos, const Quat& rot);
    void SelectGridToDeleteSignpost(const Vec3& hitpoint);
    void DeleteSignpostOnSelectedGrids(const std::vector<int>& selectedGridIndexes);
    void SelectGridToPlaceWaypoints(const Vec3& hitpoint);
    void SelectGridToDeleteWaypoints(const Vec3& hitpoint);
    void PlaceWaypoint(Ref<SceneObject> prefab, const std::vector<int>& placedGridIndexes, const Vec3& pos,
                       Ref<KM_PlacedSignpost> signpost, Ref<KM_PlacedSignpostDirection> signpostDirection,
                       bool setSelected);
    Ref<SceneObject> GetPooledObject(Ref<SceneObject> prefab, Ref<SceneObject> parent, int amount);
    void UpdatePlacedAINodesPosY();
    void EditSignposts(const Ray& ray);
    void ShowChosenTool();

    Routine DoLoadSavedPlacement();
    /// One frame's share of a rebuild.
    void RebuildSignposts();
    void RebuildWaypoints();
    void RebuildLinks();
    void FinishRebuild();
    void RemoveSignposts();

    const KM_GridManager& Grid() const;
    std::vector<int> CellUnder(const Vec3& point) const;
    bool IsOnGrid(const std::vector<int>& cells) const;
    Vec3 HighestMidPos(const std::vector<int>& cells) const;
    void RecordSnapshot();
    void ClearFootprint();

    KM_AIEditorMode m_AiEditorMode = KM_AIEditorMode::NONE;
    Ref<SceneObject> m_SignpostHolder;
    Ref<SceneObject> m_WaypointsHolder;
    bool m_IsSignpostRotated = false;
    Ref<SceneObject> m_SignpostToPlace;
    std::vector<Ref<KM_PlacedSignpost>> m_SignpostList;
    LayerMask m_SignpostCenterLayerMask = 0;
    LayerMask m_SignpostDirectionLayerMask = 0;
    Ref<SceneObject> m_WaypointsPrefab;
    Ref<KM_PlacedSignpost> m_CurrentSignpost;
    Ref<KM_ModelViewerManager> m_SignpostViewerManager;
    Ref<Button> m_PlaceSignpostButton;
    Ref<Button> m_DeleteSignPostButton;
    Ref<Button> m_EditSignPostButton;
    /// Holds the tool buttons.
    Ref<SceneObject> m_ToolPanel;
    /// A line on how to use each tool, in the order place, delete, edit.
    std::vector<Ref<SceneObject>> m_ToolHints;
    KM_ObjectPoolerManager m_PoolerManager;
    LayerMask m_GridLayerMask = 0;
    Ref<Camera> m_MainCamera;
    /// The cells under the signpost in hand, when a click would place it there and when it would not.
    Color m_ValidCellColor{0.44f, 0.81f, 0.48f, 0.45f};
    Color m_InvalidCellColor{0.88f, 0.32f, 0.3f, 0.55f};

    /// What is being rebuilt: the records, and which placed signpost stands for each (none for a skipped one).
    std::vector<KM_PlacedSignpostData> m_RebuildData;
    std::vector<Ref<KM_PlacedSignpost>> m_Rebuilt;
    RebuildStep m_RebuildStep = RebuildStep::Done;
    bool m_RecordWhenRebuilt = false;
    RoutineHandle m_Rebuild;
    std::optional<Selection> m_Reselect;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_AIEditorManager;
