#pragma once

#include "engine/engine.h"

class Button;
class KM_PlayerInventoryUI;
class KM_SO_BattleSceneDebugger;
class KM_SO_Persistents;
class KM_SO_RelicPersistents;
class KM_SettingsUI;
enum class KM_PauseStates;

/// Covers a paused battle with the pause panel, the settings or a view of the deck.
class KM_BattlePauseUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Show(KM_PauseStates pauseStates);
    /// The bare window, with none of its three contents.
    void Show();
    void Hide();

    bool IsPauseUIClosed() const { return m_IsPauseUIClosed; }
    Ref<KM_PlayerInventoryUI> PlayerInventoryUI() const { return m_PlayerInventoryUI; }

private:
    void ShowInventory();
    void ShowSettings();

    Ref<SceneObject> m_PausePanel;
    Ref<SceneObject> m_NormalPauseUI;
    Ref<Button> m_ResumeButton;
    bool m_IsPauseUIClosed = false;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebuger = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    Ref<KM_PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<KM_SettingsUI> m_SettingsUI;
};
