/*
 * Declares the squad card, which adds a filmed unit and coloured figures to the common battle
 * card. The viewer is held while the card is enabled and showing a unit; the figures can be
 * refreshed separately.
 */
#pragma once

#include "battle_ui/hand/battle_card_ui.h"
#include "engine/render/texture.h"

class KM_UnitModelViewer;
class Label;

/// A squad card in the hand: a live picture of its unit, and four figures coloured by how they were modified.
class KM_SquadCardUI final : public KM_BattleCardUI {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDeselect() override;

    void DisplayDataOnCard(const KM_BattleCard& battleCard) override;
    // Refreshes the figures without touching the picture.
    void UpdateStatsUI(const KM_BattleCard& battleCard);

    // Empty until a unit is shown, and again once the card is disabled.
    Ref<KM_UnitModelViewer> ModelViewer() const { return m_ModelViewer; }

private:
    void OnBtnLongPick() override;
    bool TryPlayAt(Vec2 pointer) override;
    void ShowUnit();
    Color StatsColor(float currentValue, float baseValue) const;
    void UpdateStatsText(Label& statsText, float currentValue, float baseValue) const;

    Ref<Label> m_HealthText;
    Ref<Label> m_MoveSpeedText;
    Ref<Label> m_DamageText;
    Ref<Label> m_ArmorText;
    Color m_DefStatsColor{1, 1, 1, 1};
    Color m_BetterStatsColor{0, 1, 0, 1};
    Color m_WorseStatsColor{1, 0, 0, 1};
    TextureFilter m_RenderTextureFilter = TextureFilter::Nearest;
    Ref<KM_UnitModelViewer> m_ModelViewer;
    // Shared by the icon and the viewer's camera; replaced when the icon's film size changes.
    std::shared_ptr<RenderTexture> m_RenderTexture;
};
