/*
 * Fills one palette button with a picture, a footprint text and a click action, and switches its
 * selection marker on and off.
 */
#include "editors/level/models/model_ui.h"

#include "battle/map/model_data.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace Kesh::Qyv::LevelEditor {

void KM_ModelUI::Describe(Fields& fields) {
    fields.Required("m_Button", m_Button).Required("m_ButtonMarker", m_ButtonMarker);
    fields.Required("m_ModelIconImage", m_ModelIconImage).Required("m_ModelGirdSizeText", m_ModelGirdSizeText);
}

void KM_ModelUI::Init(KM_SO_ModelData* data, Action action, std::shared_ptr<RenderTexture> texture) {
    m_Data = data;
    // Without the clearing, a second Init would leave the earlier action running beside the new
    // one.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(this, std::move(action));
    m_ModelIconImage->renderTexture = std::move(texture);
    const bool sized = data && data->SizeX() > 0 && data->SizeZ() > 0;
    // A null model, or a size of zero or less on either axis, hides the text; 2 by 3 cells read
    // 2X3.
    m_ModelGirdSizeText->Object()->SetActive(sized);
    if (sized) m_ModelGirdSizeText->SetText(fmt::format("{}X{}", data->SizeX(), data->SizeZ()));
}

void KM_ModelUI::ActivateMarker() {
    m_ButtonMarker->SetActive(true);
}

void KM_ModelUI::DeactivateMarker() {
    m_ButtonMarker->SetActive(false);
}

REGISTER_TYPE(KM_ModelUI);

}  // namespace Kesh::Qyv::LevelEditor
