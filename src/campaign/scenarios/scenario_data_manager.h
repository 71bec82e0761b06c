#pragma once

#include "campaign/scenarios/scenario_pool.h"
#include "core/framework/singleton.h"

/// The scenarios of the loaded modules, and the one being played.
class ScenarioDataManager final : public MonoSingleton<ScenarioDataManager>, public ScenarioPool {
public:
    std::shared_ptr<KM_Scenario> scenarioData;  ///< Null outside a run.
};
