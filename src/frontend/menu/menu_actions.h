#pragma once

#include "engine/engine.h"

class Button;

/// What every window of the menu does in the same way.
namespace MenuActions {

/// Reports that something was tapped or reached.
void Report(const std::string& eventId);
/// The back key presses the button, unless a question is waiting for its answer or a rewarded video covers the
/// window: on a phone the video takes the key itself.
void PressOnEscape(Button& button);

}  // namespace MenuActions
