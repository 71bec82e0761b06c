#pragma once

#include "engine/animation/property.h"
#include "engine/tween/tween.h"

#include <optional>

/// One tween as written in a template. An end that is left out is the value the property has at rest.
struct AuthoredTween {
    std::string id;
    /// Path below the player's object; empty for that object.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Alpha;
    /// One to four numbers each, as the property takes.
    std::vector<float> from;
    std::vector<float> to;
    /// `from` and `to` are offsets from the value at rest.
    bool relative = false;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Default;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    void Describe(Fields& fields);
};

/// Plays the tweens authored on its object. They rewind when it is disabled. See docs/engine/motion.md.
class TweenPlayer final : public Component {
public:
    std::vector<AuthoredTween> tweens;
    bool playOnEnable = true;
    bool realTime = true;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Starts every tween from its beginning. The result lasts until they are done, to be awaited or put in a sequence.
    Tween Restart();
    Tween RestartById(const std::string& id);
    /// Starts the tweens unless they are running already.
    void Play();
    /// Leaves the properties where they are.
    void Stop();
    /// Stops and puts the properties back to their values at rest.
    void Rewind();
    bool IsPlaying() const;

private:
    /// A property that one or more of the tweens change.
    struct Target {
        PropertyBinding binding;
        Vec4 rest{0};
        Vec4 lastShown{0};
        std::vector<Tween> running;

        /// A value that somebody else has written since is the new value at rest.
        const Vec4& Rest();
        void Show(const Vec4& value);
        void Stop();
    };

    Target& TargetOf(const AuthoredTween& tween);
    void Show(const AuthoredTween& tween, float progress);
    Tween Start(const std::string* id);

    std::map<std::pair<std::string, AnimatedProperty>, Target> m_Targets;
};
