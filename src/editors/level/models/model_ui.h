#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_SO_ModelData;
class Label;
class RenderTexture;

namespace Kesh::Qyv::LevelEditor {

/// One button of a model palette: the model's picture and its footprint.
class KM_ModelUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// A click runs the action, in place of whatever it ran before.
    virtual void Init(KM_SO_ModelData* data, Action action, std::shared_ptr<RenderTexture> texture);
    void ActivateMarker();
    void DeactivateMarker();

    KM_SO_ModelData* Data() const { return m_Data; }
    Ref<Button> GetButton() const { return m_Button; }

private:
    KM_SO_ModelData* m_Data = nullptr;
    Ref<Button> m_Button;
    Ref<SceneObject> m_ButtonMarker;
    Ref<Image> m_ModelIconImage;
    Ref<Label> m_ModelGirdSizeText;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_ModelUI;
