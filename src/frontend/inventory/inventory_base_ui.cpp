/*
 * Manages the pools of squad, spell, utility and relic widgets behind an inventory screen:
 * showing, hiding, numbering and retranslating them. The public methods are thin wrappers that
 * pass one pool to a shared template helper, so a rule changed in a helper changes for each kind
 * that uses it. Squads need more care, because their widgets borrow unit model viewers from a
 * manager. Scrolling leads to ManageVisibleUnitModels, which lends viewers to cards in view and
 * takes them back from cards that have left it.
 */
#include "frontend/inventory/inventory_base_ui.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/card_widgets.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "cards/data/card_types.h"
#include "engine/ui/ui.h"
#include "frontend/details/info_panel.h"
#include "frontend/inventory/slot_panel.h"

namespace {

// Empties the click actions only; the widgets stay in their pool and keep their visibility.
void ClearClicks(const auto& pool) {
    for (const auto& widget : pool) widget->_mouseClickAction = {};
}

void SetShown(const auto& pool, int index, bool shown) {
    // An index past the end is ignored, so a caller may count further than the pool reaches.
    if (index < Count(pool)) pool.at(index)->SetActive(shown);
}

void HideMember(const auto& pool, const auto& widget) {
    // A widget that is not in this pool is left untouched.
    if (std::ranges::find(pool, widget) != pool.end()) widget->SetActive(false);
}

void HideAll(const auto& pool) {
    for (const auto& widget : pool) widget->SetActive(false);
}

void Renumber(const auto& pool) {
    // Makes each widget's index equal to its place in the pool, so it has to run again after the
    // pool's order or contents change.
    for (int i = 0; i < Count(pool); ++i) pool[i]->SetIndex(i);
}

void RefreshTexts(const auto& pool) {
    for (const auto& widget : pool) widget->UpdateButtonNameAndDescByAssignedData();
}

}  // namespace

void KM_InventoryBaseUI::Describe(Fields& fields) {
    fields("m_canvasMain", m_canvasMain)("infoPanel", infoPanel);
    fields.Required("slotPanel", slotPanel).Required("backButton", backButton);
    fields("squadButtonPrefab", squadButtonPrefab)("spellButtonPrefab", spellButtonPrefab);
    fields("utilityButtonPrefab", utilityButtonPrefab)("relicButtonPrefab", relicButtonPrefab);
}

void KM_InventoryBaseUI::Init() {
    // Only empties the lists; the widgets they referred to are not destroyed here.
    squadButtonList.clear();
    spellButtonList.clear();
    utilityButtonList.clear();
    relicButtonList.clear();
    itemButtonList.clear();
    slotPanel->scrollRect->onValueChanged.Add(this, [this](Vec2 position) { OnScrollValueChanged(position.y); });
}

void KM_InventoryBaseUI::OnScrollValueChanged(float /*value*/) {
    // The scroll value is not needed, as visibility is worked out from the rectangles on screen.
    ManageVisibleUnitModels();
}

void KM_InventoryBaseUI::ChangeCardLanguage(KM_CardType cardType) {
    // Only the pool of the given type is refreshed, from the data its widgets already hold.
    if (cardType == KM_CardType::SQUAD) RefreshTexts(squadButtonList);
    if (cardType == KM_CardType::SPELL) RefreshTexts(spellButtonList);
    if (cardType == KM_CardType::UTILITY) RefreshTexts(utilityButtonList);
}

void KM_InventoryBaseUI::ChangeRelicLanguage() {
    RefreshTexts(relicButtonList);
}

void KM_InventoryBaseUI::ShowInventoryUI() {
    SetActive(true);
}

void KM_InventoryBaseUI::HideInventoryUI() {
    SetActive(false);
    // A hidden screen keeps no viewers. ShowInventoryUI does not fetch them again; they return
    // through ManageVisibleUnitModels.
    HideUsedUnitModelViewers();
}

void KM_InventoryBaseUI::DelegateOnQuitAction(Action exitAction) {
    // Leaves the back button with a single handler, so an earlier exit action does not run as
    // well.
    backButton->onClick.Clear();
    backButton->onClick.Add(this, [exitAction] {
        // The exit action goes first, so tooltips still open once it has run are hidden too.
        exitAction();
        KM_TooltipManager::Instance()->HideTooltips();
    });
}

bool KM_InventoryBaseUI::IsInventroyUIActive() const {
    return Object()->IsActive();
}

void KM_InventoryBaseUI::ManageVisibleUnitModels() {
    for (const Ref<KM_SquadInventoryButton>& widget : squadButtonList) {
        if (!widget->IsActiveSelf()) continue;
        if (!IsCardVisibleInScrollView(UiRect::Of(*widget->Object()))) {
            // A card out of view gives its viewer back, so the number in use follows what is on
            // screen and not the size of the inventory.
            CardWidgets::Release(*widget);
        } else if (!widget->UnitModelViewer()) {
            // Reached only by a visible card without a viewer, so scrolling does not set up again
            // a card that already has one. The card's own data is passed back unchanged; only the
            // viewer is new.
            widget->Init(widget->AssignedSquadData(), widget->AssignedMiscData(),
                         KM_UnitModelViewerManager::Instance()->GetFreeModelViewer(), true);
        }
    }
}

void KM_InventoryBaseUI::HideUsedUnitModelViewers() {
    // The widgets let go of them too: a preview given back may be lent on, and would be missing when shown again.
    for (const Ref<KM_SquadInventoryButton>& widget : squadButtonList) CardWidgets::Release(*widget);
}

bool KM_InventoryBaseUI::IsCardVisibleInScrollView(const UiRect& card) const {
    // Any overlap counts, so a card that is half scrolled out keeps its preview.
    return card.ScreenRect().Overlaps(slotPanel->scrollRect->GetRect().ScreenRect());
}

bool KM_InventoryBaseUI::CheckIfFloatingCardInfoPositionIsOutOfScreen(Ref<SceneObject> cardInfoObject) const {
    // Takes the local x as the panel's left edge, measured from the middle of the canvas. On a
    // canvas 1920 wide the limit is 960: a panel 300 wide at x = 700 ends at 1000 and is out,
    // while at x = 600 it ends at 900 and fits. Only the right side is tested.
    const float rightEdge = cardInfoObject->LocalPosition().x + UiRect::Of(*cardInfoObject).Width();
    return rightEdge > UiRect::Of(*m_canvasMain->Object()).Width() / 2;
}

void KM_InventoryBaseUI::CleanSquadButtonList() {
    ClearClicks(squadButtonList);
    // Squads also return their viewers here, which the other three kinds do not have to do.
    HideUsedUnitModelViewers();
}

void KM_InventoryBaseUI::CleanSpellButtonList() {
    ClearClicks(spellButtonList);
}

void KM_InventoryBaseUI::CleanUtilityButtonList() {
    ClearClicks(utilityButtonList);
}

void KM_InventoryBaseUI::CleanRelicButtonList() {
    ClearClicks(relicButtonList);
}

void KM_InventoryBaseUI::ShowSquadButtonByIndex(int index) {
    SetShown(squadButtonList, index, true);
}

void KM_InventoryBaseUI::ShowSpellButtonByIndex(int index) {
    SetShown(spellButtonList, index, true);
}

void KM_InventoryBaseUI::ShowUtilityButtonByIndex(int index) {
    SetShown(utilityButtonList, index, true);
}

void KM_InventoryBaseUI::ShowRelicButtonByIndex(int index) {
    SetShown(relicButtonList, index, true);
}

void KM_InventoryBaseUI::HideSquadButtonByIndex(int index) {
    SetShown(squadButtonList, index, false);
}

void KM_InventoryBaseUI::HideSpellButtonByIndex(int index) {
    SetShown(spellButtonList, index, false);
}

void KM_InventoryBaseUI::HideUtilityButtonByIndex(int index) {
    SetShown(utilityButtonList, index, false);
}

void KM_InventoryBaseUI::HideRelicButtonByIndex(int index) {
    SetShown(relicButtonList, index, false);
}

void KM_InventoryBaseUI::HideSquadButtonByReference(Ref<KM_SquadInventoryButton> widget) {
    // The pool is searched for the widget itself, so this works without knowing its index.
    HideMember(squadButtonList, widget);
}

void KM_InventoryBaseUI::HideSpellButtonByReference(Ref<KM_SpellInventoryButton> widget) {
    HideMember(spellButtonList, widget);
}

void KM_InventoryBaseUI::HideUtilityButtonByReference(Ref<KM_UtilityInventoryButton> widget) {
    HideMember(utilityButtonList, widget);
}

void KM_InventoryBaseUI::HideRelicButtonByReference(Ref<KM_RelicInventoryButton> widget) {
    HideMember(relicButtonList, widget);
}

void KM_InventoryBaseUI::HideAllSquadButton() {
    HideAll(squadButtonList);
}

void KM_InventoryBaseUI::HideAllSpellButton() {
    HideAll(spellButtonList);
}

void KM_InventoryBaseUI::HideAllUtilityButton() {
    HideAll(utilityButtonList);
}

void KM_InventoryBaseUI::HideAllRelicButton() {
    HideAll(relicButtonList);
}

void KM_InventoryBaseUI::RearrangeSquadButtonListIndex() {
    // Hidden widgets are numbered too, so an index is a place in the pool and not among the
    // visible cards.
    Renumber(squadButtonList);
}

void KM_InventoryBaseUI::RearrangeRelicButtonListIndex() {
    Renumber(relicButtonList);
}
