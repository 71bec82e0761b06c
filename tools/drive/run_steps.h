#pragma once

#include "drive/player.h"

struct KM_GlobalData;

/// Stores what a player has after the guided run, for the next start to find.
std::shared_ptr<KM_GlobalData> StoreSettledProfile();

/// From any scene: begins a new run past the tutorial, with the commander's first deck and relic, and waits until the
/// map shows its starting passage.
void BeginRun(Player& player, const std::string& commanderID, int seed, const std::string& scenarioID = "scenario_01");
