#pragma once

#include "engine/engine.h"

class AudioClip;
class Button;
class KM_BattlingUI;
class KM_SO_RuntimeSetsDatabase;

/// Announces the battle's result and leads out of it.
class KM_BattleEndUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Show(bool isPlayerWin);
    void SelectMapButton();
    /// Leaves for the world map or, after the tutorial battle, for the title; a level editor test returns to the
    /// editor.
    void GoTopMap();

    Ref<Button> MapButton() const { return m_MapButton; }

private:
    static void CloseTutorialRun();

    Ref<SceneObject> m_BattleEndPanel;
    Ref<SceneObject> m_YouWinImage;
    Ref<SceneObject> m_YouLoseImage;
    Ref<Button> m_MapButton;
    AudioClip* m_WinClip = nullptr;
    AudioClip* m_LoseClip = nullptr;
    Ref<KM_BattlingUI> _battlingUI;
    KM_SO_RuntimeSetsDatabase* m_RuntimeSetsDatabase = nullptr;
};
