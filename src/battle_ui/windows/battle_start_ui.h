#pragma once

#include "engine/engine.h"

class AudioClip;

/// The banner that opens the fight.
class KM_BattleStartUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// Run by the end of the banner's animation.
    void OnAnimAtionCompleted();

    bool IsAnimationCompleted() const { return m_IsAnimationCompleted; }

private:
    Routine Animate();

    Ref<SceneObject> m_BattleStartPanel;
    bool m_IsAnimationCompleted = false;
    AudioClip* m_StartBattleClip = nullptr;
};
