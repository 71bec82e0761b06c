/*
 * Keeps a voice for each clip or one-shot in progress and moves its position on by real time, so
 * that playback ends on schedule even with no device. PlayClip and PlayOneShot add voices through
 * Start; Update advances them and drops the finished ones. A voice owns its channel, so erasing
 * the voice cuts off its sound.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxOneShots = 24;
constexpr int kMaxOneShotsOfOneClip = 4;
/// Repeats closer than this would only sound louder.
constexpr float kMinRepeatSeconds = 0.05f;
// At a pitch of zero a voice's position would stand still and it would never finish.
constexpr float kMinPitch = 0.01f;

// -20 dB gives 0.1; kSilence and below give exactly 0.
float GainOf(float decibels) {
    return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

bool AudioSystem::Open(SoundOutput output) {
    // The voices own channels of the old device, so they have to go before it does.
    m_Voices.clear();
    m_Device.reset();
    m_Device = SoundDevice::Open(output);
    return m_Device != nullptr;
}

SoundChannel::Controls AudioSystem::ControlsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    const MixerSetting group = source.mixer ? source.mixer->Current(source.group) : MixerSetting{};
    return {.gain = volume * std::clamp(source.volume, 0.f, 1.f) * voice.gain * GainOf(group.volume),
            .pitch = std::max(kMinPitch, (voice.isOneShot ? voice.pitch : source.pitch) * group.pitch),
            .muffle = group.muffle,
            .paused = paused};
}

void AudioSystem::Update(float realSeconds) {
    // Must come first, because ControlsOf dereferences the source.
    std::erase_if(m_Voices, [](const Voice& voice) { return !voice.source; });
    for (Voice& voice : m_Voices) {
        const SoundChannel::Controls controls = ControlsOf(voice);
        // Counted in clip time: 0.1 s at pitch 2 moves on by 0.2 s.
        if (!paused) voice.position += realSeconds * controls.pitch;
        if (voice.channel) voice.channel->Update(controls);
    }
    // The device lags the clock a little, so a channel is left to ring out.
    std::erase_if(m_Voices, [](const Voice& voice) {
        return !voice.IsRunning() && (!voice.channel || voice.channel->HasEnded());
    });
}

void AudioSystem::Start(Voice voice) {
    // The channel stays null without a device or when the file cannot be played; the voice is
    // tracked all the same.
    if (m_Device) voice.channel = m_Device->Play(voice.clip->file, voice.loop);
    if (voice.channel) voice.channel->Update(ControlsOf(voice));
    m_Voices.push_back(std::move(voice));
}

void AudioSystem::PlayClip(AudioSource& source) {
    std::erase_if(m_Voices, [&](const Voice& voice) { return !voice.isOneShot && voice.source.Get() == &source; });
    if (source.clip) Start({.source = &source, .clip = source.clip, .loop = source.loop});
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    int repeats = 0;
    for (const Voice& voice : m_Voices) {
        if (!voice.isOneShot || voice.clip != &clip) continue;
        // Positions move only in Update, so a second request in the same frame finds 0 and is
        // dropped, whichever source asks. Four voices of the clip also block a new one. With three
        // older ones, the gain below is divided by the root of 4, which halves it.
        if (voice.position < kMinRepeatSeconds || ++repeats == kMaxOneShotsOfOneClip) return;
    }
    // New voices go to the back, so the first one-shot found is the oldest.
    if (std::ranges::count_if(m_Voices, &Voice::isOneShot) >= kMaxOneShots)
        m_Voices.erase(std::ranges::find_if(m_Voices, &Voice::isOneShot));
    Start({.source = &source,
           .clip = &clip,
           .isOneShot = true,
           .gain = volumeScale / std::sqrt(repeats + 1.f),
           .pitch = source.pitch});
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(m_Voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

bool AudioSystem::IsPlayingClip(const AudioSource& source) const {
    return std::ranges::any_of(m_Voices, [&](const Voice& voice) {
        return !voice.isOneShot && voice.source.Get() == &source && voice.IsRunning();
    });
}
