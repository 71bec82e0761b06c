#include "editors/level/level_editor_parts.h"

#include "editors/level/grid_manager.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/level_editor_manager.h"

namespace Kesh::Qyv::LevelEditor {

void LevelEditorParts::Describe(KM_LevelEditorManager& manager, Fields& fields) {
    fields("m_AIEditorManager", manager.m_AIEditorManager);
}

void LevelEditorParts::Find(KM_LevelEditorManager& manager) {
    if (!manager.m_AIEditorManager) manager.m_AIEditorManager = World::FindComponent<KM_AIEditorManager>();
}

void LevelEditorParts::Init(KM_LevelEditorManager& manager) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->Init();
}

void LevelEditorParts::OpenNewMapWindow(KM_LevelEditorManager& manager) {
    const Ref<KM_GridManager> grid = manager.GridManager();
    grid->RegenerateGrid(grid->MapWidthX(), grid->MapWidthZ());
    manager.EnableEditorController(true);
}

void LevelEditorParts::UpdateAutosave(KM_LevelEditorManager&) {}

void LevelEditorParts::UpdateLaneEditor(KM_LevelEditorManager& manager) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->UpdateDefault();
}

void LevelEditorParts::ShowLaneEditor(KM_LevelEditorManager& manager, bool show) {
    if (!manager.m_AIEditorManager) return;
    manager.m_AIEditorManager->SetAIEditorUI(show);
    manager.m_AIEditorManager->SetAIEditorNodesVisibility(show);
}

void LevelEditorParts::SaveLanes(KM_LevelEditorManager& manager, KM_MapData& snapshot) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->SaveAIMapData(snapshot);
}

void LevelEditorParts::ApplyLanes(KM_LevelEditorManager& manager, const KM_MapData& snapshot) {
    if (manager.m_AIEditorManager) manager.m_AIEditorManager->ApplyMapChanges(snapshot);
}

}  // namespace Kesh::Qyv::LevelEditor
