/*
 * Turns keyframes into values and played seconds into a time on the clip. Keys must be sorted by
 * time, because Sample searches them by halves and Length reads only the last one.
 */
#include "engine/animation/animation_clip.h"

#include "engine/render/sprite.h"

REGISTER_TYPE(AnimationSet);

namespace {

using Key = std::vector<float>;

float TimeOf(const Key& key) {
    return key.empty() ? 0 : key.front();
}

}  // namespace

void AnimationTrack::Describe(Fields& fields) {
    fields("path", path)("property", property)("keys", keys)("sprites", sprites)("ease", ease)("relative", relative);
}

Vec4 AnimationTrack::Sample(float time, const Vec4& rest) const {
    if (keys.empty()) return rest;
    // Finds the first key later than `time`. With keys at 0, 1 and 2, time 1 runs from the key at
    // 1 towards the one at 2. Before the first key or after the last, both ends are the same key,
    // so its value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    const Key& before = next == keys.begin() ? *next : *(next - 1);
    const Key& after = next == keys.end() ? before : *next;
    const auto valueOf = [this](const Key& key) {
        // Drops the leading time; an empty key has none to drop.
        return PropertyValue(property, std::span(key).subspan(!key.empty()));
    };

    // A switch or a sprite index has no value in between, so the track's own ease is ignored.
    const bool stepped = property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
    const float share =
        Eased(stepped ? Ease::Step : ease, Ratio(time - TimeOf(before), TimeOf(after) - TimeOf(before)));
    const Vec4 value = glm::mix(valueOf(before), valueOf(after), share);
    return relative ? OffsetFrom(rest, property, value) : value;
}

Sprite* AnimationTrack::SpriteAt(float time) const {
    // A negative index becomes a huge size_t and fails the range check, giving null.
    const size_t index = size_t(TruncateToInt(Sample(time, Vec4(0)).x));
    return index < sprites.size() ? sprites[index] : nullptr;
}

void AnimationEvent::Describe(Fields& fields) {
    fields("time", time)("name", name);
}

void AnimationClip::Describe(Fields& fields) {
    fields("name", name)("length", length)("loop", loop)("when", when)("tracks", tracks)("events", events);
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) last = std::max(last, TimeOf(track.keys.back()));
    }
    for (const AnimationEvent& event : events) last = std::max(last, event.time);
    return last;
}

float AnimationClip::TimeAfter(float seconds, bool looping) const {
    const float end = Length();
    // On a clip of 2 seconds, 2.5 becomes 0.5 when looping and 2 otherwise. The test for a
    // positive end keeps fmod from dividing by zero.
    return looping && end > 0 ? std::fmod(seconds, end) : std::min(seconds, end);
}

const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, const std::string& name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void AnimationSet::Describe(Fields& fields) {
    fields("clips", clips);
}
