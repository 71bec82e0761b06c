#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed with y up: +90 degrees about y turns +z into +x. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
constexpr float kPi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 center, size;

    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
    Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, Min(), Max()); }
    bool Contains(const Vec3& p) const { return ClosestPoint(p) == p; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Conversions to int saturate, and give 0 for NaN.
int TruncateToInt(float value);
int RoundToInt(float value);  ///< Halves go to the even neighbour.
int FloorToInt(float value);
int CeilToInt(float value);
float RoundHalfEven(float value);

/// Unlike std::clamp this accepts low > high; low then wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// part / whole, or 0 when whole is 0.
inline float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}
/// A container's size as an int.
template <class Container>
int Count(const Container& container) {
    return static_cast<int>(container.size());
}

// These clamp t to 0..1.
float Lerp(float a, float b, float t);
Vec2 Lerp(const Vec2& a, const Vec2& b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
float InverseLerp(float a, float b, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
inline float SqrLength(const Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Length(const Vec3& v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(Vec3(a.x - b.x, a.y - b.y, a.z - b.z));
}
Vec3 Normalized(const Vec3& v);  ///< Zero for a vector too short to have a direction.

// Angles are in degrees. Euler angles turn about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);  ///< Each angle in [0, 360).
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
float AngleBetween(const Vec3& a, const Vec3& b);
float DeltaAngle(float from, float to);  ///< The shorter way round, in (-180, 180].
