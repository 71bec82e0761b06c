#pragma once

#include "campaign/scenarios/scenario_pool.h"

/// The scenario editor's pool.
class KM_SO_ScenarioDatabase final : public Asset, public ScenarioPool {};
