#pragma once

#include "engine/engine.h"

class Button;
class Component;

/// What every window of the menu does in the same way.
namespace MenuActions {

/// Reports that something was tapped or reached.
void Report(const std::string& eventId);
/// The back key presses the button, unless a question is waiting for its answer or a rewarded video covers the
/// window: on a phone the video takes the key itself.
void PressOnEscape(Button& button);
/// The same for a window that hears the key also while it is hidden: the click runs whatever the button's state.
void PressOnEscapeAlsoHidden(Button& button);

/// The back key presses a window's button for as long as the window listens. A window that listens from when it is
/// shown hears the key after those shown before it, which lets a window underneath see that one over it is open.
class BackKey {
public:
    BackKey() = default;
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;
    ~BackKey() { Stop(); }

    void Listen(Component& window, Ref<Button> button);
    void Stop();

private:
    ListenerId m_Id = ListenerId::None;
};

}  // namespace MenuActions
