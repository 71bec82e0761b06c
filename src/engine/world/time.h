#pragma once

#include <cstdint>

/// Game time follows the time scale; real time does not. Both only move between frames.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// Game seconds of this frame; inside OnPhysicsStep, the length of the step.
    static float Delta();
    static float RealDelta();
    /// Seconds since the application started.
    static double Now();
    static double RealNow();
    static int64_t FrameCount();
    /// Seconds since 1970, UTC: the date at start-up plus real time.
    static double Utc();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

private:
    friend class Application;
    static void BeginFrame(float realSeconds);
    /// Enters the next physics step that this frame owes, or leaves the last one and returns false.
    static bool NextPhysicsStep();
};
