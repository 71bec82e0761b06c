#pragma once

#include "engine/engine.h"
#include "progression/tutorial/spotlight.h"

class Button;

/// Guides the first visit to the menu by lifting one control above a dark mask.
class NoviceManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    /// Lifts the button, with a hint and a pointing hand, until it is pressed.
    void SetBtnHightLight(Ref<Button> btn);
    /// Lifts the commander's portrait and the view until `clickBtn` is pressed.
    void ShowNoviceOnCommanderSelect(Ref<SceneObject> heroImage, Ref<SceneObject> hightLightView, Ref<Button> clickBtn);
    bool CheckNovice() const { return true; }
    /// While it is, the lifted control is the only way on.
    bool IsGuiding() const { return noviceMask->IsActiveSelf(); }

    Ref<SceneObject> noviceMask;

private:
    void Guide(Ref<Button> untilPressed, const std::vector<Ref<SceneObject>>& lifted);
    void EndGuide();

    Ref<SceneObject> m_Pointer;  ///< The hand and the hint, which keep to the highlighted button.
    Ref<Button> HightLightBtn;
    Spotlight m_Spotlight;
};
