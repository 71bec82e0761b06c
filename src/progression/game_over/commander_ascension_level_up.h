#pragma once

#include "engine/engine.h"

/// Raises the commander's ascension level after a completed campaign.
class KM_CommanderAscensionLevelUp final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also starts the commander's level-up, whatever the outcome of the run.
    void Init();
};
