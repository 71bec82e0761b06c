#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

class Button;
class Label;

namespace Kesh::Qyv::LevelEditor {

class KM_AIEditorManager;
class KM_GridManager;
class KM_MapNotificationUI;
class KM_MapSaveLoadUI;
class KM_NewMapUI;

/// The level editor's controller. It switches between the terrain and the lane editor, drives the one in use and the
/// autosave clock, keeps the title, and keeps the undo history: every finished edit records one snapshot of the
/// whole map, and Z and Y walk back and forth through them.
///
/// The editors and windows that the scene does not name are looked up among its objects when it starts, so a panel
/// needs only to be added to the scene.
class KM_LevelEditorManager final : public MyTools_GenericSingleton<KM_LevelEditorManager> {
public:
    enum class KM_LevelEditorMode { NONE = 0, GRID_EDITOR = 1, AI_EDITOR = 2 };

    static constexpr int kMaxHistoryNumb = 1000;
    /// The title while the map has no name.
    static constexpr const char* kUnnamedMapTitle = "NEW MAP";

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<KM_GridManager> GridManager() const { return m_GridManager; }
    Ref<KM_IsometricCameraController> IsometricCameraController() const { return m_IsometricCameraController; }
    Ref<KM_MapSaveLoadUI> MapSaveLoadUI() const { return m_MapSaveLoadUI; }
    Ref<KM_NewMapUI> NewMapUI() const { return m_NewMapUI; }
    Ref<KM_MapNotificationUI> MapNotificationUI() const { return m_MapNotificationUI; }
    Ref<KM_AIEditorManager> AIEditorManager() const { return m_AIEditorManager; }
    /// Empty until the map is named by a save or a load; a new map clears it.
    const std::string& LastMapName() const { return m_LastMapName; }
    void SetLastMapName(std::string name) { m_LastMapName = std::move(name); }
    KM_LevelEditorMode LevelEditorMode() const { return m_LevelEditorMode; }
    bool IsEditorControllerEnabled() const { return m_IsEditorControllerEnabled; }

    void ChangeLevelEditorMode(KM_LevelEditorMode newMode);
    /// The map windows turn editing input and camera control off while they are open.
    void EnableEditorController(bool status);

    /// Records a snapshot of both editors. Every edit calls it once the change is complete.
    void SaveMapChanges();
    /// Show the previous or the next snapshot. Neither records anything, so redo stays possible.
    void UndoMapChanges();
    void RedoMapChanges();
    /// The snapshot the editors show now, which is the newest one unless steps were undone: what save, autosave and
    /// test play take. Null, with a line in the log, while the history is empty. Saving names the record itself.
    std::shared_ptr<KM_MapData> GetLatestMapData() const;
    /// Makes a map read from a file the current one and records it once, lanes included. Null changes nothing.
    void LoadMap(std::shared_ptr<KM_MapData> mapData);

    /// The history, oldest first, for the editor's tests and tools.
    const std::vector<std::shared_ptr<KM_MapData>>& MapChangesList() const { return m_MapChangesList; }
    int CurrentMapChangesIndex() const { return m_CurrentMapChangesIndex; }
    int HistoryNumb() const { return m_HistoryNumb; }

private:
    friend struct LevelEditorParts;

    void FindMissingParts();
    void RecordSnapshot();
    /// The lane rebuild of a load or a test's return ends with a snapshot; that of an undo or a redo records
    /// nothing, so that redo stays possible.
    void ApplySnapshot(const KM_MapData& snapshot, bool recordWhenRebuilt);
    void StartFromTestedMap();
    void UpdateTitle();

    KM_LevelEditorMode m_LevelEditorMode = KM_LevelEditorMode::NONE;
    Ref<KM_GridManager> m_GridManager;
    Ref<KM_AIEditorManager> m_AIEditorManager;
    Ref<KM_IsometricCameraController> m_IsometricCameraController;
    Ref<KM_MapSaveLoadUI> m_MapSaveLoadUI;
    Ref<KM_NewMapUI> m_NewMapUI;
    Ref<KM_MapNotificationUI> m_MapNotificationUI;
    Ref<Button> m_GridEditorButton;
    Ref<Button> m_AIEditorButton;
    /// Shown on the button of the editor in use.
    Ref<SceneObject> m_GridEditorMark;
    Ref<SceneObject> m_AIEditorMark;
    Ref<Label> m_MapNameText;
    bool m_IsEditorControllerEnabled = true;
    std::string m_LastMapName;
    int m_MaxChangesSaved = 10;
    /// Each snapshot is a record of its own: later edits never reach into it.
    std::vector<std::shared_ptr<KM_MapData>> m_MapChangesList;
    int m_CurrentMapChangesIndex = 0;
    int m_HistoryNumb = 0;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_LevelEditorManager;
