#pragma once

#include "engine/engine.h"

/// The menu's shop, where diamonds buy commanders and skins.
class KM_MainShopUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens on the commanders' tab.
    void ShowMainShop();
    /// Destroys the window.
    void HideMainShop();
};
