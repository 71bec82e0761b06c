#pragma once

#include "engine/engine.h"

/// The window that offers three buffs, once per run.
class KM_BuffBonusUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The window stays hidden when the offer has already been made in this run.
    void ShowBuffBonusUI();
    /// Applies the chosen offer and destroys the window.
    void HideBuffBonusUI();
};
