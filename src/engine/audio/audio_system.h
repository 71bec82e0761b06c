#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"

/// Keeps track of what is playing, with or without a device to hear it on. Reached through Service<AudioSystem>().
class AudioSystem {
public:
    float volume = 1;
    bool paused = false;

    /// Until this succeeds the game is silent.
    bool Open(SoundOutput output);
    SoundDevice* Device() const { return m_Device.get(); }
    void Update(float realSeconds);

    void PlayClip(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void Stop(const AudioSource& source);
    bool IsPlayingClip(const AudioSource& source) const;
    size_t VoiceCount() const { return m_Voices.size(); }

private:
    struct Voice {
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr;
        bool isOneShot = false;
        bool loop = false;
        float gain = 1;
        float pitch = 1;
        /// Seconds into the clip.
        float position = 0;
        std::unique_ptr<SoundChannel> channel{};

        bool IsRunning() const { return loop || position < clip->Length(); }
    };

    void Start(Voice voice);
    SoundChannel::Controls ControlsOf(const Voice& voice) const;

    std::unique_ptr<SoundDevice> m_Device;
    /// Oldest first.
    std::vector<Voice> m_Voices;
};
