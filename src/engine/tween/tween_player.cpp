/*
 * Plays authored tweens by running a plain 0 to 1 tween for each and mixing the two ends itself.
 * Tweens on the same path and property share one Target, which remembers the value at rest and
 * what was last shown. Start stops and resets the targets concerned, then launches the tweens,
 * whose steps come back through Show.
 */
#include "engine/tween/tween_player.h"

REGISTER_TYPE(TweenPlayer);

namespace {

Vec4 EndOf(const AuthoredTween& tween, const std::vector<float>& numbers, const Vec4& rest) {
    if (numbers.empty()) return rest;
    const Vec4 value = PropertyValue(tween.property, numbers);
    return tween.relative ? OffsetFrom(rest, tween.property, value) : value;
}

}  // namespace

void AuthoredTween::Describe(Fields& fields) {
    fields("id", id)("path", path)("property", property)("from", from)("to", to)("relative", relative);
    fields("duration", duration)("delay", delay)("ease", ease)("loops", loops)("loopType", loopType);
}

void TweenPlayer::Describe(Fields& fields) {
    fields("tweens", tweens)("playOnEnable", playOnEnable)("realTime", realTime);
}

void TweenPlayer::OnEnabled() {
    if (playOnEnable) Restart();
}

void TweenPlayer::OnDisabled() {
    Rewind();
}

Tween TweenPlayer::Restart() {
    return Start(nullptr);
}

Tween TweenPlayer::RestartById(const std::string& id) {
    return Start(&id);
}

void TweenPlayer::Play() {
    if (!IsPlaying()) Restart();
}

void TweenPlayer::Stop() {
    for (auto& [key, target] : m_Targets) target.Stop();
}

void TweenPlayer::Rewind() {
    Stop();
    // Rest comes first, so a value written by other code since the last step is kept rather than
    // overwritten.
    for (auto& [key, target] : m_Targets) target.Show(target.Rest());
}

bool TweenPlayer::IsPlaying() const {
    return std::ranges::any_of(
        m_Targets, [](const auto& entry) { return std::ranges::any_of(entry.second.running, &Tween::IsPlaying); });
}

const Vec4& TweenPlayer::Target::Rest() {
    // If a tween showed 0.4 and other code then wrote 0.8, the two differ and 0.8 becomes the
    // value at rest.
    if (const Vec4 current = binding.Get(); current != lastShown) rest = lastShown = current;
    return rest;
}

void TweenPlayer::Target::Show(const Vec4& value) {
    binding.Set(value);
    // Read back rather than copied from `value`: a property that stores it slightly changed would
    // otherwise look as if other code had written it.
    lastShown = binding.Get();
}

void TweenPlayer::Target::Stop() {
    for (const Tween& tween : std::exchange(running, {})) tween.Kill();
}

TweenPlayer::Target& TweenPlayer::TargetOf(const AuthoredTween& tween) {
    const auto [entry, isNew] = m_Targets.try_emplace({tween.path, tween.property});
    Target& target = entry->second;
    // The binding is looked up once for each path and property, so a failure is logged once too.
    if (!isNew) return target;
    target.binding = PropertyBinding(*Object(), tween.path, tween.property);
    if (!target.binding)
        Log::Error("{}: nothing at \"{}\" has a {} to tween", Path(), tween.path, EnumName(tween.property));
    return target;
}

void TweenPlayer::Show(const AuthoredTween& tween, float progress) {
    Target& target = TargetOf(tween);
    const Vec4 rest = target.Rest();
    target.Show(glm::mix(EndOf(tween, tween.from, rest), EndOf(tween, tween.to, rest), progress));
}

Tween TweenPlayer::Start(const std::string* id) {
    // Last to first, so that the earliest of several tweens on one property sets its start value.
    for (size_t i = tweens.size(); i-- > 0;) {
        if (id && tweens[i].id != *id) continue;
        // Stops whatever runs on this property, including tweens with another id.
        TargetOf(tweens[i]).Stop();
        // The start value shows at once, even for a tween that has a delay.
        Show(tweens[i], 0);
    }
    float length = 0;
    for (const AuthoredTween& tween : tweens) {
        if (id && tween.id != *id) continue;
        // The step holds its own copy of the tween, so later edits to `tweens` do not reach it.
        const Tween running =
            Tween::Value(this, 0, 1, tween.duration, [this, tween](float progress) { Show(tween, progress); });
        running.SetEase(tween.ease)
            .SetDelay(tween.delay)
            .SetLoops(tween.loops, tween.loopType)
            .UseRealTime(realTime)
            .SurviveKillAll();
        TargetOf(tween).running.push_back(running);
        // Endless tweens are left out, or the result would never finish. A delay of 0.5 and two
        // loops of 1 s give 2.5.
        if (tween.loops >= 0) length = std::max(length, tween.delay + running.Duration());
    }
    return Tween::DelayedCall(this, length, nullptr).UseRealTime(realTime);
}
