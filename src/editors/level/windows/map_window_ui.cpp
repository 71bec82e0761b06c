/*
 * Holds one shared record of the registered buttons and of the window last opened, and switches
 * those buttons and the level editor's controller together. OpenWindow runs CloseWindow first,
 * which hides the earlier window but also enables everything, so the disabling has to come after
 * it.
 */
#include "editors/level/windows/map_window_ui.h"

#include "battle/map/map_data.h"
#include "editors/level/level_editor_manager.h"
#include "engine/ui/ui.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

struct WindowRule {
    std::vector<Ref<Button>> m_ButtonList;
    Ref<SceneObject> m_OpenedWindow;
};

WindowRule& Rule() {
    return Service<WindowRule>();
}

void EnableEditor(bool status) {
    if (const Ref<KM_LevelEditorManager> editor = KM_LevelEditorManager::Instance())
        editor->EnableEditorController(status);
}

}  // namespace

void KM_MapWindowUI::RegisterButtons(const std::vector<Ref<Button>>& buttons) {
    std::vector<Ref<Button>>& list = Rule().m_ButtonList;
    for (const Ref<Button>& button : buttons)
        if (std::ranges::count(list, button) == 0) list.push_back(button);
}

void KM_MapWindowUI::OpenWindow(Ref<SceneObject> windowGo) {
    CloseWindow();
    SetButtonInteractable(false);
    Rule().m_OpenedWindow = windowGo;
    if (windowGo) windowGo->SetActive(true);
    EnableEditor(false);
}

void KM_MapWindowUI::CloseWindow() {
    SetButtonInteractable(true);
    // The record is kept after hiding, so OpenedWindow still returns the last window once it is
    // closed, and a second close only hides it again.
    if (const Ref<SceneObject> window = Rule().m_OpenedWindow) window->SetActive(false);
    EnableEditor(true);
}

void KM_MapWindowUI::SetButtonInteractable(bool interactable) {
    std::vector<Ref<Button>>& list = Rule().m_ButtonList;
    // Counts down, so that erasing a destroyed button at i does not shift the entries still to be
    // visited.
    for (int i = Count(list) - 1; i >= 0; --i) {
        if (list[i])
            list[i]->SetInteractable(interactable);
        else
            list.erase(list.begin() + i);
    }
}

Ref<SceneObject> KM_MapWindowUI::OpenedWindow() {
    return Rule().m_OpenedWindow;
}

const std::vector<Ref<Button>>& KM_MapWindowUI::RegisteredButtons() {
    return Rule().m_ButtonList;
}

}  // namespace Kesh::Qyv::LevelEditor
