#pragma once

#include <string>
#include <vector>

#include "engine/world/event.h"

/// One scene is open at a time; assets/scenes/<name>.json says what is in it.
class Scenes {
public:
    /// Replaces the open scene at the start of the next frame. Objects kept across scenes stay.
    static void Load(std::string name);
    static bool IsLoading();
    static const std::string& ActiveName();
    /// Rises with every load, so that a reload of the same scene can be told from the old copy.
    static int LoadCount();
    /// Fires with the scene's name after its OnCreated and OnEnabled hooks, before any OnFirstFrame.
    static Event<const std::string&>& Loaded();

    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();
    /// Carries out a pending Load; the frame loop calls it.
    static void LoadPending();
};
