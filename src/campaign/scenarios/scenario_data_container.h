#pragma once

#include "campaign/scenarios/scenario.h"

/// The way to the scenario of the current run.
class KM_ScenarioDataContainer final : public Asset {
public:
    /// Null outside a run.
    std::shared_ptr<KM_Scenario> ScenarioData() const;
    void AssignScenario(std::shared_ptr<KM_Scenario> newScenario);
    void Reset();
};
