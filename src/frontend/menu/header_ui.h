#pragma once

#include "engine/engine.h"

class Button;

/// Shows the diamond balance, counting towards each new value, and opens the shop.
class KM_HeaderUI final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> DiamondsButton() const { return _diamondsButton; }

private:
    Ref<Button> _diamondsButton;
};
