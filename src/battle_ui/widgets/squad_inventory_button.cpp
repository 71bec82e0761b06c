/*
 * Adds a live model and combat figures to the ordinary card widget for squads. Init binds the
 * squad and a viewer, and points the viewer's camera at a texture shown in the card's icon.
 * Updating draws the common card parts through the base class and then the squad's health, damage,
 * speed and armor. Hovering starts the model's animation and leaving pauses it. The viewer may be
 * null, in which case the model calls do nothing.
 */
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "cards/data/squad_data.h"
#include "engine/data/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_SquadInventoryButton);

namespace {

/// The attack speed of one attack a second.
constexpr float kNormalAttackSpeed = 100;

// Works out one member's damage a second. With an attack speed of 200 and a middle damage of 10
// per member, an attack takes 100 / 200 = 0.5 s, giving 10 / 0.5 = 20; at 2 hits per attack for
// each member the card shows 40.
int DamagePerSecond(const KM_SO_SquadData& squad) {
    const int count = squad.GetMemberCount();
    // An empty squad shows 0 and never reaches the division by count below.
    if (count <= 0) return 0;
    const float secondsPerAttack = kNormalAttackSpeed / squad.PerMember(squad.GetTotalAttackSpeed());
    // Rounded before the hits are multiplied in: 7.4 a hit with 2 hits gives 14, not 15.
    const int perHit = RoundToInt(squad.PerMember(squad.GetTotalDamage().GetMidValue()) / secondsPerAttack);
    return perHit * (squad.GetTotalHitsPerAttack() / count);
}

}  // namespace

void KM_SquadInventoryButton::Describe(Fields& fields) {
    KM_CardInventoryButton::Describe(fields);
    fields("m_RenderTextureDepth", m_RenderTextureDepth)("m_RenderTextureFilter", m_RenderTextureFilter);
    fields.Required("m_HealthText", m_HealthText).Required("m_SpeedText", m_SpeedText);
    fields.Required("m_DamageText", m_DamageText).Required("m_ArmorText", m_ArmorText);
}

void KM_SquadInventoryButton::Init(KM_SO_SquadData* squadData, std::optional<KM_InventoryMiscData> inventoryMiscData,
                                   Ref<KM_UnitModelViewer> unitModelViewer, bool initViewer) {
    m_AssignedSquadData = squadData;
    SetAssignedMiscData(std::move(inventoryMiscData));
    m_UnitModelViewer = unitModelViewer;
    // The squad must not be null when initViewer is true. Passing false keeps whatever model the
    // viewer already has, but its camera is still pointed at this card below.
    if (initViewer && !squadData->SquadMembers().empty())
        ReinitializeViewer(squadData->SquadMembers().front().m_UnitData);
    WaitForUIResize();
}

// Runs at once and makes a new texture of the icon's current size. The icon and the camera must
// hold the same texture, or the card would not show what the camera draws.
void KM_SquadInventoryButton::WaitForUIResize() {
    const Ref<Image> icon = CardComponents()->CardIcon();
    const IVec2 size = icon->FilmSize();
    m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y, m_RenderTextureFilter);
    icon->renderTexture = m_RenderTexture;
    if (m_UnitModelViewer) m_UnitModelViewer->Camera()->target = m_RenderTexture;
}

void KM_SquadInventoryButton::ReinitializeViewer(KM_SO_UnitData* unitData) {
    if (m_UnitModelViewer && unitData) m_UnitModelViewer->Init(unitData, true);
}

void KM_SquadInventoryButton::PlayCardAnimation() {
    if (m_UnitModelViewer) m_UnitModelViewer->PlayAnimation();
}

void KM_SquadInventoryButton::PauseCardAnimation() {
    if (m_UnitModelViewer) m_UnitModelViewer->PauseAnimation();
}

// A squad is itself card data, so code that works on plain cards gets the same object.
KM_SO_CardData* KM_SquadInventoryButton::AssignedCardData() const {
    return m_AssignedSquadData;
}

void KM_SquadInventoryButton::UpdateButtonWithAssignedData(int discountValue) {
    KM_CardInventoryButton::UpdateButtonWithAssignedData(discountValue);
    if (m_AssignedSquadData) ShowFigures();
}

void KM_SquadInventoryButton::ShowFigures() {
    const KM_SO_SquadData& squad = *m_AssignedSquadData;
    const int health = RoundToInt(squad.PerMember(squad.GetTotalHealth()));
    // Health of one member times the head count: 4 members with 25 each read "25x4".
    m_HealthText->SetText(std::to_string(health) + "x" + std::to_string(squad.GetMemberCount()));
    m_DamageText->SetText(std::to_string(DamagePerSecond(squad)));
    m_SpeedText->SetText(FormatFloat(squad.PerMember(squad.GetTotalMoveSpeed())));
    m_ArmorText->SetText(std::to_string(RoundToInt(squad.PerMember(squad.GetTotalArmor()))));
}

void KM_SquadInventoryButton::OnEnter() {
    RaiseEnter(_mouseEnterAction, m_AssignedSquadData);
    // Checked again because RaiseEnter returns without a word when the card is not interactable,
    // and because the callback may have changed the card.
    if (IsInteractable()) PlayCardAnimation();
}

void KM_SquadInventoryButton::OnExit() {
    KM_CardInventoryButton::OnExit();
    if (IsInteractable()) PauseCardAnimation();
}

void KM_SquadInventoryButton::OnClickCard(bool longPress) {
    if (!longPress) Raise(_mouseClickAction, itemButtonIndex, m_AssignedSquadData);
}

void KM_SquadInventoryButton::OnClickBuy() {
    Raise(_buyButtonClickAction, itemButtonIndex, m_AssignedSquadData);
}

void KM_SquadInventoryButton::OnClickDiscard() {
    Raise(_discardButtonClickAction, this, m_AssignedSquadData);
}
