/*
 * Fills two columns with pooled module rows, lets the player switch and reorder them, and hands
 * the chosen modules to a callback. The order of the rows under each holder is the only record of
 * the module order: moving a row changes its sibling index, and ChosenModules reads the rows back
 * in that order. A move runs as begin, one or more steps, then end, with the game state switched
 * to match. Navigation links depend on the order, so they are rebuilt after each fill and each
 * move.
 */
#include "content/widgets/module_picker_ui.h"

#include "content/widgets/module_element_button_ui.h"
#include "content/widgets/scroll_easing.h"
#include "content/widgets/widget_pool.h"
#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ModulePickerUI);

namespace {

using Row = KM_ModuleElementButtonUI;
using State = KM_GameStateManager::State;

constexpr double kFollowSeconds = 0.3;

}  // namespace

void KM_ModulePickerUI::ModuleList::Describe(Fields& fields) {
    fields.Required("holder", holder).Required("scrollRect", scrollRect).Required("emptyNotice", emptyNotice);
    fields.Required("selectAllButton", selectAllButton).Required("deselectAllButton", deselectAllButton);
}

std::vector<Ref<Row>> KM_ModulePickerUI::ModuleList::ShownRows() const {
    std::vector<Ref<Row>> rows = holder->GetComponentsInChildren<Row>(true);
    // Tests the row's own flag, so rows count as shown even while the whole window is hidden.
    std::erase_if(rows, [](const Ref<Row>& row) { return !row->IsActiveSelf(); });
    return rows;
}

std::vector<KM_SO_Module*> KM_ModulePickerUI::ModuleList::ChosenModules() const {
    std::vector<KM_SO_Module*> modules;
    for (const Ref<Row>& row : ShownRows())
        if (row->IsEnabled()) modules.push_back(row->moduleData.module);
    return modules;
}

void KM_ModulePickerUI::ModuleList::SetAll(bool on) const {
    for (const Ref<Row>& row : ShownRows()) row->SetToggleValue(on);
}

void KM_ModulePickerUI::ModuleList::LinkNavigation() const {
    Ref<Selectable> above;
    for (const Ref<Row>& row : ShownRows()) {
        // Each row first leads down to the select-all button, and the next row then overwrites
        // that link. With rows A, B and C, A leads to B, B to C, and only C keeps the button.
        row->toggle->navigation = Navigation::Explicit(above, selectAllButton, {}, row->upButton);
        if (above) above->navigation.down = row->toggle;
        above = row->toggle;
    }
    // This is the last row, or nothing when the list is empty.
    selectAllButton->navigation.up = above;
    deselectAllButton->navigation.up = above;
}

void KM_ModulePickerUI::Describe(Fields& fields) {
    fields.Required("loadModButton", loadModButton)
        .Required("confirmButton", confirmButton)
        .Required("backButton", backButton);
    fields("m_DLCList", m_DLCList)("m_ModList", m_ModList).Required("modListElementPrefab", modListElementPrefab);
}

void KM_ModulePickerUI::OnCreated() {
    loadModButton->onClick.Add(this, &KM_ModulePickerUI::OnLoadModButtonClicked);
    confirmButton->onClick.Add(this, &KM_ModulePickerUI::OnConfirmButtonClicked);
    // Back also hands the menu its state back, which closing alone would leave with the picker's.
    backButton->onClick.Add(this, &KM_ModulePickerUI::OnBackButtonClicked);
    using Self = KM_ModulePickerUI;
    m_DLCList.selectAllButton->onClick.Add(this, &Self::OnSelectAllDLCButtonClicked);
    m_DLCList.deselectAllButton->onClick.Add(this, &Self::OnDeselectAllDLCButtonClicked);
    m_ModList.selectAllButton->onClick.Add(this, &Self::OnSelectAllModButtonClicked);
    m_ModList.deselectAllButton->onClick.Add(this, &Self::OnDeselectAllModModuttonClicked);
}

void KM_ModulePickerUI::OnFrame() {
    // Follows a row only briefly after a move, so that the player can scroll freely the rest of
    // the time.
    if (!lastSelectedElementButton || Time::RealNow() >= m_FollowRowUntil) return;
    EaseIntoView(ListOf(*lastSelectedElementButton).scrollRect, lastSelectedElementButton->GetComponent<UiRect>());
}

void KM_ModulePickerUI::ShowModulePicker(LoadModAction loadModAction) {
    _OnLoadModAction = std::move(loadModAction);
    SetActive(true);
    KM_GameStateManager::Enter(State::MODULE_LOADING);
}

void KM_ModulePickerUI::HideModulePicker() {
    SetActive(false);
}

void KM_ModulePickerUI::OnBackButtonClicked() {
    HideModulePicker();
    KM_GameStateManager::Enter(State::MAIN_MENU);
}

void KM_ModulePickerUI::OnLoadModButtonClicked() {
    // Only reports the choice; the window stays open until something hides it.
    if (const LoadModAction action = _OnLoadModAction) action(m_DLCList.ChosenModules(), m_ModList.ChosenModules());
}

void KM_ModulePickerUI::ShowModuleList(const std::vector<ModuleData>& dlcModules,
                                       const std::vector<ModuleData>& modModules, bool isInteractable, bool isNewGame) {
    // A list that can't be changed offers confirm, which just closes the window, in place of load.
    loadModButton->SetActive(isInteractable);
    confirmButton->SetActive(!isInteractable);
    Fill(m_DLCList, dlcModules, isInteractable, true);
    // Add-ons start on in both cases. Folder modules start on only when this is not a new game.
    Fill(m_ModList, modModules, isInteractable, !isNewGame);
}

void KM_ModulePickerUI::Fill(const ModuleList& list, const std::vector<ModuleData>& modules, bool isInteractable,
                             bool startOn) {
    // By their place on screen, so that a list shown after a row was moved still reads in the order it was given.
    std::vector<Ref<Row>> rows = list.holder->GetComponentsInChildren<Row>(true);
    // The vector is local, but new rows become children of the holder, so the next fill finds and
    // reuses them. The lookup above includes hidden rows for the same reason.
    for (int i = 0; i < Count(modules); ++i) {
        const Ref<Row> row = ShowPooledWidget(rows, i, modListElementPrefab, list.holder);
        row->Init(modules[i]);
        row->SetToggleProperties(isInteractable, startOn);
    }
    // Keeps the shown rows ahead of the hidden ones. With 5 rows and 3 modules, places 0 to 2 are
    // shown and 3 and 4 are hidden, which the limit in BeginAdjustingPosition relies on.
    HidePooledWidgetsFrom(rows, Count(modules));
    list.emptyNotice->SetActive(modules.empty());
    list.selectAllButton->SetInteractable(isInteractable && !modules.empty());
    list.deselectAllButton->SetInteractable(isInteractable && !modules.empty());
    list.LinkNavigation();
}

const KM_ModulePickerUI::ModuleList& KM_ModulePickerUI::ListOf(const Row& row) const {
    // A row outside the add-on holder is taken to be in the other list.
    return row.Object()->IsInside(*m_DLCList.holder) ? m_DLCList : m_ModList;
}

void KM_ModulePickerUI::SetSelectedModuleButtonUI(Ref<Row> row) {
    selectedElementButton = row;
    // A null row clears only the current selection. The last row is kept for OnFrame and
    // EndAdjustingPosition, which may run after the focus has gone.
    if (row) lastSelectedElementButton = row;
}

void KM_ModulePickerUI::ToggleSelectedModElement() {
    if (selectedElementButton) selectedElementButton->ToggleFunction();
}

void KM_ModulePickerUI::BeginAdjustingPosition() {
    if (!selectedElementButton) return;
    // Without links, directional input can't carry the focus to another row during the move.
    // EndAdjustingPosition links the row again.
    selectedElementButton->ResetNavigation();
    KM_GameStateManager::Enter(State::MOVING_MODULE_UI);
    maxSiblingIdx = Count(ListOf(*selectedElementButton).ShownRows()) - 1;
}

void KM_ModulePickerUI::MoveSelectedModule(bool moveUp) {
    if (!selectedElementButton) return;
    const Ref<SceneObject> row = selectedElementButton->Object();
    // Up means a lower index. With 3 shown rows the limit is 2, so up from 0 and down from 2
    // change nothing.
    const int place = row->SiblingIndex() + (moveUp ? -1 : 1);
    if (place < 0 || place > maxSiblingIdx) return;
    row->SetSiblingIndex(place);
    m_FollowRowUntil = Time::RealNow() + kFollowSeconds;
}

void KM_ModulePickerUI::EndAdjustingPosition() {
    if (!lastSelectedElementButton) return Log::Info("selected item is null");
    // Rebuilds the links from the new order, including those that BeginAdjustingPosition cleared.
    ListOf(*lastSelectedElementButton).LinkNavigation();
    KM_GameStateManager::Enter(State::MODULE_LOADING);
}
