/*
 * Draws the tooltip widgets: a text box, and a card box that switches between four kinds of
 * preview. Both start transparent when enabled and turn visible through FadeIn, so the manager can
 * fill and place them unseen. The card box also holds the unit rig lent for a squad and hands it
 * back in ReturnRig.
 */
#include "battle_ui/tooltips/tooltip_ui.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_TooltipTextUI);
REGISTER_TYPE(KM_TooltipCardUI);

void KM_TooltipUI::Describe(Fields& fields) {
    fields.Required("m_CanvasGroup", m_CanvasGroup);
}

void KM_TooltipUI::OnEnabled() {
    m_CanvasGroup->alpha = 0;
}

void KM_TooltipUI::OnDisabled() {
    m_CanvasGroup->alpha = 0;
}

void KM_TooltipUI::FadeIn() {
    // Stops the earlier routine, so that two do not run at once when requests follow each other
    // closely.
    fadeInCoroutine.Stop();
    fadeInCoroutine = StartRoutine(DoFadeIn());
}

Routine KM_TooltipUI::DoFadeIn() {
    // Waits out the frame, so a move made just before FadeIn is in place when the alpha jumps to
    // 1.
    co_await WaitEndOfFrame();
    m_CanvasGroup->alpha = 1;
}

void KM_TooltipTextUI::Describe(Fields& fields) {
    KM_TooltipUI::Describe(fields);
    fields.Required("m_TitleText", m_TitleText).Required("m_DescText", m_DescText);
    fields.Required("m_FlavorText", m_FlavorText);
}

void KM_TooltipTextUI::Show(const KM_TooltipTextContent& content) {
    SetActive(true);
    m_TitleText->SetText(content.title);
    m_DescText->SetText(content.desc);
    m_FlavorText->SetActive(!content.flavor.empty());
    m_FlavorText->SetText(content.flavor);
}

// The manager compares this with new titles to find a box to reuse, so it has to return the title
// just as Show set it.
const std::string& KM_TooltipTextUI::GetTitleString() const {
    return m_TitleText->Text();
}

void KM_TooltipCardUI::Describe(Fields& fields) {
    KM_TooltipUI::Describe(fields);
    fields.Required("m_SquadPreviewCard", m_SquadPreviewCard).Required("m_SpellPreviewCard", m_SpellPreviewCard);
    fields.Required("m_UtilityPreviewCard", m_UtilityPreviewCard).Required("m_RelicPreviewCard", m_RelicPreviewCard);
}

void KM_TooltipCardUI::AssignSquad(KM_SO_SquadData* squadData, Ref<KM_UnitModelViewer> unitModelViewer,
                                   bool showManaCost) {
    // Init comes before Present, which refreshes the button from the assigned data. The animation
    // starts last, once the preview is active.
    m_SquadPreviewCard->Init(squadData, std::nullopt, unitModelViewer, true);
    Present(*m_SquadPreviewCard, showManaCost);
    m_SquadPreviewCard->PlayCardAnimation();
}

void KM_TooltipCardUI::AssignSpell(KM_SO_SpellData* spellData, bool showManaCost) {
    m_SpellPreviewCard->Init(spellData, std::nullopt);
    Present(*m_SpellPreviewCard, showManaCost);
}

void KM_TooltipCardUI::AssignUtility(KM_SO_UtilityCardData* utilityCardData, bool showManaCost) {
    m_UtilityPreviewCard->Init(utilityCardData, std::nullopt);
    Present(*m_UtilityPreviewCard, showManaCost);
}

void KM_TooltipCardUI::AssignRelic(KM_SO_RelicData* relicData) {
    m_RelicPreviewCard->Init(relicData, std::nullopt);
    Present(*m_RelicPreviewCard, true);
}

// The squad preview's size stands for the four kinds: at scale 0.6, a card of 300 x 400 takes up
// 180 x 240.
void KM_TooltipCardUI::Show(float scale) {
    Object()->SetLocalScale({scale, scale, 1});
    // Layouts ignore scale: take up only the room that the scaled card covers.
    UiRect::Of(*Object()).SetSize(UiRect::Of(*m_SquadPreviewCard->Object()).Size() * scale);
    SetActive(true);
}

void KM_TooltipCardUI::ReturnRig() {
    if (const Ref<KM_UnitModelViewer> rig = m_SquadPreviewCard->UnitModelViewer()) rig->SetActive(false);
    // Forgetting the rig makes a second call harmless; otherwise it could switch off a rig that
    // has since been lent to someone else.
    m_SquadPreviewCard->SetUnitModelViewer(nullptr);
}

void KM_TooltipCardUI::Present(KM_ItemInventoryButton& shown, bool showManaCost) {
    const std::array<KM_ItemInventoryButton*, 4> previews = {m_SquadPreviewCard.Get(), m_SpellPreviewCard.Get(),
                                                             m_UtilityPreviewCard.Get(), m_RelicPreviewCard.Get()};
    for (KM_ItemInventoryButton* preview : previews) preview->SetActive(preview == &shown);
    shown.UpdateButtonWithAssignedData(0);
    // Comes after the refresh, which could otherwise write the real cost over the dash.
    if (!showManaCost) shown.UpdateButtonManaCost("-");
}
