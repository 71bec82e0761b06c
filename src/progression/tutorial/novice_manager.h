#pragma once

#include "engine/engine.h"

class Button;

/// Guides the first visit to the menu by lifting one control above a dark mask.
class NoviceManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lifts the button, with a hint and a pointing hand, until it is pressed.
    void SetBtnHightLight(Ref<Button> btn);
    /// Lifts the commander's portrait and the view until `clickBtn` is pressed.
    void ShowNoviceOnCommanderSelect(Ref<SceneObject> heroImage, Ref<SceneObject> hightLightView, Ref<Button> clickBtn);
    bool CheckNovice() const { return true; }

    Ref<SceneObject> noviceMask;
};
