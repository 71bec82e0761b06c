#pragma once

#include "engine/animation/animation_clip.h"

/// Plays the clips of an AnimationSet on its object's tree. Disabled, it writes nothing; enabled again, it starts over.
class Animator final : public Component {
public:
    bool realTime = false;
    float speed = 1;

    /// The name of a clip that does not loop, when it reaches its end.
    Event<const std::string&> onFinished;
    /// The name of an authored event, when the clip passes it.
    Event<const std::string&> onEvent;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnLateFrame() override;

    /// The field "controller". May be null.
    AnimationSet* Controller() const { return m_Controller; }
    /// Puts the tree back to rest. The next rest pose is read when the new set first plays.
    void SetController(AnimationSet* controller);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    bool HasState(const std::string& name) const;
    /// Plays the clip from its start. An unknown name does nothing.
    void Play(const std::string& name);
    std::string CurrentState() const;
    float CurrentStateLength() const;

private:
    struct BoundProperty {
        const AnimationTrack* firstTrack = nullptr;
        PropertyBinding binding;
        Vec4 rest{0};
    };

    const AnimationClip* ClipForParameters() const;
    void Enter(const AnimationClip* clip);
    size_t BindingFor(const AnimationTrack& track);
    void ReturnToRest();
    void Pose();
    void RaiseEvents(float from, float before);

    AnimationSet* m_Controller = nullptr;
    const AnimationClip* m_Clip = nullptr;
    float m_Time = 0;
    /// Counts the clips entered, to tell when a listener has changed the state.
    int m_Entries = 0;
    bool m_Finished = false;
    std::vector<std::string> m_TrueParameters;
    std::vector<BoundProperty> m_Properties;
    /// For each track of the current clip, its entry of m_Properties. Filled at the first pose.
    std::vector<size_t> m_TrackProperties;
};
