#pragma once

#include "engine/animation/animation_clip.h"

class AudioClip;
class AudioSource;

/// A short film: a template, a clip that animates it, and a sound.
class VideoClip final : public Asset {
public:
    Ref<SceneObject> picture;
    AnimationSet* animation = nullptr;
    AudioClip* sound = nullptr;

    void Describe(Fields& fields) override;
};

/// Shows a VideoClip under its own object, in real time. The last picture stays until the next clip plays.
class VideoPlayer final : public Component {
public:
    VideoClip* clip = nullptr;
    /// Plays the clip's sound. May be empty.
    Ref<AudioSource> audioSource;
    /// What is wrong with the clip, raised by Prepare.
    Event<const std::string&> onError;

    void Describe(Fields& fields) override;

    void Prepare();
    /// Prepares the clip too.
    void Play();
    void Stop();
    bool IsPrepared() const { return m_Prepared; }
    bool IsPlaying() const { return m_Playing; }

private:
    Ref<SceneObject> m_Picture;
    /// The clip whose fault has been reported already.
    std::optional<VideoClip*> m_Rejected;
    bool m_Prepared = false;
    bool m_Playing = false;
};
