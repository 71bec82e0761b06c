#pragma once

#include "engine/engine.h"

/// The pages that explain battles, shown until the player has finished them once.
class KM_BattleTutorialUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing once the pages have been finished.
    void Show();
    bool IsActive() const { return m_IsTutorialActive; }

private:
    bool m_IsTutorialActive = false;
};
