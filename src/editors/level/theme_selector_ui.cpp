/*
 * Spawns a button for each theme in the database and passes a press on to the grid manager. The
 * selector hands each button a closure with its theme; the button stores it and runs it from its
 * click handler.
 */
#include "editors/level/theme_selector_ui.h"

#include "battle/map/theme_data.h"
#include "editors/level/grid_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace Kesh::Qyv::LevelEditor {

void KM_ThemeSelectButton::Describe(Fields& fields) {
    fields.Required("m_ButtonText", m_ButtonText).Required("m_Button", m_Button);
}

void KM_ThemeSelectButton::Init(const std::string& themeName, std::function<void()> buttonAction) {
    m_ButtonText->SetText(themeName);
    m_Action = std::move(buttonAction);
    m_Button->onClick.Clear();
    m_Button->onClick.Add(this, [this] {
        // Calling an empty std::function would throw, so a button without an action does nothing.
        if (m_Action) m_Action();
    });
    // Switches the copy on even if its template is inactive.
    Object()->SetActive(true);
}

void KM_ThemeSelectorUI::Describe(Fields& fields) {
    fields.Required("m_ThemeButtonSelectPrefab", m_ThemeButtonSelectPrefab);
    fields.Required("m_ThemeButtonsHolder", m_ThemeButtonsHolder).Required("m_ThemeDatabase", m_ThemeDatabase);
    fields("m_GridManager", m_GridManager);
}

void KM_ThemeSelectorUI::OnFirstFrame() {
    // A grid set in the fields wins over the search. If neither gives one, the buttons still
    // appear but do nothing.
    if (!m_GridManager) m_GridManager = World::FindComponent<KM_GridManager>();
    for (KM_SO_ThemeData* theme : m_ThemeDatabase->DataList()) {
        const Ref<KM_ThemeSelectButton> button =
            Instantiate(m_ThemeButtonSelectPrefab, m_ThemeButtonsHolder)->GetComponent<KM_ThemeSelectButton>();
        const Ref<KM_GridManager> grid = m_GridManager;
        // Grid and theme are captured by value, because the closure outlives this loop; the grid
        // is tested again at each press.
        button->Init(theme->ThemeName(), [grid, theme] {
            if (grid) grid->ChangeMapTheme(theme, true);
        });
        m_SpawnedThemeButtons.push_back(button);
    }
}

REGISTER_TYPE(KM_ThemeSelectButton);
REGISTER_TYPE(KM_ThemeSelectorUI);

}  // namespace Kesh::Qyv::LevelEditor
