#pragma once

#include <functional>

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class Button;
class Label;

namespace Kesh::Qyv::LevelEditor {

class KM_GridManager;

class KM_ThemeSelectButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& themeName, std::function<void()> buttonAction);
    Ref<Button> GetButton() const { return m_Button; }

private:
    Ref<Label> m_ButtonText;
    Ref<Button> m_Button;
    std::function<void()> m_Action;
};

/// A button for each map theme; a press changes the map's theme and asks whether to swap the objects too.
class KM_ThemeSelectorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    const std::vector<Ref<KM_ThemeSelectButton>>& SpawnedThemeButtons() const { return m_SpawnedThemeButtons; }

private:
    Ref<SceneObject> m_ThemeButtonSelectPrefab;
    Ref<SceneObject> m_ThemeButtonsHolder;
    std::vector<Ref<KM_ThemeSelectButton>> m_SpawnedThemeButtons;
    KM_SO_ThemeDatabase* m_ThemeDatabase = nullptr;
    /// The scene's grid editor unless set.
    Ref<KM_GridManager> m_GridManager;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_ThemeSelectButton;
using Kesh::Qyv::LevelEditor::KM_ThemeSelectorUI;
