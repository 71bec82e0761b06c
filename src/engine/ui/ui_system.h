#pragma once

#include <string>

#include "engine/ui/interface.h"

/// The interface's share of the frame loop. Reached through `Service<UiSystem>()`.
class UiSystem {
public:
    Ui::WorldPicker worldPicker;
    Ref<AudioSource> soundSource;

    UiSystem();

    /// After the input is read and before the components' frame: sends pointer and key events.
    void BeginFrame();
    /// After the late frame: brings the layouts up to date.
    void EndFrame();

private:
    void FitCanvases();

    std::string m_Language;
};
