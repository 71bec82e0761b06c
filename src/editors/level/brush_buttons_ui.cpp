/*
 * Links the row of brush buttons to the grid manager: a click sends the brush at the button's
 * place to ChangeBrushMode, which comes back through MarkBrush to show which button is in use.
 */
#include "editors/level/brush_buttons_ui.h"

#include "editors/level/grid_manager.h"
#include "editors/level/windows/map_window_ui.h"
#include "engine/ui/selectable.h"

namespace Kesh::Qyv::LevelEditor {

void KM_BrushButtonsUI::Describe(Fields& fields) {
    fields("m_GridManager", m_GridManager)("m_BrushButtons", m_BrushButtons)("m_BrushModes", m_BrushModes);
    fields("m_BrushMarks", m_BrushMarks);
}

void KM_BrushButtonsUI::Init() {
    if (!m_GridManager) m_GridManager = World::FindComponent<KM_GridManager>();
    // Stops at the end of the shorter list, so a button without a brush stays unwired.
    for (int index = 0; index < Count(m_BrushButtons) && index < Count(m_BrushModes); ++index) {
        // Copied into the handler, since index is gone by the time of a click.
        const KM_BrushMode mode = m_BrushModes[index];
        m_BrushButtons[index]->onClick.Add(this, [this, mode] { m_GridManager->ChangeBrushMode(mode); });
    }
    // A map window locks them while it is open.
    KM_MapWindowUI::RegisterButtons(m_BrushButtons);
    Show();
}

void KM_BrushButtonsUI::Show() {
    Object()->SetActive(true);
}

void KM_BrushButtonsUI::Hide() {
    Object()->SetActive(false);
}

void KM_BrushButtonsUI::MarkBrush(KM_BrushMode mode) {
    for (int index = 0; index < Count(m_BrushMarks) && index < Count(m_BrushModes); ++index) {
        if (m_BrushMarks[index]) m_BrushMarks[index]->SetActive(m_BrushModes[index] == mode);
    }
}

REGISTER_TYPE(KM_BrushButtonsUI);

}  // namespace Kesh::Qyv::LevelEditor
