/*
 * Builds the concrete tweens behind the static functions of Tween. Most are value tweens: a
 * getter, a setter and an end value, all passed through a Vec4 so that one node type serves
 * numbers, vectors and colors. The "By" forms and the shakes are additive tweens instead, which
 * describe an offset for each progress and apply only its change. Either way the node is added to
 * TweenSystem and handed back in a Tween for further setup.
 */
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace {

constexpr int kX = 0, kY = 1;

// The overloads pad smaller values with zeros, so unused components start and end at 0.
Vec4 Widen(float value) {
    return {value, 0, 0, 0};
}
Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Widen(Vec3 value) {
    return {value, 0};
}
Vec4 Widen(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// Undoes Widen by keeping only the components that T has.
template <class T>
T Narrow(const Vec4& value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        return T(value);
    }
}

// T comes from the end value and decides how many components are used. The getter's result is
// converted to T before widening, so both ends have the same layout.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween> Start(Owner target, Get get, Set set, T to, float seconds) {
    auto node = Service<TweenSystem>().Add<ValueTween>(target, seconds);
    node->get = [get] { return Widen(T(get())); };
    node->set = [set](const Vec4& value) { set(Narrow<T>(value)); };
    node->to = Widen(to);
    return node;
}

// Takes a getter and a setter as member pointers. The target is reached through its Ref at each
// call, so it must still exist whenever the node reads or writes.
template <class Target, class Get, class Set, class T>
std::shared_ptr<ValueTween> OfProperty(Ref<Target> target, Get get, Set set, T to, float seconds) {
    return Start(
        target, [=] { return ((*target).*get)(); }, [=](T value) { ((*target).*set)(value); }, to, seconds);
}

// Tweens one component of a vector property as a plain number.
template <class Target, class Get, class Set>
Tween OfAxis(Ref<Target> target, Get get, Set set, int axis, float to, float seconds) {
    const auto write = [=](float value) {
        // The whole vector is read afresh at each write, so tweens of other axes, or other code
        // moving them, are not overwritten. MoveX and MoveY can run side by side.
        auto whole = ((*target).*get)();
        whole[axis] = value;
        ((*target).*set)(whole);
    };
    return Tween(Start(
        target, [=] { return ((*target).*get)()[axis]; }, write, to, seconds));
}

/// `field` gives a reference to the value.
template <class Target, class Field, class T>
Tween OfField(Ref<Target> target, Field field, T to, float seconds) {
    // std::invoke accepts both a member pointer, such as &Image::fillAmount, and a callable, such
    // as kAlphaOf.
    return Tween(Start(
        target, [=] { return std::invoke(field, *target); }, [=](T value) { std::invoke(field, *target) = value; }, to,
        seconds));
}

// The explicit float& matters: a plain auto return would give a copy, which could not be assigned
// to.
constexpr auto kAlphaOf = [](auto& target) -> float& { return target.color.a; };

Tween AsTurn(const std::shared_ptr<ValueTween>& node) {
    // Marks the three numbers as degrees, where 350 and -10 are the same direction, rather than as
    // a plain vector.
    node->areAngles = true;
    return Tween(node);
}

using Shift = void (*)(SceneObject&, const Vec3& before, const Vec3& after);

// Adds only the step between two offsets, so other movement of the object is kept. For an offset
// of 4, going from progress 0.25 to 0.5 moves it by 2 - 1 = 1.
void ShiftPosition(SceneObject& object, const Vec3& before, const Vec3& after) {
    object.SetLocalPosition(object.LocalPosition() + (after - before));
}

// Takes back the old turn and applies the new one on top of the current rotation. Only the
// difference counts, so going from 350 to 370 degrees about one axis turns by 20. Normalizing
// keeps rounding errors from building up over many steps.
Quat Turned(const Quat& rotation, const Vec3& before, const Vec3& after) {
    return glm::normalize(FromEuler(after) * glm::inverse(FromEuler(before)) * rotation);
}

void ShiftRotation(SceneObject& object, const Vec3& before, const Vec3& after) {
    object.SetRotation(Turned(object.Rotation(), before, after));
}

void ShiftLocalRotation(SceneObject& object, const Vec3& before, const Vec3& after) {
    object.SetLocalRotation(Turned(object.LocalRotation(), before, after));
}

// `offsetAt` gives the total offset at a progress, not a step; `shift` receives the totals before
// and after and applies their difference.
Tween Additive(Ref<SceneObject> target, Shift shift, std::function<Vec3(float)> offsetAt, float seconds) {
    auto node = Service<TweenSystem>().Add<AdditiveTween>(Owner(target), seconds);
    node->offsetAt = std::move(offsetAt);
    node->shift = [=](const Vec3& before, const Vec3& after) { shift(*target, before, after); };
    return Tween(node);
}

// Proportional to progress, so the tween's ease alone shapes the movement.
auto Toward(Vec3 offset) {
    return [offset](float progress) { return offset * progress; };
}

// Lays out a zigzag of points that starts and ends at zero, and returns a function that walks
// along it. The points are computed once, when the tween is made.
auto Shaking(float seconds, Vec3 strength, int vibrato, float randomness) {
    // At least two swings, out and back, even for a very short shake. A vibrato of 10 over 0.5
    // seconds gives 5.
    const int swings = std::max(2, int(float(vibrato) * seconds));
    std::vector<Vec3> points{Vec3(0)};
    float heading = glm::quarter_pi<float>();
    for (int i = 0; i < swings - 1; ++i) {
        // A sine of the index stands in for a random number from -1 to 1, so equal arguments give
        // the same shake each time.
        const float stray = std::sin(float(i * i) * 12.9898f);
        // Half a turn, give or take: with a randomness of 90, the heading changes by 90 to 270
        // degrees.
        heading += glm::radians(180 + stray * randomness);
        const Vec3 direction(std::cos(heading), std::sin(heading), std::cos(heading + stray));
        // The swings weaken steadily: with 5 of them, the factors are 1, 0.8, 0.6 and 0.4.
        points.push_back(direction * strength * (1 - float(i) / float(swings)));
    }
    // The closing zero brings the object back and makes swings + 1 points in all.
    points.emplace_back(0);
    return [points, swings](float progress) {
        // The clamp keeps the index valid if a different ease carries progress outside 0 to 1.
        const float at = std::clamp(progress, 0.f, 1.f) * float(swings);
        // At progress 1 with 5 swings, `at` is 5; index 4 with a fraction of 1 then lands on the
        // last point without reading past it.
        const int index = std::min(int(at), swings - 1);
        // Each swing eases in and out by itself, so the motion slows at every turning point.
        return glm::mix(points[index], points[index + 1], Eased(Ease::InOutSine, at - float(index)));
    };
}

}  // namespace

Tween Tween::Move(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Tween(OfProperty(target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds));
}

Tween Tween::MoveX(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::Position, &SceneObject::SetPosition, kX, to, seconds);
}

Tween Tween::MoveY(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::Position, &SceneObject::SetPosition, kY, to, seconds);
}

Tween Tween::LocalMove(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Tween(OfProperty(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds));
}

Tween Tween::LocalMoveX(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, kX, to, seconds);
}

Tween Tween::LocalMoveY(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, kY, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Tween(OfProperty(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds));
}

Tween Tween::ScaleX(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, kX, to, seconds);
}

Tween Tween::ScaleY(Ref<SceneObject> target, float to, float seconds) {
    return OfAxis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, kY, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> target, float to, float seconds) {
    // The same factor on all three axes, so it also overwrites what ScaleX or ScaleY set.
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds) {
    return AsTurn(OfProperty(target, &SceneObject::Euler, &SceneObject::SetEuler, degrees, seconds));
}

Tween Tween::LocalRotate(Ref<SceneObject> target, Vec3 degrees, float seconds) {
    return AsTurn(OfProperty(target, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, seconds));
}

Tween Tween::LocalMoveBy(Ref<SceneObject> target, Vec3 offset, float seconds) {
    return Additive(target, ShiftPosition, Toward(offset), seconds);
}

Tween Tween::RotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds) {
    return Additive(target, ShiftRotation, Toward(degrees), seconds);
}

Tween Tween::LocalRotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds) {
    return Additive(target, ShiftLocalRotation, Toward(degrees), seconds);
}

Tween Tween::ShakePosition(Ref<SceneObject> target, float seconds, Vec3 strength, int vibrato, float randomness) {
    // A linear ease keeps the swings evenly spaced in time; the fading and the easing of each
    // swing are already in the offsets.
    return Additive(target, ShiftPosition, Shaking(seconds, strength, vibrato, randomness), seconds)
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Ref<SceneObject> target, float seconds, Vec3 degrees, int vibrato, float randomness) {
    // Shakes the local rotation, so the object keeps following its parent's turns.
    return Additive(target, ShiftLocalRotation, Shaking(seconds, degrees, vibrato, randomness), seconds)
        .SetEase(Ease::Linear);
}

Tween Tween::AnchoredMove(Ref<UiRect> target, Vec2 to, float seconds) {
    return Tween(OfProperty(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds));
}

Tween Tween::AnchoredMoveX(Ref<UiRect> target, float to, float seconds) {
    return OfAxis(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, kX, to, seconds);
}

Tween Tween::AnchoredMoveY(Ref<UiRect> target, float to, float seconds) {
    return OfAxis(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, kY, to, seconds);
}

Tween Tween::Resize(Ref<UiRect> target, Vec2 to, float seconds) {
    return Tween(OfProperty(target, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds));
}

Tween Tween::Fade(Ref<UiGroup> target, float alpha, float seconds) {
    return OfField(target, &UiGroup::alpha, alpha, seconds);
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float seconds) {
    return OfField(target, kAlphaOf, alpha, seconds);
}

Tween Tween::Tint(Ref<Graphic> target, Color to, float seconds) {
    // Writes alpha along with the color, so it competes with a Fade on the same graphic.
    return OfField(target, &Graphic::color, to, seconds);
}

Tween Tween::Fade(Ref<SpriteRenderer> target, float alpha, float seconds) {
    return OfField(target, kAlphaOf, alpha, seconds);
}

Tween Tween::Tint(Ref<SpriteRenderer> target, Color to, float seconds) {
    return OfField(target, &SpriteRenderer::color, to, seconds);
}

Tween Tween::Fill(Ref<Image> target, float amount, float seconds) {
    return OfField(target, &Image::fillAmount, amount, seconds);
}

Tween Tween::Volume(Ref<AudioSource> target, float volume, float seconds) {
    return OfField(target, &AudioSource::volume, volume, seconds);
}

Tween Tween::To(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Tween(Start(target, std::move(get), std::move(set), to, seconds));
}

Tween Tween::Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is fixed and not read from anywhere; the target only ties the tween to a lifetime.
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::DelayedCall(Owner target, float seconds, Callback call) {
    // A bare node that changes nothing: its length is the wait and its completion the call.
    // Setting OnComplete on the returned handle would replace the call, and killing the tween
    // without completing it drops the call.
    return Tween(Service<TweenSystem>().Add<TweenNode>(target, seconds)).OnComplete(std::move(call));
}
