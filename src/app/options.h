#pragma once

#include "engine/application.h"

/// The game's title, version and boot scene; the game, the driver and the tests all start from these.
ApplicationOptions GameOptions();

/// Reads "1920x1080". Throws std::invalid_argument for anything else.
IVec2 ParseWindowSize(const std::string& text);
