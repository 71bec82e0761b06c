/*
 * Runs a details panel: it builds a row of preview widgets for a card and the cards it leads to,
 * and shows the figures of whichever one is clicked. AssignCardToPreview clears the old row,
 * AddPreview fills the new one recursively, and each widget's click handler goes through ShowStats
 * and then SelectCard. ShowStats picks the sub-panel that suits the card, while SelectCard scales
 * the row and slides the chosen card to the middle. A relic skips the row and goes straight to its
 * own sub-panel. The selected widget must belong to the current row, so both are reset together.
 */
#include "frontend/details/item_detail_info_ui.h"

#include "battle/units/ability.h"
#include "battle_ui/previews/squad_model_viewer.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/effects/generate_cards.h"
#include "cards/spells/spawn_squads.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_detail_ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"

REGISTER_TYPE(KM_ItemDetailInfoUI);

namespace {

// Places for a panel 512 wide, in a parent 1920 wide whose pivot is on its left edge.
constexpr float UNSELECTED_RIGHT_POSITION = 3000;
// With its pivot on the left, the panel spans -600 to -88 here and so lies wholly left of the
// parent. At 3000 with its pivot on the right it spans 2488 to 3000, beyond the parent's right
// edge at 1920.
constexpr float UNSELECTED_LEFT_POSITION = -600;
// (1920 - 512) / 2 = 704 centres a panel whose pivot is on its left edge. One with its pivot on
// the right takes the next value and spans 703 to 1215.
constexpr float CENTER_POSITION_LEFT = 704;
constexpr float CENTER_POSITION_RIGHT = 1215;

constexpr float kSlideSeconds = 1;
constexpr float kSelectSeconds = 0.3f;
constexpr float kUnselectedScale = 0.5f;
/// The room that a preview card of the row keeps around its face, at full size.
constexpr float kPreviewMargin = 28;

/// What the card summons or generates, each once.
CardList RelatedCards(const KM_SO_CardData& card) {
    CardList related;
    // Skips null entries and repeats while keeping the order in which cards are found, which
    // becomes their order in the row.
    const auto add = [&](KM_SO_CardData* other) {
        if (other && std::ranges::find(related, other) == related.end()) related.push_back(other);
    };
    if (const auto* squad = dynamic_cast<const KM_SO_SquadData*>(&card)) {
        if (squad->SquadMembers().empty()) return {};
        for (const KM_SO_Ability* ability : squad->DistinctAbilities()) {
            for (KM_SO_AbilityEffect* effect : ability->EffectList()) {
                if (auto* summons = dynamic_cast<KM_SO_AbEf_SpawnSquad*>(effect)) add(summons->GetSquadData());
            }
        }
    } else if (const auto* spell = dynamic_cast<const KM_SO_SpellData*>(&card)) {
        for (KM_SO_SpellEffect* effect : spell->SpellEffects()) {
            if (auto* summons = dynamic_cast<KM_SO_SE_SpawnSquads*>(effect)) add(summons->GetSquadData());
        }
    }
    // Card effects are read for all kinds of card, so a utility card, which has no branch above,
    // can still lead to others.
    for (KM_SO_CardEffect* effect : card.CardEffects()) {
        if (auto* generator = dynamic_cast<KM_SO_CE_GenerateCards*>(effect))
            std::ranges::for_each(generator->GetCardDataList(), add);
    }
    return related;
}

void Bind(Ref<Button> button, Action action) {
    // Clearing first means that a new action replaces the earlier one instead of running along
    // with it.
    button->onClick.Clear();
    // Must come before the action is moved away below, as it tests whether there is one.
    button->SetActive(static_cast<bool>(action));
    if (action) button->onClick.Add(button, std::move(action));
}

// Measures the main panel and not the widget's own rectangle, which SelectCard overwrites; reading
// that back would shrink a card further with each selection.
Vec2 FaceSize(const KM_ItemInventoryButton& widget) {
    return UiRect::Of(*widget.CardComponents()->MainPanel()).Size();
}

}  // namespace

void KM_ItemDetailInfoUI::Describe(Fields& fields) {
    fields.Required("previewButtonHolder", previewButtonHolder).Required("choiceRectTransform", choiceRectTransform);
    fields.Required("m_SquadPreviewButtonPrefab", m_PreviewPrefabs.squad);
    fields.Required("m_SpellPreviewButtonPrefab", m_PreviewPrefabs.spell);
    fields.Required("m_UtilityPreviewButtonPrefab", m_PreviewPrefabs.utility);
    fields.Required("m_RawImageObject", m_RawImageObject).Required("m_NormalImageObject", m_NormalImageObject);
    fields.Required("m_SquadCardDetailUI", m_SquadCardDetailUI).Required("m_SpellCardDetailUI", m_SpellCardDetailUI);
    fields.Required("m_UtilityCardDetailUI", m_UtilityCardDetailUI)
        .Required("m_RelicCardDetailUI", m_RelicCardDetailUI);
    fields.Required("commandButton", commandButton).Required("commandButtonText", commandButtonText);
    fields("fullDetailButton", fullDetailButton);
}

void KM_ItemDetailInfoUI::AssignCardToPreview(KM_SO_CardData* cardData, Action previewButtonClickAction) {
    ClearPreviews();
    // Null leaves the row empty, with no card selected.
    if (!cardData) return;
    AddPreview(cardData, std::move(previewButtonClickAction), {});
    // AddPreview appends a card before the ones it leads to, so the front widget is the card
    // itself.
    previewButtonList.front()->OnClickCard(false);
}

void KM_ItemDetailInfoUI::ShowRelic(KM_SO_RelicData* relicData) {
    ClearPreviews();
    ShowOnlySubPanel(m_RelicCardDetailUI);
    m_RelicCardDetailUI->AssignStats(*relicData);
}

void KM_ItemDetailInfoUI::ClearPreviews() {
    // Has to run while the list still holds the widgets, as it walks that list to release their
    // unit previews.
    DeactivateUnitPreviewButtonModel();
    NullSelectedCard();
    // The exchange empties the member before the loop starts, so the row no longer refers to
    // widgets that are being destroyed.
    for (const Ref<KM_ItemInventoryButton>& widget : std::exchange(previewButtonList, {})) {
        widget->SetActive(false);
        Destroy(widget->Object());
    }
}

void KM_ItemDetailInfoUI::AddPreview(KM_SO_CardData* card, Action clickAction, CardList path) {
    const Ref<KM_ItemInventoryButton> widget =
        Instantiate(m_PreviewPrefabs.For(card->CardType()), previewButtonHolder->Object());
    previewButtonList.push_back(widget);
    // The figures are updated before the selection, because SelectCard may hand over to the action
    // for a repeated click. The card's own click action comes last and runs on repeated clicks as
    // well.
    CardWidgets::Show(*widget, *card, [this, widget, card, clickAction] {
        ShowStats(card);
        SelectCard(widget);
        if (clickAction) clickAction();
    });
    if (const auto squad = widget->GetComponent<KM_SquadInventoryButton>()) squad->PauseCardAnimation();

    // The path is a copy for each branch, so it stops cycles but not repeats. If A summons B and B
    // generates A, the row is A, B. If A leads to B and C, and both lead to D, the row is A, B, D,
    // C, D.
    path.push_back(card);
    for (KM_SO_CardData* related : RelatedCards(*card)) {
        if (std::ranges::find(path, related) == path.end()) AddPreview(related, {}, path);
    }
}

void KM_ItemDetailInfoUI::ShowStats(KM_SO_CardData* card) {
    HideImages();
    auto* squad = dynamic_cast<KM_SO_SquadData*>(card);
    if (!squad) {
        // A card that is neither a squad nor a spell falls to the utility panel.
        const auto panel = card->CardType() == KM_CardType::SPELL ? m_SpellCardDetailUI : m_UtilityCardDetailUI;
        panel->AssignStats(*card);
        return ShowOnlySubPanel(panel);
    }
    // The panel keeps its viewer between squads; a free one is requested only the first time.
    Ref<KM_SquadModelViewer> viewer = m_SquadCardDetailUI->SquadModelViewer();
    if (!viewer) viewer = KM_SquadModelViewerManager::Instance()->GetFreeSquadModelViewer();
    // A squad that evolves from nothing is shown without comparison even when comparing is on.
    // Where there are several origins, the first one is used.
    const bool compare = compareUpgrades && !squad->SquadUpgradeFrom().empty();
    m_SquadCardDetailUI->AssignStats(squad, compare ? squad->SquadUpgradeFrom().front() : nullptr);
    m_SquadCardDetailUI->AssignSquadDetailModel(viewer, squad);
    ShowOnlySubPanel(m_SquadCardDetailUI);
}

// Sets all four sub-panels on each call, so whichever was open before is closed without having to
// be remembered.
void KM_ItemDetailInfoUI::ShowOnlySubPanel(Ref<Component> shown) {
    ToggleSquadDetailInfo(shown == m_SquadCardDetailUI);
    ToggleSpellDetailInfo(shown == m_SpellCardDetailUI);
    ToggleUtilityDetailInfo(shown == m_UtilityCardDetailUI);
    ToggleRelicDetailInfo(shown == m_RelicCardDetailUI);
}

void KM_ItemDetailInfoUI::SelectCard(Ref<KM_ItemInventoryButton> selectedPreviewButton) {
    if (selectedPreviewButton == selectedCardButton && _onHighlightedButtonClickedAction) {
        // Runs a copy, since the action may itself assign a new one through
        // AssignActionToHighlightedButtonClicked, which would replace the function while it is
        // running.
        return Action(_onHighlightedButtonClickedAction)();
    }
    selectedCardButton = selectedPreviewButton;
    for (const Ref<KM_ItemInventoryButton>& widget : previewButtonList) {
        const float scale = widget == selectedCardButton ? 1 : kUnselectedScale;
        // Stops a scaling left from an earlier click, which would otherwise pull the card towards
        // its old size.
        Tween::KillTweensOf(widget->Object());
        widget->Object()->SetLocalScale({scale, scale, 1});
        Tween::Scale(widget->Object(), scale, kSelectSeconds).UseRealTime();
        // Layouts take no account of scale; the room around the face shrinks with it, as the row has no spacing.
        UiRect::Of(*widget->Object()).SetSize((FaceSize(*widget) + Vec2(kPreviewMargin, 0)) * scale);
    }
    // Done once all widgets have their new sizes, so that the row is laid out from the final
    // widths.
    previewButtonHolder->RebuildLayout();

    // Every card before the chosen one stands at half its size, so half a width per place brings it to the middle.
    const auto index = std::ranges::find(previewButtonList, selectedCardButton) - previewButtonList.begin();
    // With faces 200 wide, the chosen card takes (200 + 28) * 1 = 228 and each other one 114. At
    // index 2 the row moves by -0.5 * 228 * 2 = -228, exactly the two cards before it. This relies
    // on the faces having equal widths.
    const float width = UiRect::Of(*selectedCardButton->Object()).Size().x;
    Tween::KillTweensOf(previewButtonHolder);
    Tween::AnchoredMoveX(previewButtonHolder, -0.5f * width * static_cast<float>(index), kSelectSeconds).UseRealTime();
}

void KM_ItemDetailInfoUI::DeactivateUnitPreviewButtonModel() {
    for (const Ref<KM_ItemInventoryButton>& widget : previewButtonList) CardWidgets::Release(*widget);
}

void KM_ItemDetailInfoUI::SetPreviewButtonListNavigation() {
    CardWidgets::LinkRow(previewButtonList);
}

void KM_ItemDetailInfoUI::SetPreviewCardInteractables(bool interactable) {
    for (const auto& widget : previewButtonList) widget->ItemInventoryUI()->cardButton->SetInteractable(interactable);
}

void KM_ItemDetailInfoUI::NullSelectedCard() {
    // With nothing selected, the next click counts as a first selection and not as a repeated one.
    selectedCardButton = {};
}

void KM_ItemDetailInfoUI::FocusSelectedCard() {
    if (!selectedCardButton) return;
    Log::Info("here!!");
    selectedCardButton->CardComponents()->SelectableComp()->Select();
}

void KM_ItemDetailInfoUI::AssignActionToCommandButton(Action commandButtonAction) {
    Bind(commandButton, std::move(commandButtonAction));
}

void KM_ItemDetailInfoUI::AssignActionToFullDetailButton(Action fullDetailButtonAction) {
    // This button is optional, unlike the command button, so a panel without it ignores the
    // action.
    if (fullDetailButton) Bind(fullDetailButton, std::move(fullDetailButtonAction));
}

void KM_ItemDetailInfoUI::AssignActionToHighlightedButtonClicked(Action action) {
    _onHighlightedButtonClickedAction = std::move(action);
}

void KM_ItemDetailInfoUI::ChangeCommandButtonText(const std::string& commandTextString) {
    commandButtonText->SetText(commandTextString);
}

void KM_ItemDetailInfoUI::SetInteractable(bool status) {
    commandButton->SetInteractable(status);
    if (fullDetailButton) fullDetailButton->SetInteractable(status);
}

void KM_ItemDetailInfoUI::ToggleSquadDetailInfo(bool visible) {
    m_SquadCardDetailUI->SetActive(visible);
}

void KM_ItemDetailInfoUI::ToggleSpellDetailInfo(bool visible) {
    m_SpellCardDetailUI->SetActive(visible);
}

void KM_ItemDetailInfoUI::ToggleUtilityDetailInfo(bool visible) {
    m_UtilityCardDetailUI->SetActive(visible);
}

void KM_ItemDetailInfoUI::ToggleRelicDetailInfo(bool visible) {
    m_RelicCardDetailUI->SetActive(visible);
}

void KM_ItemDetailInfoUI::ToggleCompareUpgrades(bool compare) {
    Log::Info("{}", compare);
    // Takes effect the next time a squad is shown; figures already on screen keep their colours.
    compareUpgrades = compare;
}

void KM_ItemDetailInfoUI::HideImages() {
    m_RawImageObject->SetActive(false);
    m_NormalImageObject->SetActive(false);
}

void KM_ItemDetailInfoUI::MoveToCenter() {
    Slide(CENTER_POSITION_LEFT, CENTER_POSITION_RIGHT, false);
}

void KM_ItemDetailInfoUI::MoveOutsideScreen() {
    Slide(UNSELECTED_LEFT_POSITION, UNSELECTED_RIGHT_POSITION, true);
}

void KM_ItemDetailInfoUI::Slide(float leftPivotedX, float rightPivotedX, bool leaving) {
    // Comes before the pivot test, so the buttons are disabled even if the panel stays where it
    // is. Slide does not enable them again; that takes a call to SetInteractable(true).
    SetInteractable(false);
    const float pivot = choiceRectTransform->Pivot().x;
    // The two targets are meant for edge pivots only: 0 takes the left value and 1 the right one,
    // while a centred pivot of 0.5 leaves the panel in place.
    if (pivot != 0 && pivot != 1) return;
    const Tween slide =
        Tween::LocalMoveX(choiceRectTransform->Object(), pivot == 0 ? leftPivotedX : rightPivotedX, kSlideSeconds);
    if (leaving) slide.SetEase(Ease::InOutExpo);
}
