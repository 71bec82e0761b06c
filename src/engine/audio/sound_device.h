#pragma once

#include <memory>
#include <span>
#include <string>

/// The length of a sound file in seconds; 0 when it cannot be read.
float SoundFileSeconds(const std::string& file);

/// One sound on its way out of a SoundDevice, which it must not outlive. Destroying it stops it.
class SoundChannel {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        float muffle = 0;
        bool paused = false;
    };

    virtual ~SoundChannel() = default;
    /// Starts the sound, the first time, and keeps a stream fed.
    virtual void Update(const Controls& controls) = 0;
    virtual bool HasEnded() const = 0;
};

enum class SoundOutput { Speakers, Loopback };

/// The only home of OpenAL. Short sounds are decoded once and kept; long ones are streamed.
class SoundDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null when there is no such output.
    static std::unique_ptr<SoundDevice> Open(SoundOutput output);
    ~SoundDevice();

    /// Null when the file cannot be read.
    std::unique_ptr<SoundChannel> Play(const std::string& file, bool loop);
    /// Mixes the next stereo samples of a loopback device.
    void Render(std::span<float> samples);

private:
    struct State;

    SoundDevice();

    std::unique_ptr<State> m_State;
};
