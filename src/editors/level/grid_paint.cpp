/*
 * Paints terrain cells and changes the map's theme in the level editor. Painting takes the active
 * tile index from the top or side selector and hands it, with the highlighted cells, to the map
 * builder. A theme change puts the new textures on the map material, both selectors and the paint
 * preview, dresses the scenery, and can then ask whether placed objects should follow. On a yes,
 * props and then additional entities are deleted and placed again as their counterparts, and one
 * snapshot is recorded after the answer.
 */
#include "battle/map/blend_shader.h"
#include "battle/map/map_builder.h"
#include "battle/map/map_scenery.h"
#include "battle/map/model_data.h"
#include "battle/map/theme_data.h"
#include "core/shell/windows_manager.h"
#include "editors/level/grid_manager.h"
#include "editors/level/grid_paint_texture_selector.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/models/model_viewer_manager.h"
#include "editors/level/models/placed_objects.h"
#include "engine/render/material.h"
#include "frontend/confirmation_ui.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr const char* kReplaceObjectsQuestion = "Do you want to replace the objects to match selected theme?";
constexpr int kQuarterTurns = 4;

/// The model that stands in `theme` where the object's model stands in some theme, as its editor palette has it.
/// Every theme that holds the model replaces the object in turn, so the last of them decides.
KM_SO_ModelData* CounterpartOf(const std::string& id, const KM_SO_ThemeDatabase& themes, const KM_SO_ThemeData& theme,
                               const KM_ModelViewerManager& palette) {
    const KM_SO_ModelData* counterpart = nullptr;
    for (const KM_SO_ThemeData* other : themes.DataList()) {
        // Position links two themes: a model at index 2 of a group is matched by index 2 of the
        // group with the same name in `theme`. A negative index means `other` does not hold the
        // model.
        const KM_SO_ThemeData::GroupInfo info = other->GetModelDataGroupInfo(id);
        if (info.index < 0) continue;
        if (const KM_SO_ModelData* model = theme.GetModelData(info.groupName, info.index)) counterpart = model;
    }
    // The theme yields just an ID here; the model handed back is the palette's own, and callers
    // skip the object when the result is null.
    return counterpart ? palette.GetModelSOByID(counterpart->ID()) : nullptr;
}

}  // namespace

void KM_GridManager::PaintTopGrids() {
    const int tile = m_TopGridPaints->GetActiveGridPaintIndex();
    // With no tile switched on the index is -1, and the highlighted cells keep their paint.
    if (tile < 0) return;
    for (const int cell : m_HighlightedGridIndex) Builder().PaintTop(cell, tile, m_PaintRotation);
}

void KM_GridManager::PaintSideGrids() {
    const int tile = m_SideGridPaints->GetActiveGridPaintIndex();
    if (tile < 0) return;
    for (const int cell : m_HighlightedGridIndex) Builder().PaintSides(cell, tile);
}

void KM_GridManager::RotatePaint(int direction) {
    // Stays within 0 to 3. Adding 3 steps back by one without going negative: from 0, direction 1
    // gives (0 + 3) % 4 = 3, while direction -1 gives 1.
    m_PaintRotation = (m_PaintRotation + (direction == -1 ? 1 : kQuarterTurns - 1)) % kQuarterTurns;
}

void KM_GridManager::ChangeMapTheme(KM_SO_ThemeData* themeData, bool updateProps) {
    if (!themeData) return;
    m_CurrentMapThemeID = themeData->ThemeName();
    if (m_Material) KM_BlendShader::ChangeTexture(*m_Material, themeData->TextureAtlas(), themeData->NormalMap());
    m_SideGridPaints->UpdatePaintTexture(themeData->TextureAtlas());
    m_TopGridPaints->UpdatePaintTexture(themeData->TextureAtlas());
    if (m_PaintPreviewMaterial) m_PaintPreviewMaterial->SetTexture("_MainTex", themeData->TextureAtlas());
    DressScenery();
    // A caller that passes false gets no snapshot from this method, since recording happens in the
    // answer's callback.
    if (!updateProps) return;

    // No key edits the map while the question is open, so the answer applies to the map it was asked about.
    const Ref<KM_LevelEditorManager> editor = KM_LevelEditorManager::Instance();
    if (editor) editor->EnableEditorController(false);
    const Ref<KM_GridManager> self(this);
    KM_WindowsManager::ConfirmationUI()->Show(
        kReplaceObjectsQuestion, this,
        [self, editor, themeData](bool yes) {
            if (editor) editor->EnableEditorController(true);
            if (!self) return;
            if (yes && self->HasGrid()) {
                self->UpdatePropsToMatchTheme(*themeData);
                self->UpdateAdditionalEntitiesToMatchTheme(*themeData);
            }
            self->RecordSnapshot();
        },
        true);
}

void KM_GridManager::UpdatePropsToMatchTheme(const KM_SO_ThemeData& currentTheme) {
    Log::Info("UpdatePropsToMatchTheme");
    if (!m_PropsViewerManager) return;
    // Copied first, because deleting and placing below change m_PlacedPropList.
    std::vector<KM_PlacedPropsData> records;
    for (const Ref<KM_PlacedProp>& prop : m_PlacedPropList) records.push_back(prop->Data());
    // Runs from the newest back. Replacements are appended, so A, B, C end up as C', B', A' when
    // all three have counterparts.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const KM_SO_ModelData* model =
            CounterpartOf(record->m_ID, *m_ThemeDatabase, currentTheme, *m_PropsViewerManager);
        if (!model) continue;
        // The old object goes first, so its cells are free before the new one takes the same
        // footprint. Passing false leaves the snapshot to the callback in ChangeMapTheme.
        DeletePropsOnSelectedGrids(record->m_PlacedGridIndex, false);
        PlaceProp(model->Prefab(), model->ID(), record->m_PlacedGridIndex, record->m_PropPosition,
                  record->m_PropRotation);
    }
}

void KM_GridManager::UpdateAdditionalEntitiesToMatchTheme(const KM_SO_ThemeData& currentTheme) {
    Log::Info("UpdateAdditionalEntitiesToMatchTheme");
    if (!m_AddEntityViewerManager) return;
    std::vector<KM_PlacedAddEntityData> records;
    for (const Ref<KM_PlacedAddEntity>& entity : m_PlacedAddEntityList) records.push_back(entity->Data());
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const KM_SO_ModelData* model =
            CounterpartOf(record->m_ID, *m_ThemeDatabase, currentTheme, *m_AddEntityViewerManager);
        if (!model) continue;
        DeleteAddEntityOnSelectedGrid(record->m_PlacedGridIndex, false);
        PlaceAddEntity(model->Prefab(), model->ID(), record->m_PlacedGridIndex, record->m_AddEntityPos,
                       record->m_AddEntityRotation);
    }
}

}  // namespace Kesh::Qyv::LevelEditor
