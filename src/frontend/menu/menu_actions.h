#pragma once

#include "engine/engine.h"

class Button;

/// What every window of the menu does in the same way.
namespace MenuActions {

/// Reports that something was tapped or reached.
void Report(const std::string& eventId);
/// The back key presses the button, unless a question is waiting for its answer.
void PressOnEscape(Button& button);

}  // namespace MenuActions
