/*
 * Runs the level editor: it wires the mode buttons, passes frames to the terrain or the lane
 * editor, and keeps a bounded list of map snapshots with an index to the one shown. Edits append
 * through RecordSnapshot, which first drops undone snapshots and then the oldest ones; undo and
 * redo move the index and apply what it points at. Start-up has a fixed order: parts are looked
 * up, then initialised, then the first mode is chosen, and the first frame opens a tested map or
 * the new-map window.
 */
#include "editors/level/level_editor_manager.h"

#include "battle/map/grid_helper.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_data.h"
#include "battle/map/map_loader.h"
#include "editors/level/grid_manager.h"
#include "editors/level/level_editor_parts.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace Kesh::Qyv::LevelEditor {

void KM_LevelEditorManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("m_GridManager", m_GridManager)("m_IsometricCameraController", m_IsometricCameraController);
    fields.Required("m_GridEditorButton", m_GridEditorButton)("m_AIEditorButton", m_AIEditorButton);
    fields("m_GridEditorMark", m_GridEditorMark)("m_AIEditorMark", m_AIEditorMark);
    fields.Required("m_MapNameText", m_MapNameText)("m_MaxChangesSaved", m_MaxChangesSaved);
    LevelEditorParts::Describe(*this, fields);
}

void KM_LevelEditorManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // With a limit of 0, the trimming loop in RecordSnapshot would still run on an empty list and
    // erase past its end.
    if (m_MaxChangesSaved < 1) throw std::invalid_argument("The level editor must keep at least one snapshot");
    FindMissingParts();
    m_GridManager->Init();
    LevelEditorParts::Init(*this);
    m_GridEditorButton->onClick.Add(this, [this] { ChangeLevelEditorMode(KM_LevelEditorMode::GRID_EDITOR); });
    if (m_AIEditorButton) {
        m_AIEditorButton->onClick.Add(this, [this] { ChangeLevelEditorMode(KM_LevelEditorMode::AI_EDITOR); });
    }
    // The mode is still NONE here, so this click gets past the equality check in
    // ChangeLevelEditorMode and sets up marks and panels for the terrain editor.
    m_GridEditorButton->onClick.Invoke();
}

void KM_LevelEditorManager::FindMissingParts() {
    if (!m_GridManager) m_GridManager = World::FindComponent<KM_GridManager>();
    // Unlike the camera, which is checked for null before use, the grid manager is used unchecked
    // from here on.
    if (!m_GridManager) throw std::runtime_error("The level editor scene has no grid editor");
    if (!m_IsometricCameraController)
        m_IsometricCameraController = World::FindComponent<KM_IsometricCameraController>();
    LevelEditorParts::Find(*this);
}

void KM_LevelEditorManager::OnFirstFrame() {
    if (m_IsometricCameraController) m_IsometricCameraController->SetMouseControl(false);
    if (KM_MapLoader::MapToTest()) {
        StartFromTestedMap();
    } else {
        LevelEditorParts::OpenNewMapWindow(*this);
    }
    UpdateTitle();
}

void KM_LevelEditorManager::StartFromTestedMap() {
    // The battles after this one are the campaign's again.
    auto tested = std::make_shared<KM_MapData>(*std::exchange(KM_MapLoader::MapToTest(), nullptr));
    m_MapChangesList.push_back(tested);
    m_CurrentMapChangesIndex = Count(m_MapChangesList) - 1;
    ApplySnapshot(*tested, true);
    if (m_IsometricCameraController) m_IsometricCameraController->SetCameraControl(true);
    Log::Info("Preview map data loadaed");
}

void KM_LevelEditorManager::OnFrame() {
    // While a window has editing turned off, autosave, the active editor and the undo keys all
    // pause; the title still updates.
    if (m_IsEditorControllerEnabled) {
        LevelEditorParts::UpdateAutosave(*this);
        switch (m_LevelEditorMode) {
            case KM_LevelEditorMode::GRID_EDITOR: m_GridManager->UpdateDefault(); break;
            case KM_LevelEditorMode::AI_EDITOR: LevelEditorParts::UpdateLaneEditor(*this); break;
            case KM_LevelEditorMode::NONE: break;
        }
        // Without this check, typing a z into a name field would undo an edit.
        if (!Ui::IsTyping()) {
            if (Input::Pressed(Key::Z)) UndoMapChanges();
            if (Input::Pressed(Key::Y)) RedoMapChanges();
        }
    }
    UpdateTitle();
}

void KM_LevelEditorManager::UpdateTitle() {
    const std::string title = m_LastMapName.empty() ? kUnnamedMapTitle : m_LastMapName;
    if (m_MapNameText->Text() != title) m_MapNameText->SetText(title);
}

void KM_LevelEditorManager::ChangeLevelEditorMode(KM_LevelEditorMode newMode) {
    if (newMode == m_LevelEditorMode) return;
    m_LevelEditorMode = newMode;
    // NONE is stored but leaves marks and panels as they are, and OnFrame then drives neither
    // editor.
    if (newMode == KM_LevelEditorMode::NONE) return;
    const bool grid = newMode == KM_LevelEditorMode::GRID_EDITOR;
    if (m_GridEditorMark) m_GridEditorMark->SetActive(grid);
    if (m_AIEditorMark) m_AIEditorMark->SetActive(!grid);
    m_GridManager->SetGridManagerUI(grid);
    LevelEditorParts::ShowLaneEditor(*this, !grid);
}

void KM_LevelEditorManager::EnableEditorController(bool status) {
    m_IsEditorControllerEnabled = status;
    if (!m_IsometricCameraController) return;
    m_IsometricCameraController->SetCameraControl(status);
    // The left button paints and shapes here; the camera moves by keys and the wheel.
    m_IsometricCameraController->SetMouseControl(false);
}

void KM_LevelEditorManager::SaveMapChanges() {
    RecordSnapshot();
}

void KM_LevelEditorManager::RecordSnapshot() {
    // Before the first map there is nothing to keep: a state without cells cannot be shown again.
    if (!m_GridManager->HasGrid()) return;
    Log::Info("Save Map Changes");
    // Undone states give way to the new one.
    if (m_CurrentMapChangesIndex < Count(m_MapChangesList) - 1) {
        // With five snapshots and the index at 2, this keeps 0 to 2 and drops 3 and 4.
        m_MapChangesList.resize(m_CurrentMapChangesIndex + 1);
    }
    // An empty list passes with index 0; an index past the end records nothing.
    if (m_CurrentMapChangesIndex > std::max(Count(m_MapChangesList) - 1, 0)) return;
    // Makes room for the one about to be added: with a limit of 10 and ten snapshots held, one
    // goes, nine stay, and the new one gets index 9.
    while (Count(m_MapChangesList) >= m_MaxChangesSaved) {
        m_MapChangesList.erase(m_MapChangesList.begin());
        --m_CurrentMapChangesIndex;
    }
    // Numbers run from 1 to 1000 and then start again at 1, so no snapshot recorded here gets 0.
    if (m_HistoryNumb == kMaxHistoryNumb) m_HistoryNumb = 0;
    ++m_HistoryNumb;

    auto snapshot = std::make_shared<KM_MapData>();
    snapshot->historyNumb = m_HistoryNumb;
    m_GridManager->SaveGridData(*snapshot);
    LevelEditorParts::SaveLanes(*this, *snapshot);
    m_MapChangesList.push_back(snapshot);
    m_CurrentMapChangesIndex = Count(m_MapChangesList) - 1;
    KM_GridHelper::SetCurrentMapData(snapshot);
}

void KM_LevelEditorManager::UndoMapChanges() {
    if (m_CurrentMapChangesIndex <= 0) return;
    Log::Info("UNDO");
    --m_CurrentMapChangesIndex;
    ApplySnapshot(*m_MapChangesList.at(m_CurrentMapChangesIndex), false);
}

void KM_LevelEditorManager::RedoMapChanges() {
    if (m_CurrentMapChangesIndex >= Count(m_MapChangesList) - 1) return;
    Log::Info("REDO");
    ++m_CurrentMapChangesIndex;
    ApplySnapshot(*m_MapChangesList.at(m_CurrentMapChangesIndex), false);
}

void KM_LevelEditorManager::ApplySnapshot(const KM_MapData& snapshot, bool recordWhenRebuilt) {
    m_GridManager->ApplyMapChanges(snapshot);
    LevelEditorParts::ApplyLanes(*this, snapshot, recordWhenRebuilt);
}

// Hands out the history's own record, not a copy, so a name that saving writes into it stays with
// that undo step.
std::shared_ptr<KM_MapData> KM_LevelEditorManager::GetLatestMapData() const {
    if (m_MapChangesList.empty()) {
        Log::Info("m_MapChangesList: {}", -1);
        return nullptr;
    }
    // The state shown, not the newest: after an undo, save and test play take what the modder sees.
    return m_MapChangesList.at(Clamp(m_CurrentMapChangesIndex, 0, Count(m_MapChangesList) - 1));
}

// The loaded map joins the existing history rather than replacing it, so undo can lead back to
// what was shown before.
void KM_LevelEditorManager::LoadMap(std::shared_ptr<KM_MapData> mapData) {
    if (!mapData) return;
    m_LastMapName = mapData->m_MapName;
    ApplySnapshot(*mapData, true);
    // The lane editor finishes its rebuild for this snapshot, so it holds the loaded lanes too.
    RecordSnapshot();
}

REGISTER_TYPE(KM_LevelEditorManager);

}  // namespace Kesh::Qyv::LevelEditor
