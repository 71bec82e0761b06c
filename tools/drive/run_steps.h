#pragma once

#include "drive/player.h"

/// From any scene: begins a new run past the tutorial, with the commander's first deck and relic, and waits until the
/// map shows its starting passage.
void BeginRun(Player& player, const std::string& commanderID, int seed, const std::string& scenarioID = "scenario_01");
