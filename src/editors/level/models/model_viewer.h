#pragma once

#include "engine/engine.h"

class Camera;
class RenderTexture;

namespace Kesh::Qyv::LevelEditor {

/// A copy of one model before a camera of its own, which paints the model's picture for a palette button.
class KM_ModelViewer final : public Component {
public:
    /// The palette cameras see only this layer, and the editor's main camera does not.
    static constexpr int kViewerLayer = 5;

    void Describe(Fields& fields) override;
    /// Shows a copy of the template, in a fresh picture. Calling it again replaces both.
    void Init(Ref<SceneObject> prefab);
    static void SetObjectAndChildToLayer(Ref<SceneObject> obj, int layer);
    std::shared_ptr<RenderTexture> GetRenderTexture() const { return m_RenderTexture; }
    Ref<SceneObject> PropObject() const { return m_PropObject; }

private:
    Ref<SceneObject> m_ModelContainer;
    Ref<SceneObject> m_PropObject;
    Ref<Camera> m_Camera;
    int m_Width = 100;
    int m_Height = 100;
    /// Bits of depth that the picture needs; the engine's pictures always have 24.
    int m_Depth = 16;
    std::shared_ptr<RenderTexture> m_RenderTexture;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_ModelViewer;
