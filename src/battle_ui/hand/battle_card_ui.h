#pragma once

#include "cards/play/card_play_actions.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

class Canvas;
class KM_BattleCard;
class KM_BattleCardVfx;
class KM_CardComponents;
class KM_CardsManager;
class KM_SO_BattleResources;
class KM_SO_CardData;
class KM_SO_CardUISettings;
class KM_SO_GameParameters;
class KM_SO_Settings;
class LayoutItem;

/// A card in the battle hand. A press previews it, a drag lifts it and slows the battle, and releasing it lifted
/// plays it. The widget keeps its slot in the hand's layout; only its main panel moves.
class KM_BattleCardUI : public Component, public PointerHandler {
public:
    using GetUsageCount = std::function<int()>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDeselect() override;

    /// Gives the widget the steps of playing its card.
    void Bind(KM_CardPlayActions actions, GetUsageCount getUsageCount);
    /// Shows the card, with its cost, whether that can be paid, and its silence.
    virtual void DisplayDataOnCard(const KM_BattleCard& battleCard);
    void UpdateCardCostText(float currentUsageCost, float baseUsageCost);
    void UpdateCardInteractibilityByCost(float usageCost);
    void SetEnoughMana(bool isEnoughMana);

    /// A silence flies in from its source, when given, and blocks the card once it has landed.
    void SetSilence(bool isSilence, std::optional<Vec3> silenceSource = {}, Action onComplete = {});
    void CompleteSilenceSequence();

    /// Puts the main panel back at rest.
    void ResetCardState();
    void RotateCardToZeroAngle();
    /// Glides to a new place in the fan; a card that is being held goes there when it is let go.
    void SetRestPose(const Vec3& localPosition, float degrees, float seconds);
    /// Takes the card out of the player's reach and shrinks it away, unplayed.
    Tween Vanish();
    Vec3 GetCardVisualPosition() const { return m_LastVisualPos; }

    /// Plays the card once the cards released before it have been played.
    Routine DoPlayCard(Vec3 hitPoint);

    void BeginControllerDrag();
    virtual void StopCardDragController(bool cancelCardUsage);

    /// Affordable, not silenced, and no cards are being drawn or discarded.
    bool Interactable() const;
    int DefaultSortingOrder() const;

    KM_SO_CardData* CardData() const { return m_CardData; }
    int SlotIndex() const { return m_SlotIndex; }
    void SetSlotIndex(int value) { m_SlotIndex = value; }
    Ref<Canvas> SortingCanvas() const { return m_Canvas; }
    Ref<LayoutItem> LayoutElement() const { return m_LayoutElement; }
    Ref<KM_CardComponents> CardComponents() const { return m_CardComponents; }
    KM_SO_CardUISettings* CardSprites() const { return m_CardSprites; }
    float MinPosYDistToActivate() const { return m_MinPosYDistToActivate; }
    int SelectedSortingOrder() const { return m_SelectedSortingOrder; }
    const Vec3& DefCardPosition() const { return m_DefCardPosition; }
    const Quat& DefCardRotation() const { return m_DefCardRotation; }
    bool CanBeReused() const { return m_CanBeReused; }
    void SetCanBeReused(bool value) { m_CanBeReused = value; }
    Ref<KM_BattleCardVfx> BattleCardVfx() const { return m_BattleCardVfx; }

protected:
    /// The card's scale while it is dragged.
    static constexpr float DRAGGED_SIZE = 0.5f;

    virtual void OnBtnLongPick();
    virtual void DragUpdateFunction();
    /// Plays the card if it was let go in the right place, and says whether it did.
    virtual bool TryPlayAt(Vec2 pointer);
    /// Undoes everything that holding the card has done to the battle. Harmless when it is not held.
    virtual void EndHold();
    /// A play that can no longer be made by its turn gives the card back to the hand.
    virtual void GiveUpPlay();

    Ref<SceneObject> MainPanel() const;
    void SetOpacity(float alpha);
    /// What every step of a drag begins with.
    void BeginDragStep();
    void MoveByController();
    void EnterSlowMotion();
    void ReturnToHand();
    /// The mana that a run's buff or the commander's skin gives back for certain cards.
    void GrantEnergyBonus();

    KM_SO_CardData* m_CardData = nullptr;
    int m_SlotIndex = 0;
    Ref<Canvas> m_Canvas;
    Ref<LayoutItem> m_LayoutElement;
    Ref<KM_CardComponents> m_CardComponents;
    KM_SO_CardUISettings* m_CardSprites = nullptr;
    float m_MinPosYDistToActivate = 2;  ///< How far the card must be lifted for a release to play it.
    int m_SelectedSortingOrder = 0;
    float m_DefSize = 1.3f;
    float m_ZoomSize = 1.3f;
    float m_ZoomSpeed = 0.15f;
    float m_MoveSpeed = 0.1f;
    Tween m_ZoomTween;
    Tween m_MoveTween;
    Tween m_MoveTween2;
    Vec3 m_DefCardPosition{0};
    Quat m_DefCardRotation{1, 0, 0, 0};
    Vec3 m_LastVisualPos{0};  ///< Where the card's flight to a pile starts.
    bool m_InSlowMo = false;
    bool m_Interactable = true;
    bool m_CanBeReused = true;
    KM_CardPlayActions m_Actions;
    GetUsageCount m_GetUsageCount;
    KM_SO_Settings* m_Settings = nullptr;
    Ref<KM_BattleCardVfx> m_BattleCardVfx;
    Ref<SceneObject> m_MovingSilenceVfx;
    Sequence m_MovingSilenceVfxSeq;
    KM_SO_BattleResources* m_BattleResources = nullptr;
    KM_SO_GameParameters* m_GameParameters = nullptr;
    Ref<KM_CardsManager> m_CardsManager;
    bool controllerDragging = false;
    Vec3 translateDirection{0};
    bool useDragCard = false;  ///< The controller's stick moves the card.
    bool startOnClick = false;
    float longBtnTime = 0;
    bool isLongBtn = false;  ///< The present press has shown the preview.
    float longClickTime = 0;

private:
    void UpdateCardName();
    void UpdateCardDesc();
    void BeginHold();
    void RaiseAboveHand();
    void StopTweens();
    bool IsLifted() const;
    void ShowDragged(bool lifted);
    void SetInReach(bool value);
    void ShowSilenced();
    Routine PlayCardRoutine(Vec3 hitPoint);

    Sequence m_FanTween;
    bool m_IsInReach = false;  ///< Shown in the hand, and neither played nor leaving.
    bool m_IsHeld = false;
};
