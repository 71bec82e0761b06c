#pragma once

#include "battle_ui/hand/battle_card_ui.h"

/// A spell card in the hand. Dragging it aims the spell at the map.
class KM_SpellCardUI final : public KM_BattleCardUI {
public:
    using Targeting = std::function<void(const Vec3& groundPoint, bool isValid)>;

    void DisplayDataOnCard(const KM_BattleCard& battleCard) override;
    void BindAiming(std::function<void()> pickSpell, std::function<void()> unpickSpell, Targeting targeting);

private:
    std::function<void()> m_PickSpellDelegate;
    std::function<void()> m_UnpickSpellDelegate;
    Targeting m_SpellTargetingDelegate;
};
