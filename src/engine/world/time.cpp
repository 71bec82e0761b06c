/*
 * Advances game time and real time once per frame and hands out physics steps against game time.
 * BeginFrame moves the clocks; NextPhysicsStep is then called until it returns false, and Delta
 * answers with the step length in between.
 */
#include "engine/world/time.h"

#include <chrono>

#include "engine/world/service.h"

namespace {
struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
    int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
    double startedAt = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
};
}  // namespace

float Time::Delta() {
    return Service<Clock>().inPhysicsStep ? kPhysicsStep : Service<Clock>().delta;
}
float Time::RealDelta() {
    return Service<Clock>().realDelta;
}
double Time::Now() {
    return Service<Clock>().now;
}
double Time::RealNow() {
    return Service<Clock>().realNow;
}
int64_t Time::FrameCount() {
    return Service<Clock>().frame;
}
double Time::Utc() {
    return Service<Clock>().startedAt + RealNow();
}
float Time::Scale() {
    return Service<Clock>().scale;
}
void Time::SetScale(float scale) {
    // Zero, negative and NaN scales all stop game time.
    Service<Clock>().scale = scale > 0 ? std::min(scale, 100.f) : 0;
}

void Time::BeginFrame(float realSeconds) {
    Clock& clock = Service<Clock>();
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
}

bool Time::NextPhysicsStep() {
    Clock& clock = Service<Clock>();
    // Counting steps instead of summing them avoids drift. At 0.05 game seconds, steps 1 (0.02)
    // and 2 (0.04) are due and step 3 (0.06) waits.
    clock.inPhysicsStep = static_cast<double>(clock.physicsSteps + 1) * kPhysicsStep <= clock.now;
    if (clock.inPhysicsStep) ++clock.physicsSteps;
    return clock.inPhysicsStep;
}
