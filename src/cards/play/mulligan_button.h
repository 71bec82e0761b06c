#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_BattleSceneManager;
class KM_SO_BattleResources;
class KM_SO_BattleSceneDebugger;
class KM_SO_GlobalStatsMod;
class KM_SO_MulliganParameter;
class KM_SO_Persistents;
class Label;

/// The button that redraws the hand. It can be used at any time, but costs more while it cools down, and each use
/// raises both prices and lengthens the next cooldown.
class KM_MulliganButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisabled() override;

    /// What a click runs, with the price.
    void AssignAction(std::function<void(int)> action) { m_MuliganAction = std::move(action); }
    void InvokeButton();
    /// Clicks the button if it can be clicked.
    void InvokeMulligan();
    // The button rests while a card moves in or out of the hand.
    void OnInHandCardChangeStart();
    void OnInHandCardChangeEnd();

    bool IsOnCooldown() const { return m_CooldownCounter > 0; }
    // With both hubs' modifiers.
    float CurrentCooldown() const;
    float CurrentCooldownPrice() const;
    int CurrentNormalPrice() const;

    float CooldownCounter() const { return m_CooldownCounter; }
    int MulliganUsageCounter() const { return m_MulliganUsageCounter; }
    float DecrementalValue() const { return m_DecrementalValue; }

private:
    float Price() const;
    float ModifiedPrice(float price) const;
    void UpdateMulliganPrice();
    /// Starts the cooldown that belongs to the number of uses so far.
    void UpdateCooldown();
    void ShiftCooldown(float seconds);
    void SetCooldownUIVisibility(bool onCooldown);
    void UpdateOverlay(float timeCounter, float initialTime);

    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobaStatsMod = nullptr;
    KM_SO_MulliganParameter* m_MulliganParameter = nullptr;
    Ref<Button> m_MainButton;
    Ref<Image> m_MulliganIcon;
    Ref<Image> m_OverlayImage;
    Ref<Image> m_OverlayTimerImage;
    Ref<SceneObject> m_CooldownCostPanel;
    Ref<Label> m_CooldownCostText;
    Ref<SceneObject> m_NormalCostPanel;
    Ref<Label> m_NormalCostText;
    Ref<KM_BattleSceneManager> m_BattleSceneManager;
    KM_SO_BattleResources* m_PlayerResource = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_BattleSceneDebugger* m_Debugger = nullptr;
    std::function<void(int)> m_MuliganAction;
    float m_CurrentCooldown = 0;
    float m_CooldownCounter = 0;  ///< Seconds left.
    float m_CurrentCooldownPrice = 0;
    int m_CurrentNormalPrice = 0;
    int m_MulliganUsageCounter = 0;
    float m_DecrementalValue = 0;  ///< Taken off the cooldown price at each physics step.
    bool m_PauseUpdate = false;
    bool m_ButtonBeforePauseInteractableState = false;
};
