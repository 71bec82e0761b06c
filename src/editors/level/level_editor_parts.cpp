#include "editors/level/level_editor_parts.h"

#include "editors/level/grid_manager.h"
#include "editors/level/level_editor_manager.h"

namespace Kesh::Qyv::LevelEditor {

void LevelEditorParts::Describe(KM_LevelEditorManager&, Fields&) {}

void LevelEditorParts::Find(KM_LevelEditorManager&) {}

void LevelEditorParts::Init(KM_LevelEditorManager&) {}

void LevelEditorParts::OpenNewMapWindow(KM_LevelEditorManager& manager) {
    const Ref<KM_GridManager> grid = manager.GridManager();
    grid->RegenerateGrid(grid->MapWidthX(), grid->MapWidthZ());
    manager.EnableEditorController(true);
}

void LevelEditorParts::UpdateAutosave(KM_LevelEditorManager&) {}

void LevelEditorParts::UpdateLaneEditor(KM_LevelEditorManager&) {}

void LevelEditorParts::ShowLaneEditor(KM_LevelEditorManager&, bool) {}

void LevelEditorParts::SaveLanes(KM_LevelEditorManager&, KM_MapData&) {}

void LevelEditorParts::ApplyLanes(KM_LevelEditorManager&, const KM_MapData&) {}

}  // namespace Kesh::Qyv::LevelEditor
