#pragma once

#include "engine/animation/property.h"
#include "engine/tween/ease.h"

/// The keyframes of one property of one object.
struct AnimationTrack {
    /// Path below the animated object (empty for itself), or the name of a skeleton's part.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// Each key is [time, numbers...]. On a Sprite track the number is an index into `sprites`.
    std::vector<std::vector<float>> keys;
    std::vector<Sprite*> sprites;
    Ease ease = Ease::InOutSine;
    /// The keys are offsets from the value at rest (factors, for scales).
    bool relative = false;

    void Describe(Fields& fields);
    /// The property's value at `time`, given its value at rest.
    Vec4 Sample(float time, const Vec4& rest) const;
    Sprite* SpriteAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;

    void Describe(Fields& fields);
};

struct AnimationClip {
    std::string name;
    /// Seconds; 0 means up to the last key.
    float length = 0;
    bool loop = false;
    /// The bool parameters under which an Animator enters this clip by itself: "IsMoving", or "!IsMoving" for false.
    std::vector<std::string> when;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void Describe(Fields& fields);
    float Length() const;
    /// Where on the clip one is after playing it for so long.
    float TimeAfter(float seconds, bool looping) const;
};

/// Null when there is none of that name.
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, const std::string& name);

/// The named states of an Animator. The first is the one it starts in, unless the parameters choose another.
class AnimationSet final : public Asset {
public:
    std::vector<AnimationClip> clips;

    void Describe(Fields& fields) override;
};
