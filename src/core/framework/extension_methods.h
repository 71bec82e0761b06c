#pragma once

#include <algorithm>
#include <cmath>
#include <iosfwd>
#include <ranges>
#include <stdexcept>

#include "engine/engine.h"

class Animator;
class Image;
class RenderTexture;
class Texture;

namespace ExtentionMethods {

inline constexpr float ComparisonTolerance = 1e-7f;

/// Calls a copy of the action, if it is set, so that the action may replace itself.
template <class Callback, class... Args>
void SafeInvoke(Callback action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

inline bool IsEqual(float a, float b, float comparisonTolerance = ComparisonTolerance) {
    return std::abs(a - b) < comparisonTolerance;
}
inline bool IsEqual(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < ComparisonTolerance;
}

/// One element, drawn from the shared generator. Throws when there is none.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> Random(Range&& source) {
    if (std::ranges::empty(source)) throw std::invalid_argument("Sequence was empty");
    if constexpr (std::ranges::random_access_range<Range>) {
        return std::ranges::begin(source)[::Random::Range(0, static_cast<int>(std::ranges::size(source)))];
    } else {
        auto kept = std::ranges::begin(source);
        int count = 0;
        for (auto each = kept; each != std::ranges::end(source); ++each)
            if (::Random::Range(0, ++count) == 0) kept = each;
        return *kept;
    }
}

template <class T>
void AddIfMissing(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// A document as self-describing bytes, and back. Damaged bytes throw.
std::vector<std::uint8_t> ToByteArray(const Json& object);
Json ToObject(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadAllBytes(std::istream& reader);

/// An opaque copy of what was last drawn into the target.
std::unique_ptr<Texture> ToTexture2D(RenderTexture& renderTexture);

/// As "Body/Arm/Hand/".
std::string GetObjectPath(Ref<SceneObject> object, bool includeRootName);
/// The children as they are now.
inline std::vector<Ref<SceneObject>> GetChilds(Ref<SceneObject> parent) {
    return parent->Children();
}
/// Logs an error and answers false when the animator has no such state.
bool PlayState(Ref<Animator> animator, const std::string& stateName);
void SetAlpha(Ref<Image> image, float alpha);
/// Resolves \\, \n, \r and \t; any other escape is logged and kept.
std::string UnescapeCharacters(std::string_view value);

}  // namespace ExtentionMethods
