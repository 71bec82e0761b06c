/*
 * Advances the current clip once a late frame, writes its tracks through property bindings and
 * then raises its events. Parameters and Play both change clips through Enter, which writes
 * nothing itself: the next Pose returns the tree to rest and binds the new tracks. Hooks and
 * listeners may enter another clip in the middle of a frame, so the work in progress compares
 * m_Entries and stops when it has changed.
 */
#include "engine/animation/animator.h"

REGISTER_TYPE(Animator);

void Animator::Describe(Fields& fields) {
    fields("controller", m_Controller)("realTime", realTime)("speed", speed);
}

void Animator::OnEnabled() {
    // A state chosen with Play while disabled has not run yet, and stands.
    if (!m_Clip || m_Time > 0 || m_Finished) Enter(ClipForParameters());
}

void Animator::SetController(AnimationSet* controller) {
    // Comes first, because m_Properties holds the rest values. It also points at tracks of the old
    // set, so it is cleared before the switch.
    ReturnToRest();
    m_Properties.clear();
    m_Controller = controller;
    Enter(ClipForParameters());
}

bool Animator::GetBool(const std::string& name) const {
    return std::ranges::find(m_TrueParameters, name) != m_TrueParameters.end();
}

void Animator::SetBool(const std::string& name, bool value) {
    if (GetBool(name) == value) return;
    if (value) {
        m_TrueParameters.push_back(name);
    } else {
        std::erase(m_TrueParameters, name);
    }
    // A clip that still fits is not restarted. One started with Play gives way at the next real
    // change of a bool, unless the parameters choose that same clip.
    if (const AnimationClip* clip = ClipForParameters(); clip != m_Clip) Enter(clip);
}

const AnimationClip* Animator::ClipForParameters() const {
    if (!m_Controller || m_Controller->clips.empty()) return nullptr;
    const auto holds = [this](const std::string& condition) {
        return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
    };
    for (const AnimationClip& clip : m_Controller->clips) {
        // The first match in authored order wins. Clips without conditions are skipped, since
        // all_of holds for an empty list and would always choose them.
        if (!clip.when.empty() && std::ranges::all_of(clip.when, holds)) return &clip;
    }
    return &m_Controller->clips.front();
}

bool Animator::HasState(const std::string& name) const {
    return m_Controller && FindClip(m_Controller->clips, name);
}

void Animator::Play(const std::string& name) {
    if (HasState(name)) Enter(FindClip(m_Controller->clips, name));
}

std::string Animator::CurrentState() const {
    return m_Clip ? m_Clip->name : "";
}

float Animator::CurrentStateLength() const {
    return m_Clip ? m_Clip->Length() : 0;
}

void Animator::Enter(const AnimationClip* clip) {
    m_Clip = clip;
    m_Time = 0;
    m_Finished = false;
    m_TrackProperties.clear();
    ++m_Entries;
}

size_t Animator::BindingFor(const AnimationTrack& track) {
    for (size_t i = 0; i < m_Properties.size(); ++i) {
        const AnimationTrack& bound = *m_Properties[i].firstTrack;
        // Clips share the entry for a property, so its rest value is read once and never from an
        // already animated tree.
        if (bound.property == track.property && bound.path == track.path) return i;
    }
    const PropertyBinding binding(*Object(), track.path, track.property);
    if (!binding) Log::Error("{}: nothing at \"{}\" has a {} to animate", Path(), track.path, EnumName(track.property));
    // A failed binding is stored too: it ignores writes, and its error is not logged again for
    // every clip.
    m_Properties.push_back({&track, binding, binding.Get()});
    return m_Properties.size() - 1;
}

void Animator::ReturnToRest() {
    for (size_t i = 0; i < m_Properties.size(); ++i) m_Properties[i].binding.Set(m_Properties[i].rest);
}

void Animator::Pose() {
    const int entry = m_Entries;
    // Empty means that the clip was just entered, or that it has no tracks and simply keeps the
    // tree at rest.
    if (m_TrackProperties.empty()) {
        ReturnToRest();
        if (entry != m_Entries) return;
        for (const AnimationTrack& track : m_Clip->tracks) m_TrackProperties.push_back(BindingFor(track));
    }
    // Switching an object on or off runs its hooks, which may change the state.
    for (size_t i = 0; i < m_TrackProperties.size() && entry == m_Entries; ++i) {
        const AnimationTrack& track = m_Clip->tracks[i];
        const BoundProperty& bound = m_Properties[m_TrackProperties[i]];
        if (track.property == AnimatedProperty::Sprite) {
            bound.binding.SetSprite(track.SpriteAt(m_Time));
        } else {
            bound.binding.Set(track.Sample(m_Time, bound.rest));
        }
    }
}

void Animator::RaiseEvents(float from, float before) {
    const int entry = m_Entries;
    for (const AnimationEvent& event : m_Clip->events) {
        // The window includes `from` but not `before`, so an event exactly between two frames is
        // raised once, by the later one.
        if (entry == m_Entries && event.time >= from && event.time < before) onEvent.Invoke(event.name);
    }
}

void Animator::OnLateFrame() {
    if (!m_Clip || m_Finished) return;
    const int entry = m_Entries;
    const float from = m_Time;
    const float reached = from + (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    const bool passedEnd = reached >= m_Clip->Length();
    m_Time = m_Clip->TimeAfter(reached, m_Clip->loop);
    m_Finished = passedEnd && !m_Clip->loop;

    Pose();
    // At the end the window is open upwards, so events at or beyond the clip's length are raised
    // as well. A looping clip of 2 seconds going from 1.9 to 2.1 raises those from 1.9 on here,
    // then those from 0 to about 0.1 below.
    if (entry == m_Entries) RaiseEvents(from, passedEnd ? std::numeric_limits<float>::max() : reached);
    if (entry != m_Entries || !passedEnd) return;
    m_Finished ? onFinished.Invoke(m_Clip->name) : RaiseEvents(0, m_Time);
}
