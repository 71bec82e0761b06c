#pragma once

#include "battle_ui/hand/battle_card_ui.h"

/// A spell card in the hand. Dragging it aims the spell at the map.
class KM_SpellCardUI final : public KM_BattleCardUI {
public:
    using Targeting = std::function<void(const Vec3& groundPoint, bool isValid)>;

    void BindAiming(std::function<void()> pickSpell, std::function<void()> unpickSpell, Targeting targeting);

    void OnDrag(const PointerEvent& event) override;
    /// A controller only aims; it never casts.
    void StopCardDragController(bool cancelCardUsage) override;

private:
    void DragUpdateFunction() override;
    bool TryPlayAt(Vec2 pointer) override;
    void EndHold() override;
    void GiveUpPlay() override;
    bool IsAwayFromHand() const;
    bool IsOnTopOfUI(Vec2 pointer) const;
    void AimAt(const Vec3& screenPoint, bool controller);
    void StopAiming();

    std::function<void()> m_PickSpellDelegate;
    std::function<void()> m_UnpickSpellDelegate;
    Targeting m_SpellTargetingDelegate;
    bool m_IsAiming = false;
    bool m_IsCast = false;  ///< Released on the map: the spell stays picked until it lands.
};
