#pragma once

#include "engine/engine.h"

class AudioMixer;

/// A sound of baked/sounds, named by its file. Nothing is read until it is first played; long clips are streamed.
class AudioClip final : public Asset {
public:
    std::string file;

    /// Seconds; 0 when the file cannot be read.
    float Length() const;

private:
    mutable float m_Length = -1;
};

/// How a snapshot colours one group.
struct MixerSetting {
    /// Decibels, added to the group's level.
    float volume = 0;
    /// 0 is clear, 1 has no treble left.
    float muffle = 0;
    float pitch = 1;

    void Describe(Fields& fields);
};

class MixerSnapshot final : public Asset {
public:
    AudioMixer* mixer = nullptr;
    /// By group name. Groups that are not named are neutral.
    std::map<std::string, MixerSetting> groups;

    void Describe(Fields& fields) override;
    /// Blends the mixer from where it is to this snapshot, in real time.
    void TransitionTo(float seconds);
};

/// Groups of sources. A group is named by its level parameter, such as "SfxVolume".
class AudioMixer final : public Asset {
public:
    static constexpr float kSilence = -80;

    std::vector<std::string> groups;

    void Describe(Fields& fields) override;
    void SetLevel(const std::string& group, float decibels);
    float Level(const std::string& group) const;
    /// The group's level and the blend of snapshots together.
    MixerSetting Current(const std::string& group) const;
    /// The snapshot last moved to; null at first.
    const MixerSnapshot* Snapshot() const { return m_Snapshot; }
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);

private:
    MixerSetting Blended(const std::string& group) const;

    std::map<std::string, float> m_Levels;
    std::map<std::string, MixerSetting> m_BlendStart;
    const MixerSnapshot* m_Snapshot = nullptr;
    double m_BlendStartTime = 0;
    float m_BlendSeconds = 0;
};

/// Plays one clip, and any number of one-shots over it. Sound is not placed in space and ignores the time scale.
class AudioSource final : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    /// A one-shot keeps the pitch that it started with.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    AudioMixer* mixer = nullptr;
    std::string group;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Starts `clip`, cutting off the one that was playing.
    void Play();
    /// Null plays nothing. Repeats of one clip are thinned out and softened when they crowd.
    void PlayOneShot(AudioClip* shot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    /// Whether the clip started by Play is still running. Follows time even without a sound device.
    bool IsPlaying() const;
};

/// All sound at once.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);
};
