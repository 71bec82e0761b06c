/*
 * Declares the panel that shows a squad's figures and its filmed formation. The two Assign methods
 * are independent inputs: one takes the data to print and compare, the other the viewer to film.
 */
#pragma once

#include "engine/engine.h"

class Image;
class KM_SO_SquadData;
class KM_SquadModelViewer;
class Label;
class RenderTexture;

/// The figures of a squad beside its formation.
class KM_Inventory_SquadDetailUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With a previous squad, each figure is coloured by whether it is better or worse.
    void AssignStats(KM_SO_SquadData* currentSquadData, KM_SO_SquadData* prevSquadData = nullptr);
    void AssignSquadDetailModel(Ref<KM_SquadModelViewer> squadModelViewer, KM_SO_SquadData* squadData);
    Ref<KM_SquadModelViewer> SquadModelViewer() const { return m_SquadModelViewer; }

private:
    // Set `reverse` for a figure where a lower value is the better one.
    void AdjustStatsTextColor(Ref<Label> statText, float currentStatValue, float prevStatValue,
                              bool reverse = false) const;

    Ref<Label> healthText;
    Ref<Label> armorText;
    Ref<Label> attackText;
    Ref<Label> attackSpeedText;
    Ref<Label> moveSpeedText;
    Ref<Label> rangeText;
    Ref<Label> critChanceText;
    Ref<Label> costText;
    Ref<Label> descText;
    Ref<Label> rarityText;
    Ref<Image> m_RarityGem;
    Ref<Label> squadSizeText;
    Color m_StatsDefColor;
    Color m_StatsPositiveColor;
    Color m_StatsNegativeColor;
    Ref<Image> squadModelViewImage;
    // The film that the viewer's camera draws and squadModelViewImage shows; replaced with each
    // squad.
    std::shared_ptr<RenderTexture> m_RenderTexture;
    // Null until AssignSquadDetailModel has run once, which tells the caller that it has to supply
    // a viewer.
    Ref<KM_SquadModelViewer> m_SquadModelViewer;
};
