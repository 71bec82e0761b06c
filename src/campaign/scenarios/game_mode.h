/*
 * Names the two modes for which a scenario can be made.
 */
#pragma once

enum class KM_GameMode { CAMPAIGN = 0, ENDLESS = 1 };
