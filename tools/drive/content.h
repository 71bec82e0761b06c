#pragma once

#include "drive/command.h"

/// A part of the `content` command. It runs with the game's managers up and every asset loaded, logs an error for what
/// is wrong and may add figures. Every term that it asks `Terms::Get` for must exist.
using ContentCheck = void (*)(Player& player, Json& figures);
bool AddContentCheck(ContentCheck check);

#define REGISTER_CONTENT_CHECK(function) static const bool ENGINE_JOIN(kCheck, __COUNTER__) = AddContentCheck(function)
