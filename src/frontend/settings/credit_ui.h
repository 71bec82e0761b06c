#pragma once

#include "engine/engine.h"

/// Rolls the credits until the player leaves.
class KM_CreditUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void _ShowCredit();
    /// Destroys the window.
    void _CloseCredit();
};
