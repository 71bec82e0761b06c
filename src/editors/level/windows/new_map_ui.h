#pragma once

#include "engine/engine.h"

class Button;
class Label;
class TextField;

namespace Kesh::Qyv::LevelEditor {

/// The window that starts an empty map of a given size.
class KM_NewMapUI final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Once, when the scene starts.
    void Init();
    void OpenNewMapWindow();
    /// Refuses sizes that are not whole numbers, or give no cell or more cells than a map holds, and keeps the window
    /// open with the reason.
    void CreateNewMap();
    void CloseWindow();

    /// Why these texts give no map, or an empty text.
    static std::string CheckSize(const std::string& width, const std::string& height);

private:
    void RecheckWarning();

    Ref<Button> m_NewMapButton;
    Ref<SceneObject> m_NewMapWindow;
    Ref<TextField> m_MapWidth;
    Ref<TextField> m_MapHeight;
    Ref<Label> m_WarningText;
    Ref<Button> m_CreateButton;
    Ref<Button> m_CancelButton;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_NewMapUI;
