/*
 * Holds the sound assets and components that game code works with; sources and the listener pass
 * their calls on to AudioSystem, which does the playing. A mixer needs no update of its own: it
 * works out a group's setting from the real clock whenever it is asked, adding the group's level
 * to the blend of snapshots.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/platform/files.h"

REGISTER_TYPE(AudioMixer);
REGISTER_TYPE(MixerSnapshot);
REGISTER_TYPE(AudioSource);

namespace {

// A missing key gives the neutral value, 0 dB for a level or a default MixerSetting, and is not
// inserted.
template <class T>
T ValueOrDefault(const std::map<std::string, T>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? T{} : found->second;
}

Asset* FindBakedSound(const std::string& name) {
    if (!Files::IsPlainName(name)) return nullptr;
    // The .ogg file wins when both exist.
    for (const char* ending : {".ogg", ".wav"}) {
        const std::string file = Files::BakedFolder() + "/sounds/" + name + ending;
        if (!Files::Exists(file)) continue;
        AudioClip* clip = Assets::Create<AudioClip>(name);
        clip->file = file;
        return clip;
    }
    return nullptr;
}

}  // namespace

REGISTER_ASSET_PROVIDER(AudioClip, FindBakedSound);

float AudioClip::Length() const {
    // Negative means not measured yet. A failed read is stored as 0, so the file is tried, and the
    // error logged, only once for each clip.
    if (m_Length < 0) {
        m_Length = SoundFileSeconds(file);
        if (m_Length == 0) Log::Error("Cannot read the sound {}", file);
    }
    return m_Length;
}

void MixerSetting::Describe(Fields& fields) {
    fields("volume", volume)("muffle", muffle)("pitch", pitch);
}

void MixerSnapshot::Describe(Fields& fields) {
    fields("mixer", mixer)("groups", groups);
}

void MixerSnapshot::TransitionTo(float seconds) {
    if (mixer) mixer->TransitionTo(*this, seconds);
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", groups);
}

void AudioMixer::SetLevel(const std::string& group, float decibels) {
    m_Levels[group] = decibels;
}

float AudioMixer::Level(const std::string& group) const {
    return ValueOrDefault(m_Levels, group);
}

MixerSetting AudioMixer::Blended(const std::string& group) const {
    if (!m_Snapshot) return {};
    const MixerSetting from = ValueOrDefault(m_BlendStart, group);
    const MixerSetting to = ValueOrDefault(m_Snapshot->groups, group);
    const float elapsed = float(Time::RealNow() - m_BlendStartTime);
    // With a blend of 2 s, 0.5 s in, t is 0.25, and a volume going from 0 to -20 dB stands at -5.
    // A blend of 0 s fails the comparison and gives 1, so nothing is divided by zero.
    const float t = elapsed < m_BlendSeconds ? elapsed / m_BlendSeconds : 1;
    return {glm::mix(from.volume, to.volume, t), glm::mix(from.muffle, to.muffle, t),
            glm::mix(from.pitch, to.pitch, t)};
}

MixerSetting AudioMixer::Current(const std::string& group) const {
    MixerSetting setting = Blended(group);
    // Added after the blend, so a new level is heard at once, even in the middle of a transition.
    setting.volume += Level(group);
    return setting;
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    // Takes the present blend as the new start, so a transition that interrupts another goes on
    // without a jump. It has to run before the fields below change, since Blended reads them. A
    // group missing from `groups` gets no start of its own and blends from neutral.
    for (const std::string& group : groups) m_BlendStart[group] = Blended(group);
    // Kept by address and read at every later query, so the snapshot must outlive its use here.
    m_Snapshot = &snapshot;
    m_BlendStartTime = Time::RealNow();
    m_BlendSeconds = seconds;
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable", playOnEnable);
    fields("mixer", mixer)("group", group);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::Play() {
    Service<AudioSystem>().PlayClip(*this);
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (shot) Service<AudioSystem>().PlayOneShot(*this, *shot, volumeScale);
}

void AudioSource::Stop() {
    Service<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Service<AudioSystem>().IsPlayingClip(*this);
}

float AudioListener::Volume() {
    return Service<AudioSystem>().volume;
}
void AudioListener::SetVolume(float volume) {
    Service<AudioSystem>().volume = volume;
}
bool AudioListener::IsPaused() {
    return Service<AudioSystem>().paused;
}
void AudioListener::SetPaused(bool paused) {
    Service<AudioSystem>().paused = paused;
}
