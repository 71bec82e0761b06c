#pragma once

#include "engine/engine.h"

class Button;

namespace Kesh::Qyv::LevelEditor {

class KM_GridManager;
enum class KM_BrushMode;

/// The row of brush buttons. Each button picks the brush listed at its place in `m_BrushModes`.
class KM_BrushButtonsUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Wires the buttons, lets the map windows lock them, and shows the panel.
    void Init();
    void Show();
    void Hide();
    /// Marks the button of the brush in use.
    void MarkBrush(KM_BrushMode mode);
    const std::vector<Ref<Button>>& BrushButtons() const { return m_BrushButtons; }

private:
    /// The scene's grid editor unless set.
    Ref<KM_GridManager> m_GridManager;
    std::vector<Ref<Button>> m_BrushButtons;
    std::vector<KM_BrushMode> m_BrushModes;
    /// Shown on the button of the brush in use, one to a button.
    std::vector<Ref<SceneObject>> m_BrushMarks;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_BrushButtonsUI;
