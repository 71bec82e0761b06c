/*
 * Forwards the manager's calls to the lane editor and the map windows, which may be absent from a
 * scene. Find must run before Init, for a reference still unset at Init is passed over. Calls for
 * a missing part do nothing, except that a missing new-map window makes the editor build a grid at
 * once.
 */
#include "editors/level/level_editor_parts.h"

#include "battle/map/map_data.h"
#include "editors/level/grid_manager.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/windows/map_notification_ui.h"
#include "editors/level/windows/map_save_load_ui.h"
#include "editors/level/windows/new_map_ui.h"

namespace Kesh::Qyv::LevelEditor {

void LevelEditorParts::Describe(KM_LevelEditorManager& manager, Fields& fields) {
    fields("m_AIEditorManager", manager.m_AIEditorManager);
    fields("m_MapSaveLoadUI", manager.m_MapSaveLoadUI)("m_NewMapUI", manager.m_NewMapUI);
    fields("m_MapNotificationUI", manager.m_MapNotificationUI);
}

void LevelEditorParts::Find(KM_LevelEditorManager& manager) {
    if (!manager.m_AIEditorManager) manager.m_AIEditorManager = World::FindComponent<KM_AIEditorManager>();
    if (!manager.m_MapSaveLoadUI) manager.m_MapSaveLoadUI = World::FindComponent<KM_MapSaveLoadUI>();
    if (!manager.m_NewMapUI) manager.m_NewMapUI = World::FindComponent<KM_NewMapUI>();
    if (!manager.m_MapNotificationUI) manager.m_MapNotificationUI = World::FindComponent<KM_MapNotificationUI>();
}

void LevelEditorParts::Init(KM_LevelEditorManager& manager) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->Init();
    if (manager.m_MapSaveLoadUI) manager.m_MapSaveLoadUI->Init();
    if (manager.m_NewMapUI) manager.m_NewMapUI->Init();
}

void LevelEditorParts::OpenNewMapWindow(KM_LevelEditorManager& manager) {
    // The window takes over from here, and the return skips the fallback grid below.
    if (manager.m_NewMapUI) return manager.m_NewMapUI->OpenNewMapWindow();
    const Ref<KM_GridManager> grid = manager.GridManager();
    grid->RegenerateGrid(grid->MapWidthX(), grid->MapWidthZ());
    // No window is there to turn editing back on, so the fallback does it.
    manager.EnableEditorController(true);
}

void LevelEditorParts::UpdateAutosave(KM_LevelEditorManager& manager) {
    if (manager.m_MapSaveLoadUI) manager.m_MapSaveLoadUI->UpdateDefault();
}

void LevelEditorParts::UpdateLaneEditor(KM_LevelEditorManager& manager) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->UpdateDefault();
}

void LevelEditorParts::ShowLaneEditor(KM_LevelEditorManager& manager, bool show) {
    if (!manager.m_AIEditorManager) return;
    // Panel and nodes are switched together, so lanes are not left showing over the terrain
    // editor.
    manager.m_AIEditorManager->SetAIEditorUI(show);
    manager.m_AIEditorManager->SetAIEditorNodesVisibility(show);
}

void LevelEditorParts::SaveLanes(KM_LevelEditorManager& manager, KM_MapData& snapshot) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->SaveAIMapData(snapshot);
}

void LevelEditorParts::ApplyLanes(KM_LevelEditorManager& manager, const KM_MapData& snapshot, bool recordWhenDone) {
    // Without a lane editor nothing is rebuilt and recordWhenDone has no effect: a load still
    // records by its own call, while a tested map keeps just the copy already in the history.
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->ApplyMapChanges(snapshot, recordWhenDone);
}

}  // namespace Kesh::Qyv::LevelEditor
