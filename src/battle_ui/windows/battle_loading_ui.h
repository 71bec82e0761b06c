#pragma once

#include "engine/engine.h"

/// Covers the battle while its map is built.
class KM_BattleLoadingUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// Run by the end of the panel's animation.
    void OnAnimAtionCompleted();

    bool IsLoadingCompleted() const { return m_IsLoadingCompleted; }

private:
    Routine Animate();

    Ref<SceneObject> m_LoadingPanel;
    bool m_IsLoadingCompleted = false;
};
