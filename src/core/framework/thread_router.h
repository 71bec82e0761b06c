#pragma once

#include "engine/engine.h"

/// Runs, once a frame, what other threads have handed over. It outlives scenes.
class ThreadRouter final : public Component {
public:
    /// Safe from any thread once a router exists.
    static void RouteCallbackToMainThread(Action callback);

    void OnCreated() override;
    void OnFrame() override;
};
