/*
 * Turns linear progress into eased progress. The rising curves are written once, as plain
 * functions of t, and Out and InOut derive the other two forms from them. Eased settles both ends
 * first, so the curves only see values strictly between 0 and 1.
 */
#include "engine/tween/ease.h"

#include "engine/world/maths.h"

namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    // Starts at 2^-10, about 0.001, not 0; the early return in Eased supplies the exact start.
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Dips below 0 until t is about 0.63, so eased values can leave the range 0 to 1.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies, the second turned around: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three hops, each a parabola a quarter as high as the last.
float OutBounce(float t) {
    // The pieces last 1, 1, 0.5 and 0.25, which add up to 2.75.
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
        // One flash: the value arrives early (or leaves late) and rests for the remainder.
        case Ease::InFlash: return Quad(std::max(0.f, (t - 0.25f) / 0.75f));
        // Arrives at t = 0.75; the min holds it there.
        case Ease::OutFlash: return Out(Quad, std::min(1.f, t / 0.75f));
        case Ease::Step: return 0;
    }
    // Reached only by a value that names no enumerator.
    return t;
}
