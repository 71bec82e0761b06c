#pragma once

#include "engine/engine.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <string>

class AudioSource;
class Graphic;
class Image;
class SpriteRenderer;
class SequenceNode;
class TweenNode;
class UiGroup;
class UiRect;

enum class LoopType { Restart, Yoyo };

/// A cheap handle to a value changing over time:
///
///     Tween::Scale(panel, Vec3(1), 0.3f).SetEase(Ease::OutBack).UseRealTime().OnComplete([this] { Ready(); });
///     co_await Tween::Fade(group, 0, 0.5f);
///
/// A tween starts by itself at the next update, reads its start value then, and ends with its target. Every call on an
/// empty or ended handle is harmless. Callbacks may capture `this` when that is the target, lives on it, or was given
/// to SetOwner.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : m_Node(std::move(node)) {}

    static Tween Move(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween MoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween MoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween LocalMove(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> target, float to, float seconds);
    static Tween ScaleX(Ref<SceneObject> target, float to, float seconds);
    static Tween ScaleY(Ref<SceneObject> target, float to, float seconds);
    /// Turns the shortest way to the given Euler angles.
    static Tween Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds);
    static Tween LocalRotate(Ref<SceneObject> target, Vec3 degrees, float seconds);

    /// The "By" forms are additive: several on one object add up, and turns may exceed 360 degrees.
    static Tween LocalMoveBy(Ref<SceneObject> target, Vec3 offset, float seconds);
    static Tween RotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds);
    static Tween LocalRotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds);

    /// Shakes are additive, fade out and end where they began. `vibrato` is swings per second, `randomness` how many
    /// degrees a swing may stray from the opposite of the last. They draw nothing from the shared generator.
    static Tween ShakePosition(Ref<SceneObject> target, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90);
    static Tween ShakeRotation(Ref<SceneObject> target, float seconds, Vec3 degrees, int vibrato = 10,
                               float randomness = 90);

    static Tween AnchoredMove(Ref<UiRect> target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Ref<UiRect> target, float to, float seconds);
    static Tween AnchoredMoveY(Ref<UiRect> target, float to, float seconds);
    static Tween Resize(Ref<UiRect> target, Vec2 to, float seconds);
    static Tween Fade(Ref<UiGroup> target, float alpha, float seconds);
    static Tween Fade(Ref<Graphic> target, float alpha, float seconds);
    static Tween Fade(Ref<SpriteRenderer> target, float alpha, float seconds);
    static Tween Tint(Ref<Graphic> target, Color to, float seconds);
    static Tween Tint(Ref<SpriteRenderer> target, Color to, float seconds);
    static Tween Fill(Ref<Image> target, float amount, float seconds);
    static Tween Volume(Ref<AudioSource> target, float volume, float seconds);

    /// Any other number. `get` is asked once, when the tween begins.
    static Tween To(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
    static Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);
    /// In game time, unless followed by UseRealTime().
    static Tween DelayedCall(Owner target, float seconds, Callback call);

    /// Naming an object also reaches the tweens of its components.
    static void KillTweensOf(Owner target, bool complete = false);
    static void KillById(const std::string& id, bool complete = false);
    /// Completes nothing. Tweens played by a TweenPlayer are spared, so that no window is left half shown.
    static void KillAll();
    static bool IsTweening(Owner target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value becomes an offset from the start value.
    Tween SetRelative() const;
    /// Runs from the given end value to the value the target has now, and jumps there at once.
    Tween From() const;
    Tween UseRealTime(bool realTime = true) const;
    /// Has no effect while nested: the outer sequence's clock governs.
    Tween SetTimeScale(float scale) const;
    Tween SetId(std::string id) const;
    /// Also ends the tween when `owner` is destroyed.
    Tween SetOwner(Owner owner) const;
    /// With false the tween outlives its completion and can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween SurviveKillAll() const;
    Tween OnStart(Callback call) const;
    Tween OnUpdate(Callback call) const;
    Tween OnComplete(Callback call) const;
    /// Runs however the tween ends, unless its target or owner is gone.
    Tween OnKill(Callback call) const;

    /// These do nothing to a tween that is nested in a sequence.
    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    /// Jumps to the end values. Of all callbacks only the tween's own OnComplete and OnKill run.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Not yet killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// All passes, without the delay and before the time scale.
    float Duration() const;
    explicit operator bool() const { return IsActive(); }

    /// Ends when the tween completes or is killed. `co_await tween` is short for this.
    Wait WaitForCompletion() const;
    Wait operator co_await() const { return WaitForCompletion(); }

private:
    friend class Sequence;

    std::shared_ptr<TweenNode> m_Node;
};

/// Tweens and callbacks on one timeline. A tween handed to a sequence belongs to it from then on.
///
///     Sequence hit = Sequence::Create(this).Append(raise).Join(lean).AppendInterval(0.2f).AppendCallback(strike);
///     hit.SetTimeScale(hit.Duration() / attackTime);
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Without an owner the sequence runs until it completes or is killed. Its ease is linear unless set.
    static Sequence Create(Owner owner);
    static Sequence Create();

    Sequence Append(const Tween& tween) const;
    /// Starts together with the tween that was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback call) const;
    Sequence InsertCallback(float atSeconds, Callback call) const;

private:
    SequenceNode* Timeline() const;
};
