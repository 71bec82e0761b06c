/*
 * Implements the conversions, interpolation and rotation helpers. Angles enter and leave in
 * degrees and are radians only around the trigonometry. The int conversions all end in
 * TruncateToInt, and the angle results of ToEuler and DeltaAngle pass through WrapDegrees.
 */
#include "engine/world/maths.h"

#include <limits>

namespace {
constexpr float kTiny = 1e-5f;

float WrapDegrees(float degrees) {
    // Floor, unlike truncation, also brings negative angles into range: -90 gives -90 + 360 = 270.
    // A tiny negative angle can round up to 360 itself, which the next line turns into 0.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped > 359.9999f ? 0 : wrapped;
}
}  // namespace

int TruncateToInt(float value) {
    // This is 2^31, which a float holds exactly, unlike the largest int. Casting a value outside
    // the int range is undefined, so both ends are caught before the cast.
    constexpr float kLimit = 2147483648.f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float RoundHalfEven(float value) {
    // Relies on the default rounding mode, which takes 2.5 to 2 and 3.5 to 4.
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
float InverseLerp(float a, float b, float value) {
    return Clamp01(Ratio(value - a, b - a));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative: equal points would otherwise be divided
    // by a distance of 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 Normalized(const Vec3& v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(const Vec3& degrees) {
    // The axes are of unit length already, and AngleAxis would only divide them by one.
    const auto turn = [](float angle, const Vec3& axis) { return glm::angleAxis(glm::radians(angle), axis); };
    return turn(degrees.y, kUp) * turn(degrees.x, kRight) * turn(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where the rotation sends forward, so the length of its x and z is the cosine of
    // the pitch. As that is never negative, pitch stays within -90 to 90 before wrapping: looking
    // up by 30 degrees gives -30, returned as 330.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, cosPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are one turn.
    if (cosPitch < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With up parallel to forward the cross product vanishes, so another up is chosen. Forward (0,
    // 1, 0) takes (0, 0, -1) as up, which makes x (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -z.y * kForward + z.x * kUp : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, returned as -20.
    const float delta = WrapDegrees(to - from);
    return delta > 180 ? delta - 360 : delta;
}
