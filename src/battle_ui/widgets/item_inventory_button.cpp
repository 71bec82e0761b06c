/*
 * Draws what menu item widgets have in common and turns pointer, selection and button events into
 * calls of OnEnter, OnExit and the click handlers. While enabled, the widget listens for language
 * changes and rewrites its texts. A press starts a timer that OnFrame watches, so that holding the
 * item acts like hovering over it. Sprites and price modifiers come from one global data holder.
 */
#include "battle_ui/widgets/item_inventory_button.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_ui_settings.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "core/data_holders.h"
#include "core/shell/button_deselect.h"
#include "core/shell/settings.h"
#include "engine/data/numbers.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kLongPressSeconds = 0.15f;

// Actions add up, so call HideButton before giving the same button a new action.
void ShowButton(Ref<Button> button, Action action) {
    if (!button) return;
    button->SetActive(true);
    button->onClick.Add(button, std::move(action));
}

void HideButton(Ref<Button> button) {
    if (!button) return;
    button->SetActive(false);
    // Removes every listener of the button, not just the one that ShowButton added.
    button->onClick.Clear();
}

}  // namespace

void KM_ItemInventoryButton::Describe(Fields& fields) {
    fields("itemButtonIndex", itemButtonIndex);
    fields.Required("m_ItemInventoryUI", m_ItemInventoryUI).Required("m_CardComponents", m_CardComponents);
}

void KM_ItemInventoryButton::OnEnabled() {
    if (const Ref<ScripableDataSaver> data = ScripableDataSaver::Instance()) m_Settings = data->Settings;
    if (m_Settings) {
        m_Settings->m_ChangeLanguageCallback.Add(this, &KM_ItemInventoryButton::UpdateButtonNameAndDescByAssignedData);
    }
    // The language may have changed while the widget was disabled and not listening, so the texts
    // are written again.
    UpdateButtonNameAndDescByAssignedData();
}

void KM_ItemInventoryButton::OnDisabled() {
    if (m_Settings) m_Settings->m_ChangeLanguageCallback.RemoveAll(this);
}

void KM_ItemInventoryButton::OnFirstFrame() {
    // Bound here and not in OnEnabled, so that enabling the widget again does not add the handlers
    // a second time.
    m_ItemInventoryUI->buyButton->onClick.Add(this, &KM_ItemInventoryButton::OnClickBuy);
    m_ItemInventoryUI->discardButton->onClick.Add(this, &KM_ItemInventoryButton::OnClickDiscard);
}

void KM_ItemInventoryButton::OnFrame() {
    // With a press at 10.00 seconds, nothing happens at 10.10, and a frame at 10.20 calls OnEnter.
    // The flag then keeps later frames of the same press from repeating it.
    if (!isPointerDown || longPressTriggered || Time::RealNow() - timePressStarted <= kLongPressSeconds) return;
    longPressTriggered = true;
    OnEnter();
}

void KM_ItemInventoryButton::BeginPress() {
    // Real time, so that a held card still shows its details in the deck of a paused battle.
    timePressStarted = Time::RealNow();
    isPointerDown = true;
    longPressTriggered = false;
}

void KM_ItemInventoryButton::EndPress() {
    // The long press flag stays set until the next press begins, so it can still be read after the
    // release.
    isPointerDown = false;
    OnExit();
}

void KM_ItemInventoryButton::OnSelect() {
    StartRoutine(PassSelectionToCard());
}

Routine KM_ItemInventoryButton::PassSelectionToCard() {
    // Selection moves on to the card's own button only after the frame, when the selection event
    // that led here is over.
    co_await WaitEndOfFrame();
    OnEnter();
    m_ItemInventoryUI->cardButton->Select();
    // From here on the inner button holds the selection, so its loss of selection is what ends the
    // hover.
    m_ItemInventoryUI->deselectScript->SetOnDeselectAction([this] { OnExit(); });
}

void KM_ItemInventoryButton::OnExit() {
    if (IsInteractable()) Raise(_mouseExitAction);
}

bool KM_ItemInventoryButton::IsInteractable() const {
    return m_ItemInventoryUI->cardButton->Interactable();
}

void KM_ItemInventoryButton::TakeTooltipSelection() {
    KM_TooltipManager::Instance()->SetCardComponent(m_CardComponents);
}

void KM_ItemInventoryButton::UpdateButtonNameByString(const std::string& name) {
    m_CardComponents->NameText()->SetText(name);
}

void KM_ItemInventoryButton::UpdateButtonIconImage(Sprite* sprite) {
    m_CardComponents->CardIcon()->sprite = sprite;
}

void KM_ItemInventoryButton::UpdateButtonManaCost(const std::string& text) {
    // The cost label is optional; a widget without one ignores the call.
    if (const Ref<Label> cost = m_CardComponents->CostText()) cost->SetText(text);
}

void KM_ItemInventoryButton::UpdateRarityIconImage(int rarityTier) {
    // A tier outside 1 to 4 has no sprite, and the previous icon stays.
    if (Sprite* icon = CardSprites()->RarityIcon(rarityTier)) m_CardComponents->CardRarity()->sprite = icon;
}

void KM_ItemInventoryButton::ToggleLevelupFrame(bool isLeveledUp) {
    m_CardComponents->CardFrame()->sprite =
        isLeveledUp ? CardSprites()->LeveledUpFrame() : CardSprites()->NotLeveledUpFrame();
}

// The two modifiers are added together before they apply: a cost of 100 with -0.2 and 0.1 gives
// 90, and 50 percent paid makes that 45. Modifiers that sum below -1 give 0, not a negative price.
void KM_ItemInventoryButton::ShowPrice(int shopCost, float playerPriceMod, float enemyPriceMod, int percentPaid) {
    float price = std::max(0.0f, static_cast<float>(shopCost) * (1 + playerPriceMod + enemyPriceMod));
    // Zero means that no percentage applies, not that the item is free.
    if (percentPaid != 0) price = price * (static_cast<float>(percentPaid) / 100);
    m_ItemInventoryUI->buyPriceText->SetText(FormatFloat(price));
}

void KM_ItemInventoryButton::ShowNoManaImage() {
    ShowOverlay(CardSprites()->NoMana());
}

void KM_ItemInventoryButton::ShowSoldOutImage() {
    ShowOverlay(CardSprites()->SoldOut());
}

void KM_ItemInventoryButton::ShowMaxUpgradedImage() {
    ShowOverlay(CardSprites()->MaxUpgrade());
}

// All three notices share one image, so the latest replaces the one before. As the last sibling it
// is drawn over the card's other parts.
void KM_ItemInventoryButton::ShowOverlay(Sprite* sprite) {
    const Ref<Image> overlay = m_CardComponents->DisabledImage();
    overlay->sprite = sprite;
    overlay->SetActive(true);
    overlay->Object()->SetAsLastSibling();
}

void KM_ItemInventoryButton::HideDisabledImage() {
    m_CardComponents->DisabledImage()->SetActive(false);
}

void KM_ItemInventoryButton::ShowDraftingButton(std::function<void()> action) {
    ShowButton(m_ItemInventoryUI->draftButton, std::move(action));
}

void KM_ItemInventoryButton::HideDraftingButton() {
    HideButton(m_ItemInventoryUI->draftButton);
}

void KM_ItemInventoryButton::ShowInfoButton(std::function<void()> action) {
    ShowButton(m_ItemInventoryUI->infoButton, std::move(action));
}

void KM_ItemInventoryButton::HideInfoButton() {
    HideButton(m_ItemInventoryUI->infoButton);
}

// This getter and the two after it use the data holder without a null test, unlike OnEnabled, so
// it must exist before anything is drawn from it.
KM_SO_CardUISettings* KM_ItemInventoryButton::CardSprites() {
    return ScripableDataSaver::Instance()->CardSprites;
}

KM_SO_GlobalStatsMod* KM_ItemInventoryButton::PlayerStatsMod() {
    return ScripableDataSaver::Instance()->PlayerStatsMod;
}

KM_SO_GlobalStatsMod* KM_ItemInventoryButton::EnemyStatsMod() {
    return ScripableDataSaver::Instance()->EnemyStatsMod;
}
