/*
 * Shows a squad's figures as text, colours them against an earlier squad, and films its formation
 * into a picture. AssignStats writes the texts first and then colours them, reading both squads
 * through Figures so that the shown and the compared numbers are worked out alike.
 * AssignSquadDetailModel is a separate step that connects a model viewer's camera to the picture
 * through a render texture. The viewer is kept afterwards, so that the owner of the panel can use
 * it again for the next squad.
 */
#include "frontend/details/inventory_squad_detail_ui.h"

#include "battle_ui/previews/squad_model_viewer.h"
#include "cards/data/squad_data.h"
#include "core/shell/localizer.h"
#include "engine/data/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_detail_ui.h"

REGISTER_TYPE(KM_Inventory_SquadDetailUI);

namespace {

/// One member's figures, as they are shown and compared.
struct Figures {
    // Holds only a reference, so the squad must outlive this object; AssignStats keeps both on its
    // own stack for the length of one call.
    explicit Figures(const KM_SO_SquadData& squad) : m_Squad(squad) {}

    float Health() const { return Rounded(m_Squad.GetTotalHealth()); }
    float Armor() const { return Rounded(m_Squad.GetTotalArmor()); }
    float LeastDamage() const { return Rounded(m_Squad.GetTotalDamage().minValue); }
    float MostDamage() const { return Rounded(m_Squad.GetTotalDamage().maxValue); }
    // Never shown: it reduces the damage range to one number, so that attackText can be coloured
    // by a single comparison.
    float MiddleDamage() const { return Rounded(m_Squad.GetTotalDamage().GetMidValue()); }
    float AttackSpeed() const { return Rounded(m_Squad.GetTotalAttackSpeed()); }
    float Range() const { return Rounded(m_Squad.GetTotalAttackRange()); }
    // Not rounded to a whole number, unlike most of the others, so a fractional difference in
    // speed still shows up in the colour.
    float MoveSpeed() const { return m_Squad.PerMember(m_Squad.GetTotalMoveSpeed()); }
    // The chance is a fraction, so 0.25 becomes 25, and AssignStats adds the percent sign.
    float CriticalPercent() const { return m_Squad.PerMember(m_Squad.GetTotalCriticalChance()) * 100; }

private:
    // Rounds after the total is brought down to one member. Comparisons use the rounded value too:
    // 19.6 and 20.4 both read 20 and count as equal, so two figures that look the same are never
    // coloured as different.
    float Rounded(float total) const { return static_cast<float>(RoundToInt(m_Squad.PerMember(total))); }

    const KM_SO_SquadData& m_Squad;
};

}  // namespace

void KM_Inventory_SquadDetailUI::Describe(Fields& fields) {
    fields.Required("healthText", healthText).Required("armorText", armorText).Required("attackText", attackText);
    fields.Required("attackSpeedText", attackSpeedText).Required("moveSpeedText", moveSpeedText);
    fields.Required("rangeText", rangeText).Required("critChanceText", critChanceText).Required("costText", costText);
    fields.Required("descText", descText).Required("rarityText", rarityText).Required("squadSizeText", squadSizeText);
    fields("m_StatsDefColor", m_StatsDefColor)("m_StatsPositiveColor", m_StatsPositiveColor);
    fields("m_StatsNegativeColor", m_StatsNegativeColor)("squadModelViewImage", squadModelViewImage);
    fields("m_RarityGem", m_RarityGem);
}

void KM_Inventory_SquadDetailUI::AssignStats(KM_SO_SquadData* currentSquadData, KM_SO_SquadData* prevSquadData) {
    if (squadModelViewImage) squadModelViewImage->SetActive(true);
    const KM_SO_SquadData& squad = *currentSquadData;
    const Figures now(squad);
    const std::string members = std::to_string(squad.GetMemberCount());
    // Health of 120 in a squad of 5 reads 120x5. The colour below judges only the 120; the member
    // count is judged on its own through squadSizeText.
    healthText->SetText(FormatFloat(now.Health()) + "x" + members);
    armorText->SetText(FormatFloat(now.Armor()));
    attackText->SetText(FormatFloat(now.LeastDamage()) + "-" + FormatFloat(now.MostDamage()));
    attackSpeedText->SetText(FormatFloat(now.AttackSpeed()));
    moveSpeedText->SetText(FormatFloat(now.MoveSpeed()));
    rangeText->SetText(FormatFloat(now.Range()));
    critChanceText->SetText(FormatFloat(now.CriticalPercent()) + "%");
    costText->SetText(std::to_string(squad.UsageCost()));
    descText->SetText(KM_Localizer::GetSquadFlavorText(squad.CardID()));
    rarityText->SetText(KM_Localizer::GetRarityLocalization(squad.CardTier()));
    ShowRarityGem(m_RarityGem, squad.CardTier());
    squadSizeText->SetText(members);

    // Against itself nothing is better or worse, which clears the colours of the squad that was shown before.
    const KM_SO_SquadData& previous = prevSquadData ? *prevSquadData : squad;
    const Figures before(previous);
    AdjustStatsTextColor(healthText, now.Health(), before.Health());
    AdjustStatsTextColor(armorText, now.Armor(), before.Armor());
    AdjustStatsTextColor(attackText, now.MiddleDamage(), before.MiddleDamage());
    AdjustStatsTextColor(attackSpeedText, now.AttackSpeed(), before.AttackSpeed());
    AdjustStatsTextColor(moveSpeedText, now.MoveSpeed(), before.MoveSpeed());
    AdjustStatsTextColor(rangeText, now.Range(), before.Range());
    AdjustStatsTextColor(critChanceText, now.CriticalPercent(), before.CriticalPercent());
    // Cost is the one figure where less is better, hence the reversed comparison.
    AdjustStatsTextColor(costText, squad.UsageCost(), previous.UsageCost(), true);
    AdjustStatsTextColor(rarityText, squad.CardTier(), previous.CardTier());
    AdjustStatsTextColor(squadSizeText, squad.GetMemberCount(), previous.GetMemberCount());
}

void KM_Inventory_SquadDetailUI::AdjustStatsTextColor(Ref<Label> statText, float currentStatValue, float prevStatValue,
                                                      bool reverse) const {
    // Exact equality is enough here: a squad compared with itself goes through the same
    // calculation twice and gives identical values.
    if (currentStatValue == prevStatValue) {
        statText->color = m_StatsDefColor;
        return;
    }
    // The inequality flips the result when reverse is set. A cost of 3 against 4 gives false for
    // "greater", and false != true makes it better; health of 3 against 4 gives false != false, so
    // it is worse.
    const bool better = (currentStatValue > prevStatValue) != reverse;
    statText->color = better ? m_StatsPositiveColor : m_StatsNegativeColor;
}

void KM_Inventory_SquadDetailUI::AssignSquadDetailModel(Ref<KM_SquadModelViewer> squadModelViewer,
                                                        KM_SO_SquadData* squadData) {
    // Remembered so that ShowStats finds it through SquadModelViewer() and does not ask the
    // manager for another one with each squad.
    m_SquadModelViewer = squadModelViewer;
    squadModelViewer->SetActive(true);
    squadModelViewer->Init(squadData);
    squadModelViewer->PlayAnimation();

    // Filmed at the size of the picture that shows it, not of the sheet, so that the formation keeps its shape.
    const IVec2 size = squadModelViewImage->FilmSize();
    // A new texture is made on each call. The picture and the camera must both be given this same
    // one, or the picture would show a texture that the camera does not draw into.
    m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y, TextureFilter::Nearest);
    squadModelViewImage->renderTexture = m_RenderTexture;
    squadModelViewImage->color = Color{1, 1, 1, 1};
    squadModelViewer->Camera()->target = m_RenderTexture;
}
