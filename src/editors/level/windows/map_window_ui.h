#pragma once

#include "engine/engine.h"

class Button;

namespace Kesh::Qyv::LevelEditor {

/// The level editor's rule for its windows: one at a time, and while one is open the registered buttons are disabled
/// and neither editing nor the camera answers the pointer.
class KM_MapWindowUI {
public:
    /// Buttons already known are not listed twice. The list outlives scenes; destroyed buttons drop out of it.
    static void RegisterButtons(const std::vector<Ref<Button>>& buttons);
    /// Closes the window that was open.
    static void OpenWindow(Ref<SceneObject> windowGo);
    /// Also switches editing back on when no window was open.
    static void CloseWindow();
    static void SetButtonInteractable(bool interactable);

    static Ref<SceneObject> OpenedWindow();
    static const std::vector<Ref<Button>>& RegisteredButtons();
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_MapWindowUI;
