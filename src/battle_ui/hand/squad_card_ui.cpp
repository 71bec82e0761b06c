/*
 * Fills a squad card with a rendered picture of the squad's first member and with its health,
 * damage, speed and armor. The picture needs both card data and an active card, so OnEnabled and
 * DisplayDataOnCard each call ShowUnit once the other condition holds. ShowUnit takes a viewer
 * from the manager and points its camera at the texture that the icon shows. OnDisabled lets go of
 * the viewer but keeps the texture for the next time.
 */
#include "battle_ui/hand/squad_card_ui.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_components.h"
#include "cards/data/squad_data.h"
#include "cards/play/battle_card.h"
#include "engine/data/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"

REGISTER_TYPE(KM_SquadCardUI);

namespace {

constexpr const char* ENERGY_BONUS_SQUAD = "SquadID_AD_T1_007_1_0";

/// One unit's damage a second for each of its hits, from a whole squad's totals.
float DamageRate(const KM_SO_SquadData& squad, const KM_MinMax& damage, float attackSpeed) {
    // Both values end up as divisors below, so a squad without attack speed or members rates 0.
    if (attackSpeed == 0 || squad.GetMemberCount() == 0) return 0;
    // With 20 damage and 50 attack speed per member, 100 / 50 = 2 and the rate is 20 / 2 = 10.
    // Rounding happens here, before the caller multiplies by the hits.
    return RoundHalfEven(squad.PerMember(damage.GetMidValue()) / (100 / squad.PerMember(attackSpeed)));
}

}  // namespace

void KM_SquadCardUI::Describe(Fields& fields) {
    KM_BattleCardUI::Describe(fields);
    fields.Required("m_HealthText", m_HealthText).Required("m_MoveSpeedText", m_MoveSpeedText);
    fields.Required("m_DamageText", m_DamageText).Required("m_ArmorText", m_ArmorText);
    fields("m_DefStatsColor", m_DefStatsColor)("m_BetterStatsColor", m_BetterStatsColor);
    fields("m_WorseStatsColor", m_WorseStatsColor)("m_RenderTextureFilter", m_RenderTextureFilter);
}

void KM_SquadCardUI::OnEnabled() {
    KM_BattleCardUI::OnEnabled();
    if (m_CardData) ShowUnit();
}

void KM_SquadCardUI::OnDisabled() {
    KM_BattleCardUI::OnDisabled();
    // Emptying the field makes the next ShowUnit ask the manager for a viewer again.
    if (const Ref<KM_UnitModelViewer> viewer = std::exchange(m_ModelViewer, {})) viewer->SetActive(false);
}

void KM_SquadCardUI::DisplayDataOnCard(const KM_BattleCard& battleCard) {
    KM_BattleCardUI::DisplayDataOnCard(battleCard);
    // An inactive card takes no viewer; OnEnabled catches up later.
    if (IsActive()) ShowUnit();
    UpdateStatsUI(battleCard);
}

void KM_SquadCardUI::ShowUnit() {
    const std::vector<KM_SquadMember>& members = static_cast<KM_SO_SquadData*>(m_CardData)->SquadMembers();
    const Ref<Image> icon = m_CardComponents->CardIcon();
    // A squad without members has nothing to film, so its icon is hidden and no viewer is
    // requested.
    icon->SetActive(!members.empty());
    if (members.empty()) return;

    // Filmed as finely as the card shows it when held, its largest, and made anew when the window changes size.
    const IVec2 size = icon->FilmSize();
    if (!m_RenderTexture || IVec2(m_RenderTexture->Size()) != size) {
        m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y, m_RenderTextureFilter);
        icon->renderTexture = m_RenderTexture;
    }
    if (!m_ModelViewer) m_ModelViewer = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
    m_ModelViewer->Init(members.front().m_UnitData, true);
    // Set on every call, because either the viewer or the texture may be new.
    m_ModelViewer->Camera()->target = m_RenderTexture;
}

void KM_SquadCardUI::UpdateStatsUI(const KM_BattleCard& battleCard) {
    const auto& squad = static_cast<const KM_SO_SquadData&>(*battleCard.CardData());
    const float health = battleCard.GetSquadHealth();
    m_HealthText->SetText(fmt::format("{}x{}", RoundToInt(squad.PerMember(health)), squad.GetMemberCount()));
    // Compares unrounded squad totals, so the colour can change while the rounded figure stays the
    // same.
    m_HealthText->color = StatsColor(health, squad.GetTotalHealth());

    const float hits = RoundHalfEven(squad.PerMember(static_cast<float>(squad.GetTotalHitsPerAttack())));
    // Both sides use the same formula and the same hits, so an unmodified squad compares equal. A
    // rate of 10 with 3 hits shows 30.
    UpdateStatsText(*m_DamageText, hits * DamageRate(squad, battleCard.GetSquadDamage(), battleCard.GetAttackSpeed()),
                    hits * DamageRate(squad, squad.GetTotalDamage(), squad.GetTotalAttackSpeed()));
    UpdateStatsText(*m_MoveSpeedText, battleCard.GetAverageSquadMoveSpeed(),
                    squad.PerMember(squad.GetTotalMoveSpeed()));
    // Fractions are cut before comparing: a rise from 5.2 to 5.9 shows 5 in the default colour.
    UpdateStatsText(*m_ArmorText, std::trunc(battleCard.GetAverageSquadArmor()),
                    std::trunc(squad.PerMember(squad.GetTotalArmor())));
}

Color KM_SquadCardUI::StatsColor(float currentValue, float baseValue) const {
    if (currentValue == baseValue) return m_DefStatsColor;
    return currentValue > baseValue ? m_BetterStatsColor : m_WorseStatsColor;
}

void KM_SquadCardUI::UpdateStatsText(Label& statsText, float currentValue, float baseValue) const {
    // Whole values have no decimals and others have one: 3 gives "3", 3.5 gives "3.5".
    statsText.SetText(FormatFixed(currentValue, currentValue == std::trunc(currentValue) ? 0 : 1));
    statsText.color = StatsColor(currentValue, baseValue);
}

void KM_SquadCardUI::OnBtnLongPick() {
    KM_BattleCardUI::OnBtnLongPick();
    if (m_ModelViewer) m_ModelViewer->PlayAnimation();
}

void KM_SquadCardUI::OnPointerExit(const PointerEvent&) {
    if (m_ModelViewer) m_ModelViewer->PauseAnimation();
}

void KM_SquadCardUI::OnDeselect() {
    KM_BattleCardUI::OnDeselect();
    if (m_ModelViewer) m_ModelViewer->PauseAnimation();
}

bool KM_SquadCardUI::TryPlayAt(Vec2 pointer) {
    const bool played = KM_BattleCardUI::TryPlayAt(pointer);
    // The bonus depends on the base class having accepted the play, and the ID must match in full.
    if (played && m_CardData->CardID() == ENERGY_BONUS_SQUAD) GrantEnergyBonus();
    return played;
}
