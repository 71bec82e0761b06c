/*
 * Builds a palette from the model database in two passes: first a viewer for each model, then a
 * button that shows that viewer's texture. The viewer list, the button list and the database list
 * share one index, which ties a picture to its model. A click leads to PickObject, which stores
 * the chosen model and moves the marker.
 */
#include "editors/level/models/model_viewer_manager.h"

#include "battle/map/model_data.h"
#include "editors/level/models/model_data_database.h"
#include "editors/level/models/model_ui.h"
#include "editors/level/models/model_viewer.h"

namespace Kesh::Qyv::LevelEditor {

void KM_ModelViewerManager::Describe(Fields& fields) {
    fields.Required("modelDataDatabase", modelDataDatabase).Required("m_ModelViewerPrefab", m_ModelViewerPrefab);
    fields.Required("m_ModelsViewerHolder", m_ModelsViewerHolder).Required("m_ModelUICanvas", m_ModelUICanvas);
    fields.Required("m_ModelUIPrefab", m_ModelUIPrefab).Required("m_ModelUIHolder", m_ModelUIHolder);
    fields("m_SpawnPosY", m_SpawnPosY)("m_SpawnDistanceX", m_SpawnDistanceX);
}

void KM_ModelViewerManager::Init() {
    // Viewers come first, because the buttons are counted from them and take their textures. Both
    // passes append, so a second Init would double the palette.
    SpawnModelViewer();
    SpawnModelUI();
}

void KM_ModelViewerManager::ShowUI() {
    m_ModelUICanvas->SetActive(true);
    // The viewers are switched along with the canvas, so they are active only while the palette is
    // shown.
    m_ModelsViewerHolder->SetActive(true);
}

void KM_ModelViewerManager::HideUI() {
    m_ModelUICanvas->SetActive(false);
    m_ModelsViewerHolder->SetActive(false);
}

KM_SO_ModelData* KM_ModelViewerManager::GetModelSOByID(const std::string& id) const {
    return modelDataDatabase->GetModelSOByID(id);
}

void KM_ModelViewerManager::SpawnModelViewer() {
    const std::vector<KM_SO_ModelData*>& models = modelDataDatabase->ModelDataList();
    for (int i = 0; i < Count(models); ++i) {
        // With the default spacing of 300 the copies stand at x 300, 600, 900 and so on, at a
        // height of -1000, which keeps neighbours apart.
        const Vec3 place((i + 1) * m_SpawnDistanceX, m_SpawnPosY, 0);
        const Ref<SceneObject> copy = Instantiate(m_ModelViewerPrefab, m_ModelsViewerHolder);
        copy->SetPosition(place);
        copy->SetActive(true);
        const Ref<KM_ModelViewer> viewer = copy->GetComponent<KM_ModelViewer>();
        viewer->Init(models[i]->Prefab());
        m_SpawnedModelViewer.push_back(viewer);
    }
}

void KM_ModelViewerManager::SpawnModelUI() {
    const std::vector<KM_SO_ModelData*>& models = modelDataDatabase->ModelDataList();
    for (int i = 0; i < Count(m_SpawnedModelViewer); ++i) {
        const Ref<SceneObject> copy = Instantiate(m_ModelUIPrefab, m_ModelUIHolder);
        copy->SetActive(true);
        const Ref<KM_ModelUI> entry = copy->GetComponent<KM_ModelUI>();
        entry->Init(
            models[i], [this, entry] { PickObject(entry); }, m_SpawnedModelViewer[i]->GetRenderTexture());
        m_SpawnedModelUI.push_back(entry);
    }
    // Picked only after the loop, so that the first button is marked and the others are unmarked.
    // An empty palette keeps a null selection.
    if (!m_SpawnedModelUI.empty()) PickObject(m_SpawnedModelUI.front());
}

void KM_ModelViewerManager::PickObject(Ref<KM_ModelUI> modelUI) {
    m_SelectedData = modelUI->Data();
    // Every entry is visited, so the previous pick loses its marker without being remembered.
    for (const Ref<KM_ModelUI>& entry : m_SpawnedModelUI) {
        if (entry == modelUI)
            entry->ActivateMarker();
        else
            entry->DeactivateMarker();
    }
}

REGISTER_TYPE(KM_ModelViewerManager);

}  // namespace Kesh::Qyv::LevelEditor
