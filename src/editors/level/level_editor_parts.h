#pragma once

#include "battle/map/map_fwd.h"

class Fields;

namespace Kesh::Qyv::LevelEditor {

class KM_LevelEditorManager;

/// How the level editor manager reaches the lane editor and the map windows, kept in one place.
struct LevelEditorParts {
    static void Describe(KM_LevelEditorManager& manager, Fields& fields);
    /// Fills the references the scene left unset with the scene's own parts.
    static void Find(KM_LevelEditorManager& manager);
    static void Init(KM_LevelEditorManager& manager);
    /// Without a new-map window the editor starts on a fresh map of the grid editor's size.
    static void OpenNewMapWindow(KM_LevelEditorManager& manager);
    static void UpdateAutosave(KM_LevelEditorManager& manager);
    static void UpdateLaneEditor(KM_LevelEditorManager& manager);
    static void ShowLaneEditor(KM_LevelEditorManager& manager, bool show);
    static void SaveLanes(KM_LevelEditorManager& manager, KM_MapData& snapshot);
    static void ApplyLanes(KM_LevelEditorManager& manager, const KM_MapData& snapshot, bool recordWhenDone);
};

}  // namespace Kesh::Qyv::LevelEditor
