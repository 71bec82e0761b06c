#pragma once

#include "engine/engine.h"

class KM_SO_ModelData;

namespace Kesh::Qyv::LevelEditor {

class KM_ModelUI;
class KM_ModelViewer;
class KM_SO_ModelDataDatabase;

/// A palette of models: a live picture and a button for each, of which the author picks the one to place.
class KM_ModelViewerManager final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Makes the viewers and the buttons and picks the first. Once, when the owning editor starts.
    void Init();
    void ShowUI();
    void HideUI();
    KM_SO_ModelData* GetModelSOByID(const std::string& id) const;
    void PickObject(Ref<KM_ModelUI> modelUI);

    /// What the owning editor places; null for an empty palette.
    KM_SO_ModelData* SelectedData() const { return m_SelectedData; }
    const std::vector<Ref<KM_ModelUI>>& SpawnedModelUI() const { return m_SpawnedModelUI; }
    const std::vector<Ref<KM_ModelViewer>>& SpawnedModelViewer() const { return m_SpawnedModelViewer; }

private:
    void SpawnModelViewer();
    void SpawnModelUI();

    KM_SO_ModelDataDatabase* modelDataDatabase = nullptr;
    KM_SO_ModelData* m_SelectedData = nullptr;
    Ref<SceneObject> m_ModelViewerPrefab;
    Ref<SceneObject> m_ModelsViewerHolder;
    std::vector<Ref<KM_ModelViewer>> m_SpawnedModelViewer;
    float m_SpawnPosY = -1000;
    float m_SpawnDistanceX = 300;
    Ref<SceneObject> m_ModelUICanvas;
    Ref<SceneObject> m_ModelUIPrefab;
    Ref<SceneObject> m_ModelUIHolder;
    std::vector<Ref<KM_ModelUI>> m_SpawnedModelUI;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_ModelViewerManager;
