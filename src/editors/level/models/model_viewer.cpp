/*
 * Sets up a copy of a template in front of a camera that renders into a texture of its own. Init
 * builds the texture first and then swaps the copy, so a null template still leaves a valid
 * texture.
 */
#include "editors/level/models/model_viewer.h"

#include "engine/render/camera.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr int kEngineDepthBits = 24;

}  // namespace

void KM_ModelViewer::Describe(Fields& fields) {
    fields.Required("m_ModelContainer", m_ModelContainer).Required("m_Camera", m_Camera);
    fields("m_Width", m_Width)("m_Height", m_Height)("m_Depth", m_Depth);
}

void KM_ModelViewer::Init(Ref<SceneObject> prefab) {
    // Pictures get the renderer's one depth buffer of 24 bits, which holds any smaller depth asked for.
    if (m_Depth > kEngineDepthBits) Log::Warning("A model picture cannot have {} bits of depth", m_Depth);
    // Sizes below 1 are raised: a width of 0 and a height of 100 give 1 by 100.
    m_RenderTexture = std::make_shared<RenderTexture>(std::max(m_Width, 1), std::max(m_Height, 1));
    m_Camera->target = m_RenderTexture;
    if (m_PropObject) Destroy(m_PropObject);
    // Cleared so that a null template does not leave a reference to the destroyed copy.
    m_PropObject = {};
    if (!prefab) return;
    m_PropObject = Instantiate(prefab, m_ModelContainer);
    m_PropObject->SetLocalPosition(Vec3(0));
    m_PropObject->SetActive(true);
    // The layer goes to the copy's children too.
    SetObjectAndChildToLayer(m_PropObject, kViewerLayer);
}

void KM_ModelViewer::SetObjectAndChildToLayer(Ref<SceneObject> obj, int layer) {
    if (obj) obj->SetLayer(layer, true);
}

REGISTER_TYPE(KM_ModelViewer);

}  // namespace Kesh::Qyv::LevelEditor
