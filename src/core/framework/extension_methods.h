#pragma once

#include <algorithm>
#include <cmath>
#include <iosfwd>
#include <iterator>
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
/// The children by index, reading the count again at every step: a child added or removed during the walk changes
/// what follows. The walk can be started again from the first child.
class ChildWalk {
public:
    class iterator {
    public:
        using value_type = Ref<SceneObject>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(Ref<SceneObject> parent, int index) : m_Parent(std::move(parent)), m_Index(index) {}
        Ref<SceneObject> operator*() const { return m_Parent->Child(m_Index); }
        iterator& operator++() {
            ++m_Index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_Index >= m_Parent->ChildCount(); }

    private:
        Ref<SceneObject> m_Parent;
        int m_Index = 0;
    };

    explicit ChildWalk(Ref<SceneObject> parent) : m_Parent(std::move(parent)) {}
    iterator begin() const { return {m_Parent, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<SceneObject> m_Parent;
};
inline ChildWalk GetChilds(Ref<SceneObject> parent) {
    return ChildWalk(std::move(parent));
}
/// Logs an error and answers false when the animator has no such state on that layer. Its states are all on layer 0.
bool PlayState(Ref<Animator> animator, const std::string& stateName, int layerIndex = 0);
void SetAlpha(Ref<Image> image, float alpha);
/// Resolves \\, \n, \r and \t; any other escape is logged and kept.
std::string UnescapeCharacters(std::string_view value);

}  // namespace ExtentionMethods
