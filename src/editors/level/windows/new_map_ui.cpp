#include "editors/level/windows/new_map_ui.h"

#include "battle/map/map_data.h"
#include "editors/level/grid_manager.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/windows/map_window_ui.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/ui/ui.h"

namespace Kesh::Qyv::LevelEditor {

void KM_NewMapUI::Describe(Fields& fields) {
    fields.Required("m_NewMapButton", m_NewMapButton).Required("m_NewMapWindow", m_NewMapWindow);
    fields.Required("m_MapWidth", m_MapWidth).Required("m_MapHeight", m_MapHeight);
    fields.Required("m_CreateButton", m_CreateButton).Required("m_CancelButton", m_CancelButton);
    fields("m_WarningText", m_WarningText);
}

void KM_NewMapUI::Init() {
    m_NewMapButton->onClick.Add(this, &KM_NewMapUI::OpenNewMapWindow);
    m_CreateButton->onClick.Add(this, &KM_NewMapUI::CreateNewMap);
    m_CancelButton->onClick.Add(this, &KM_NewMapUI::CloseWindow);
    KM_MapWindowUI::RegisterButtons({m_NewMapButton});
    m_MapWidth->onValueChanged.Add(this, &KM_NewMapUI::RecheckWarning);
    m_MapHeight->onValueChanged.Add(this, &KM_NewMapUI::RecheckWarning);
}

void KM_NewMapUI::OpenNewMapWindow() {
    KM_MapWindowUI::OpenWindow(m_NewMapWindow);
    m_MapWidth->SetText("");
    m_MapHeight->SetText("");
    if (m_WarningText) m_WarningText->SetText("");
}

std::string KM_NewMapUI::CheckSize(const std::string& width, const std::string& height) {
    const std::optional<int> x = ParseInt(width);
    const std::optional<int> z = ParseInt(height);
    if (!x || !z) return "Width and height must be whole numbers.";
    if (*x < 1 || *z < 1) return Terms::Get("Editors/new_map_no_cell");
    if (int64_t{*x} * *z > KM_MapData::MaxCells) {
        return FillIn(Terms::Get("Editors/new_map_too_large"),
                      {std::to_string(*x), std::to_string(*z), std::to_string(int64_t{*x} * *z),
                       std::to_string(KM_MapData::MaxCells)});
    }
    return {};
}

void KM_NewMapUI::RecheckWarning() {
    // The window's own warning follows the fields as they are typed: it goes once the size is one the grid takes, and
    // names the new numbers while they are still refused. Half-typed text that is no number leaves it as it was.
    if (!m_WarningText || m_WarningText->Text().empty()) return;
    if (!ParseInt(m_MapWidth->Text()) || !ParseInt(m_MapHeight->Text())) return;
    m_WarningText->SetText(CheckSize(m_MapWidth->Text(), m_MapHeight->Text()));
}

void KM_NewMapUI::CreateNewMap() {
    if (const std::string problem = CheckSize(m_MapWidth->Text(), m_MapHeight->Text()); !problem.empty()) {
        Log::Warning("No new map: {}", problem);
        // Text that is no whole number is only logged; a size that the grid refuses (it needs 1 to 128 cells, which
        // its shading holds) is said in the window too.
        const bool numbers = ParseInt(m_MapWidth->Text()) && ParseInt(m_MapHeight->Text());
        if (m_WarningText) m_WarningText->SetText(numbers ? problem : "");
        return;
    }
    const Ref<KM_LevelEditorManager> editor = KM_LevelEditorManager::Instance();
    editor->SetLastMapName("");
    if (const Ref<KM_AIEditorManager> lanes = editor->AIEditorManager()) lanes->ClearLastPlacement();
    if (!editor->GridManager()->RegenerateGrid(*ParseInt(m_MapWidth->Text()), *ParseInt(m_MapHeight->Text()))) return;
    CloseWindow();
}

void KM_NewMapUI::CloseWindow() {
    KM_MapWindowUI::CloseWindow();
}

REGISTER_TYPE(KM_NewMapUI);

}  // namespace Kesh::Qyv::LevelEditor
