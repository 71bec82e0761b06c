/*
 * Plays sound files through OpenAL, with libsndfile to decode them. Short sounds are decoded once
 * into a buffer that every later KeptChannel of that file shares; longer ones get a
 * StreamedChannel, which decodes a little in each Update. Both kinds work through a Source, whose
 * Apply also starts playback, so a channel is silent until its first Update. Channels must be gone
 * before their SoundDevice, whose destructor deletes the shared buffers and the context.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr float kLongestKeptSeconds = 6;

// Decode knows only mono and stereo formats, so files with more channels are refused, as are empty
// ones.
bool IsPlayable(const SndfileHandle& file) {
    return !file.error() && file.frames() > 0 && file.channels() <= 2;
}

float SecondsOf(const SndfileHandle& file) {
    return IsPlayable(file) ? float(file.frames()) / file.samplerate() : 0;
}

/// Fills the buffer with up to `frames` more of the file. False at its end.
bool Decode(SndfileHandle& file, sf_count_t frames, ALuint buffer) {
    // A frame has one sample for each channel: 8192 stereo frames take 16384 floats. Near the end
    // fewer may be read, so the size passed on is computed from `read`.
    std::vector<float> samples(frames * file.channels());
    const sf_count_t read = file.readf(samples.data(), frames);
    if (read <= 0) return false;
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 ALsizei(read * file.channels() * sizeof(float)), file.samplerate());
    return true;
}

/// A machine without sound is no error, but the drivers would say so in ten lines: their complaints are held back.
ALCdevice* OpenSpeakers() {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    // Puts the real error stream back from the copy made above, whether or not a device was
    // opened.
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

class Source {
public:
    Source() {
        alGenSources(1, &m_Id);
        alGenFilters(1, &m_Filter);
        alFilteri(m_Filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    ~Source() {
        alDeleteSources(1, &m_Id);
        alDeleteFilters(1, &m_Filter);
    }
    // A copy would delete the same source and filter a second time.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ALuint Id() const { return m_Id; }

    int Get(ALenum what) const {
        // Stays 0 if the query fails, which KeptChannel takes as ended.
        ALint value = 0;
        alGetSourcei(m_Id, what, &value);
        return value;
    }

    void Apply(const SoundChannel::Controls& controls) {
        alSourcef(m_Id, AL_GAIN, controls.gain);
        alSourcef(m_Id, AL_PITCH, controls.pitch);
        const float clarity = 1 - std::clamp(controls.muffle, 0.f, 1.f);
        // Squared, so the treble falls quickly: a muffle of 0.5 leaves a gain of 0.25.
        alFilterf(m_Filter, AL_LOWPASS_GAINHF, clarity * clarity);
        // OpenAL copies a filter's settings when it is attached, so it has to be attached again
        // after each change.
        alSourcei(m_Id, AL_DIRECT_FILTER, ALint(m_Filter));
        const int state = Get(AL_SOURCE_STATE);
        if (controls.paused) {
            alSourcePause(m_Id);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(m_Id);
        }
    }

private:
    ALuint m_Id = 0;
    ALuint m_Filter = 0;
};

class KeptChannel final : public SoundChannel {
public:
    KeptChannel(ALuint buffer, bool loop) {
        alSourcei(m_Source.Id(), AL_BUFFER, ALint(buffer));
        alSourcei(m_Source.Id(), AL_LOOPING, loop);
    }

    void Update(const Controls& controls) override { m_Source.Apply(controls); }
    bool HasEnded() const override {
        const int state = m_Source.Get(AL_SOURCE_STATE);
        return state == AL_STOPPED || state == 0;
    }

private:
    Source m_Source;
};

/// Keeps some four seconds queued, enough to outlast a scene load, and decodes little in any one frame.
class StreamedChannel final : public SoundChannel {
public:
    StreamedChannel(SndfileHandle file, bool loop) : m_File(std::move(file)), m_Loop(loop) {
        alGenBuffers(ALsizei(m_Buffers.size()), m_Buffers.data());
        m_Free.assign(m_Buffers.begin(), m_Buffers.end());
        // At 44100 Hz these six chunks hold about 1.1 s. Each Update then adds up to two, some
        // 0.37 s, so the queue grows as long as frames are shorter than that.
        for (int i = 0; i < kFirstChunks; ++i) QueueChunk();
    }

    ~StreamedChannel() override {
        // OpenAL refuses to delete a buffer that a source still holds, so the source is stopped
        // and lets go of its queue first. The source itself is deleted after this body, as a
        // member.
        alSourceStop(m_Source.Id());
        alSourcei(m_Source.Id(), AL_BUFFER, 0);
        alDeleteBuffers(ALsizei(m_Buffers.size()), m_Buffers.data());
    }

    void Update(const Controls& controls) override {
        // Read before the played buffers are taken back: if the source has stopped by now, all
        // that it had queued counts as processed.
        const bool ranDry = m_Source.Get(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = m_Source.Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(m_Source.Id(), 1, &m_Free.emplace_back());
        // A source that used up its queue stops by itself, and Apply does not start stopped
        // sources. Rewinding makes it initial again, so that it goes on with the new chunks. The
        // old buffers have to be off the queue by now, or they would be heard again.
        if (ranDry) alSourceRewind(m_Source.Id());
        for (int i = 0; i < kChunksPerUpdate; ++i) QueueChunk();
        m_Source.Apply(controls);
    }

    // The source's state is no guide here, since a stream that merely ran dry has stopped too. It
    // is over once the file has no more to give and every buffer has come back.
    bool HasEnded() const override { return m_Exhausted && m_Free.size() == m_Buffers.size(); }

private:
    static constexpr int kChunkFrames = 8192;
    static constexpr int kFirstChunks = 6;
    static constexpr int kChunksPerUpdate = 2;

    void QueueChunk() {
        if (m_Free.empty() || m_Exhausted) return;
        const ALuint buffer = m_Free.back();
        // At the end of the file a looping stream seeks back to the start and decodes into the
        // same buffer. If that fails as well, it ends instead of retrying forever.
        m_Exhausted = !Decode(m_File, kChunkFrames, buffer) &&
                      !(m_Loop && m_File.seek(0, SEEK_SET) == 0 && Decode(m_File, kChunkFrames, buffer));
        if (m_Exhausted) return;
        alSourceQueueBuffers(m_Source.Id(), 1, &buffer);
        // Removed only once it is queued, so a buffer that got no data still counts as free, as
        // HasEnded requires.
        m_Free.pop_back();
    }

    Source m_Source;
    SndfileHandle m_File;
    bool m_Loop;
    bool m_Exhausted = false;
    std::array<ALuint, 24> m_Buffers{};
    std::vector<ALuint> m_Free;
};

}  // namespace

float SoundFileSeconds(const std::string& file) {
    return SecondsOf(SndfileHandle(file));
}

struct SoundDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> kept;
};

SoundDevice::SoundDevice() : m_State(std::make_unique<State>()) {}

SoundDevice::~SoundDevice() {
    // Needs the context to be current still, so it comes before the context is let go.
    for (auto& [file, buffer] : m_State->kept) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (m_State->context) alcDestroyContext(m_State->context);
    if (m_State->device) alcCloseDevice(m_State->device);
}

std::unique_ptr<SoundDevice> SoundDevice::Open(SoundOutput output) {
    const bool loopback = output == SoundOutput::Loopback;
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     0};
    std::unique_ptr<SoundDevice> result(new SoundDevice);
    State& state = *result->m_State;
    state.device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers();
    if (state.device) state.context = alcCreateContext(state.device, loopback ? loopbackFormat : nullptr);
    // Returning null destroys `result`, which closes whatever had been opened up to then.
    if (!state.context || !alcMakeContextCurrent(state.context)) return nullptr;
    return result;
}

std::unique_ptr<SoundChannel> SoundDevice::Play(const std::string& file, bool loop) {
    if (!m_State->kept.contains(file)) {
        SndfileHandle sound(file);
        if (!IsPlayable(sound)) return nullptr;
        // A sound of exactly six seconds is still kept. Streamed files never enter `kept`, so each
        // play opens the file anew and has its own read position.
        if (SecondsOf(sound) > kLongestKeptSeconds) return std::make_unique<StreamedChannel>(sound, loop);
        ALuint& buffer = m_State->kept[file];
        alGenBuffers(1, &buffer);
        Decode(sound, sound.frames(), buffer);
    }
    return std::make_unique<KeptChannel>(m_State->kept[file], loop);
}

void SoundDevice::Render(std::span<float> samples) {
    // The samples are interleaved stereo, so a span of 8 floats asks for 4 frames. OpenAL renders
    // this way only for a loopback device.
    alcRenderSamplesSOFT(m_State->device, samples.data(), ALCsizei(samples.size() / 2));
}
