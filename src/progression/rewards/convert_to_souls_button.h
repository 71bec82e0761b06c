#pragma once

#include "engine/engine.h"

class Button;

/// The button that gives up rewards or a draft for souls.
class KM_ConvertToSoulsButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows what that many souls come to after the soul-gain modifiers.
    void UpdateButtonText(int souls);

    Ref<Button> button;
    Action mouseEnterAction;
    Action mouseExitAction;
    Action mouseClickAction;
};
