#pragma once

#include "battle_ui/hand/battle_card_ui.h"

class KM_UnitModelViewer;
class Label;
class RenderTexture;

/// A squad card in the hand: a live picture of its unit, and four figures coloured by how they were modified.
class KM_SquadCardUI final : public KM_BattleCardUI {
public:
    void Describe(Fields& fields) override;
    void DisplayDataOnCard(const KM_BattleCard& battleCard) override;
    void UpdateStatsUI(const KM_BattleCard& battleCard);

    Ref<KM_UnitModelViewer> ModelViewer() const { return m_ModelViewer; }
    void SetModelViewer(Ref<KM_UnitModelViewer> value) { m_ModelViewer = value; }

private:
    Ref<Label> m_HealthText;
    Ref<Label> m_MoveSpeedText;
    Ref<Label> m_DamageText;
    Ref<Label> m_ArmorText;
    Color m_DefStatsColor{1, 1, 1, 1};
    Color m_BetterStatsColor{0, 1, 0, 1};
    Color m_WorseStatsColor{1, 0, 0, 1};
    int m_RenderTextureDepth = 16;
    Ref<KM_UnitModelViewer> m_ModelViewer;
    std::shared_ptr<RenderTexture> m_RenderTexture;
};
