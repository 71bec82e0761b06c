/*
 * Edits the sectors of one scenario through a list of pooled rows, a page for the sector picked
 * from the list, and a coordinator that writes the result into the module's JSON. A click on a row
 * passes its place and its data to the coordinator, which opens the page. Saving checks the page,
 * builds a sector from its fields and hands it back, and the coordinator writes it together with
 * the sectors of the other shown rows. A deletion changes only the scenario in memory and is
 * remembered by place, so that the next save can still match the file's sectors with those that
 * are left. Rows are hidden and reused, so whatever gathers data from them has to skip the hidden
 * ones.
 */
#include "editors/scenario/sector_editor.h"

#include "battle/flow/boss.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "content/editor_widgets/commander_toggle.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/loading/module_checker.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/widget_pool.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "editors/widgets/biome_holder.h"
#include "engine/data/asset.h"
#include "engine/data/json.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI_SectorDataList);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditorUI);
REGISTER_TYPE(KM_ScenarioEditor_SectorDataEditor);

namespace {

/// The passages that the loaded modules brought: what a sector may name.
EventPool& Passages() {
    return *EvenDataManager::Instance();
}

// Brings a pool's vector into the order its widgets have under their parent. The fill and read
// loops go by vector index, so the two orders must agree for the i-th value to belong to the i-th
// widget on screen.
template <class Widget>
void SortByPlace(std::vector<Ref<Widget>>& widgets) {
    std::ranges::stable_sort(widgets, {}, [](const Ref<Widget>& widget) { return widget->Object()->SiblingIndex(); });
}

/// A whole number of at least 1 in the field; an empty field counts as 1, as the game reads it.
std::optional<int> ReadPlace(const Ref<TextField>& field) {
    if (field->Text().empty()) return 1;
    const std::optional<int> number = EditorForms::ReadInteger(field);
    // Text that gives no integer and numbers below 1 both end as nullopt: "3" gives 3, while "0"
    // and "-2" give nothing.
    return number && *number >= 1 ? number : std::nullopt;
}

std::string Quoted(const Ref<KM_EventEditor_SearchBar>& bar) {
    return "\"" + bar->GetSearchBarValue() + "\"";
}

/// Whether the bar's text is allowed; if not, it turns red.
bool Check(const Ref<KM_EventEditor_SearchBar>& bar) {
    bar->CheckIfValueIsAllowed();
    return bar->isInputValid;
}

}  // namespace

// One sector in the list.

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI::Describe(Fields& fields) {
    fields.Required("editButton", editButton).Required("sectorIDText", sectorIDText);
}

// The handler is added once per widget and looks up the action at the time of the click. Init can
// therefore run again whenever the row is reused, without handlers piling up on the button.
void KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI::OnCreated() {
    editButton->onClick.Add(this, [this] {
        // Calls a copy, so the callable stays alive even if the call leads back to Init and the
        // member is replaced while it runs.
        if (const Action action = _OnEditButtonClickedAction) action();
    });
}

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataElementButtonUI::Init(const KM_SectorData& sectorData,
                                                                          Action onEdit) {
    // GetSectorData reads this copy back, so a sector that was just added lives only here until a
    // save takes it into the scenario.
    assignedSectorData = sectorData;
    _OnEditButtonClickedAction = std::move(onEdit);
    sectorIDText->SetText(sectorData.sectorDataID);
}

// The list of sectors.

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::Describe(Fields& fields) {
    fields.Required("sectorDataButtonPrefab", sectorDataButtonPrefab)
        .Required("sectorDataButtonHolder", sectorDataButtonHolder);
    // The five defaults are bound without Required, and the class gives each of them a starting
    // value. AddNewSector fills a new sector from them.
    fields.Required("addNewSectorButton", addNewSectorButton)("defaultBossName", defaultBossName);
    fields("defaultSectorEndEventID", defaultSectorEndEventID)("defaultBiome", defaultBiome);
    fields("defaultBossEvent", defaultBossEvent)("defaultEliteEvent", defaultEliteEvent);
}

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::OnCreated() {
    addNewSectorButton->onClick.Add(this, &KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::AddNewSector);
}

// Refills the rows from the front and hides the rest. With five rows in the pool and three
// sectors, rows 0 to 2 get new data and rows 3 and 4 are hidden, still holding the sectors they
// had before.
void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::InitSectorDataList(const std::vector<KM_SectorData>& list) {
    for (int i = 0; i < Count(list); ++i) AssignSectorDataToElementUI(i, list[i]);
    HideSectorDataElementUIByIndex(Count(list));
}

auto KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::AssignSectorDataToElementUI(int buttonIndex,
                                                                                      const KM_SectorData& sectorData)
    -> Ref<Row> {
    const Ref<Row> row =
        ShowPooledWidget(sectorDataButtonList, buttonIndex, sectorDataButtonPrefab, sectorDataButtonHolder);
    row->Init(sectorData, [this, row] {
        // The place is looked up at the click instead of being captured as buttonIndex, because
        // sorting the list can move the row after this lambda was made. The coordinator uses the
        // number as an index into GetSectorData, which leaves out hidden rows, so shown rows must
        // stand before hidden ones in the list.
        const int position =
            static_cast<int>(std::ranges::find(sectorDataButtonList, row) - sectorDataButtonList.begin());
        if (_OnEditButtonClickedAction) _OnEditButtonClickedAction(position, row->assignedSectorData);
    });
    return row;
}

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::HideSectorDataElementUIByIndex(int index) {
    HidePooledWidgetsFrom(sectorDataButtonList, index);
}

// Only adds a row; neither the scenario nor the file changes here. The next save, of whichever
// sector, takes the row along because it reads all shown rows.
void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::AddNewSector() {
    const int shown = GetCurrentSectorDataCount();
    KM_SectorData sector;
    // The number comes from the count of shown rows, not from the ids in use. With two rows left,
    // named sector_data_1 and sector_data_3, the new one is sector_data_3 as well, which is why
    // sectors are addressed by place and not by id.
    sector.sectorDataID = "sector_data_" + std::to_string(shown + 1);
    sector.bossID = defaultBossName;
    sector.sectorEndEventId = defaultSectorEndEventID;
    sector.biomeList = {defaultBiome};
    sector.eliteEventIds = {defaultEliteEvent};
    sector.bossEventIds = {defaultBossEvent};
    AssignSectorDataToElementUI(shown, sector);
}

int KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::GetCurrentSectorDataCount() const {
    return CountShownWidgets(sectorDataButtonList);
}

void KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::SortSectorDataOrder() {
    SortByPlace(sectorDataButtonList);
}

std::vector<KM_SectorData> KM_ScenarioEditor_SectorDataEditorUI_SectorDataList::GetSectorData() const {
    std::vector<KM_SectorData> sectors;
    for (const Ref<Row>& row : sectorDataButtonList) {
        // A hidden row still holds the sector it last showed. Without this test, sectors that were
        // deleted or belong to a scenario shown earlier would be written again.
        if (row->IsActiveSelf()) sectors.push_back(row->assignedSectorData);
    }
    return sectors;
}

// One elite passage.

void KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI::Describe(Fields& fields) {
    fields.Required("searchBar", searchBar).Required("deleteButton", deleteButton);
}

void KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI::OnCreated() {
    deleteButton->onClick.Add(this, [this] {
        if (const Action action = _OnDeleteButtonAction) action();
    });
}

void KM_ScenarioEditor_SectorDataEditorUI_EliteEventElementButtonUI::Init(const std::string& inputValue,
                                                                          Action onDelete) {
    // Elite passages are chosen from the same set as boss passages; the end event and the pinned
    // passages use the list of all event passages instead.
    searchBar->Init(Passages().GetAllBossEventPassagesID());
    searchBar->SetInputValue(inputValue, !inputValue.empty());
    _OnDeleteButtonAction = std::move(onDelete);
}

// One pinned passage.

void KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::Describe(Fields& fields) {
    fields.Required("commanderDatabase", commanderDatabase)
        .Required("sectorYIndexNumInputField", sectorYIndexNumInputField);
    fields.Required("sectorNumInputField", sectorNumInputField)
        .Required("targetEventIDSearchBar", targetEventIDSearchBar);
    fields.Required("commanderTogglePrefab", commanderTogglePrefab)
        .Required("commanderToggleHolder", commanderToggleHolder);
    fields.Required("deleteButton", deleteButton);
}

void KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::OnCreated() {
    deleteButton->onClick.Add(this, [this] {
        if (const Action action = _OnDeleteButtonAction) action();
    });
    // The toggles are made once per widget, one for each commander in the database. Init only
    // switches them, so a reused row does not gather a second set; it needs this loop to have run
    // first.
    for (KM_SO_CommanderData* commander : commanderDatabase->GetAllCommanderData()) {
        commanderToggleList.push_back(Instantiate(commanderTogglePrefab, commanderToggleHolder));
        commanderToggleList.back()->Init(commander);
    }
}

void KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::Init(
    const KM_Scenario::KM_CustomScenarioEvent& customEvent, Action onDelete) {
    _OnDeleteButtonAction = std::move(onDelete);
    sectorYIndexNumInputField->SetText(std::to_string(customEvent.index));
    sectorNumInputField->SetText(std::to_string(customEvent.sectorNum));
    // A reused row may still be red from a failed check of the event it showed before.
    for (const Ref<TextField>& field : {sectorYIndexNumInputField, sectorNumInputField}) EditorForms::Tint(field, true);
    targetEventIDSearchBar->Init(Passages().GetAllEventPassagesID());
    targetEventIDSearchBar->SetInputValue(customEvent.event_id, true);
    for (const Ref<KM_GameEditor_CommanderToggle>& toggle : commanderToggleList) {
        const std::string& id = toggle->assignedCommanderData->commanderID;
        // Each toggle is set either way, on or off, so that no choice from the row's previous
        // event remains.
        toggle->toggle->SetIsOn(std::ranges::count(customEvent.commanderIdList, id) > 0);
    }
}

// Gives one line for each problem, or an empty string when the row can be saved. It also marks the
// wrong fields red, so it is more than a query.
std::string KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::CheckIfInputValuesAreCorrect() {
    const std::string target = targetEventIDSearchBar->GetSearchBarValue();
    std::string message;
    if (!Check(targetEventIDSearchBar)) message += "Custom event for " + target + " not found!\n";
    // The empty test has to come first: ReadPlace takes an empty field as 1, while the editor
    // wants the number written out.
    if (sectorYIndexNumInputField->Text().empty() || !ReadPlace(sectorYIndexNumInputField)) {
        EditorForms::Tint(sectorYIndexNumInputField, false);
        message += "Sector Y Index for " + target + " must be at least 1!\n";
    }
    if (sectorNumInputField->Text().empty() || !ReadPlace(sectorNumInputField)) {
        EditorForms::Tint(sectorNumInputField, false);
        message += "Sector Number for " + target + " must be at least 1!\n";
    }
    return message;
}

KM_Scenario::KM_CustomScenarioEvent KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::GetCustomScenarioEvent()
    const {
    // The fallback of 1 covers a call made without the check. Save runs
    // CheckIfInputValuesAreCorrect on the shown rows first, and that turns away fields that
    // ReadPlace cannot read.
    return {ReadPlace(sectorYIndexNumInputField).value_or(1), ReadPlace(sectorNumInputField).value_or(1),
            targetEventIDSearchBar->GetSearchBarValue(), GetCommanderIDStringList()};
}

std::vector<std::string> KM_ScenarioEditor_SectorDataEditorUI_CustomEventPerYDataUI::GetCommanderIDStringList() const {
    std::vector<std::string> ids;
    for (const Ref<KM_GameEditor_CommanderToggle>& toggle : commanderToggleList) {
        // The ids come out in the order of the commander database, which can differ from the order
        // in which the event listed them.
        if (toggle->toggle->IsOn()) ids.push_back(toggle->assignedCommanderData->commanderID);
    }
    return ids;
}

// The page of one sector.

void KM_ScenarioEditor_SectorDataEditorUI::Describe(Fields& fields) {
    fields.Required("sectorDataTitle", sectorDataTitle).Required("sectorDataIDInputField", sectorDataIDInputField);
    fields.Required("bossSearchBar", bossSearchBar).Required("bossEventSearchBar", bossEventSearchBar);
    fields.Required("sectorEndEventSearchBar", sectorEndEventSearchBar).Required("biomeHolder", biomeHolder);
    fields.Required("consoleText", consoleText).Required("backButton", backButton);
    fields.Required("deleteButton", deleteButton).Required("saveButton", saveButton);
    fields.Required("revertButton", revertButton).Required("addEliteEventsButton", addEliteEventsButton);
    fields.Required("eliteEventSearchBarPrefab", eliteEventSearchBarPrefab)
        .Required("eliteEventSearchBarHolder", eliteEventSearchBarHolder);
    fields.Required("addCustomEventButton", addCustomEventButton)
        .Required("customEventButtonPrefab", customEventButtonPrefab);
    fields.Required("customEventButtonHolder", customEventButtonHolder).Required("bossDatabase", bossDatabase);
}

void KM_ScenarioEditor_SectorDataEditorUI::OnCreated() {
    using Self = KM_ScenarioEditor_SectorDataEditorUI;
    backButton->onClick.Add(this, &Self::Back);
    saveButton->onClick.Add(this, &Self::Save);
    deleteButton->onClick.Add(this, &Self::Delete);
    revertButton->onClick.Add(this, &Self::Revert);
    addEliteEventsButton->onClick.Add(this, &Self::AddNewEliteEvent);
    addCustomEventButton->onClick.Add(this, &Self::AddNewCustomEvent);
}

// Must run before the page can save or delete, since Save and Delete call their actions without
// testing them. Only Back tests whether its action is set.
void KM_ScenarioEditor_SectorDataEditorUI::Init(Action onBack, DeleteAction onDelete, SaveAction onSave) {
    _OnBackButtonClickedAction = std::move(onBack);
    _OnDeleteAction = std::move(onDelete);
    _OnSaveAction = std::move(onSave);
}

void KM_ScenarioEditor_SectorDataEditorUI::InitInputFieldsSearchBar() {
    // The bar works with boss names while a sector stores a boss id. InitSectorData turns the id
    // into a name and GetNewSectorData turns the name back.
    bossSearchBar->Init(bossDatabase->GetBossNameStringList());
    bossEventSearchBar->Init(Passages().GetAllBossEventPassagesID());
    sectorEndEventSearchBar->Init(Passages().GetAllEventPassagesID());
}

void KM_ScenarioEditor_SectorDataEditorUI::InitSectorData(const KM_SectorData& sectorData) {
    // Sorting comes before the rows are filled, so that the first id lands in the topmost row even
    // if rows have changed places since the last fill.
    SortEliteEventElementList();
    assignedSectorData = sectorData;
    sectorDataTitle->SetText("Editing " + sectorData.sectorDataID);
    sectorDataIDInputField->SetText(sectorData.sectorDataID);
    // A boss id that names no boss is shown as it is, in red.
    const KM_SO_Boss* boss = bossDatabase->GetBossDataByID(sectorData.bossID);
    bossSearchBar->SetInputValue(boss ? boss->BossName() : sectorData.bossID, true);
    if (!sectorData.bossEventIds.empty()) bossEventSearchBar->SetInputValue(sectorData.bossEventIds.front(), true);
    sectorEndEventSearchBar->SetInputValue(sectorData.sectorEndEventId, true);
    biomeHolder->AssignBiomes(sectorData.biomeList);
    InitEliteEvents();
    InitCustomEvents();
    consoleText->SetText("");
}

void KM_ScenarioEditor_SectorDataEditorUI::SortEliteEventElementList() {
    SortByPlace(eliteEventElementButtonList);
}

void KM_ScenarioEditor_SectorDataEditorUI::InitEliteEvents() {
    const std::vector<std::string>& ids = assignedSectorData.eliteEventIds;
    for (int i = 0; i < Count(ids); ++i) AssignEliteEventToElementUI(i, ids[i]);
    HideEliteEventByIndex(Count(ids));
}

auto KM_ScenarioEditor_SectorDataEditorUI::AssignEliteEventToElementUI(int buttonIndex, const std::string& eliteEvent)
    -> Ref<EliteRow> {
    const Ref<EliteRow> row = ShowPooledWidget(eliteEventElementButtonList, buttonIndex, eliteEventSearchBarPrefab,
                                               eliteEventSearchBarHolder);
    // The row itself is captured, not its index: deleting or sorting other rows changes the index,
    // but the handle still finds the right one.
    row->Init(eliteEvent, [this, row] { DeleteEliteEvent(row); });
    return row;
}

void KM_ScenarioEditor_SectorDataEditorUI::HideEliteEventByIndex(int index) {
    HidePooledWidgetsFrom(eliteEventElementButtonList, index);
}

void KM_ScenarioEditor_SectorDataEditorUI::AddNewEliteEvent() {
    // The count of shown rows serves as the index of the next free one. With two shown, index 2 is
    // used, which works as long as the shown rows come first in the list.
    AssignEliteEventToElementUI(GetCurrentEliteEventCount(), "");
}

int KM_ScenarioEditor_SectorDataEditorUI::GetCurrentEliteEventCount() const {
    return CountShownWidgets(eliteEventElementButtonList);
}

void KM_ScenarioEditor_SectorDataEditorUI::DeleteEliteEvent(Ref<EliteRow> row) {
    RemovePooledWidget(eliteEventElementButtonList, row);
}

std::vector<std::string> KM_ScenarioEditor_SectorDataEditorUI::GetEliteEventIDs() const {
    std::vector<std::string> ids;
    for (const Ref<EliteRow>& row : eliteEventElementButtonList) {
        if (row->IsActiveSelf()) ids.push_back(row->searchBar->GetSearchBarValue());
    }
    return ids;
}

void KM_ScenarioEditor_SectorDataEditorUI::InitCustomEvents() {
    const auto& events = assignedSectorData.customEventList;
    for (int i = 0; i < Count(events); ++i) AssignCustomEventToElementUI(i, events[i]);
    HideCustomEventByIndex(Count(events));
}

auto KM_ScenarioEditor_SectorDataEditorUI::AssignCustomEventToElementUI(
    int buttonIndex, const KM_Scenario::KM_CustomScenarioEvent& customEvent) -> Ref<CustomRow> {
    const Ref<CustomRow> row =
        ShowPooledWidget(customEventButtonList, buttonIndex, customEventButtonPrefab, customEventButtonHolder);
    row->Init(customEvent, [this, row] { DeleteCustomEvent(row); });
    return row;
}

void KM_ScenarioEditor_SectorDataEditorUI::HideCustomEventByIndex(int index) {
    HidePooledWidgetsFrom(customEventButtonList, index);
}

void KM_ScenarioEditor_SectorDataEditorUI::AddNewCustomEvent() {
    // 1 is the lowest number that ReadPlace accepts, so both number fields of a new row pass the
    // check as they stand. The passage starts out empty and has to be chosen.
    AssignCustomEventToElementUI(GetCurrentCustomEventCount(), {.index = 1, .sectorNum = 1});
}

int KM_ScenarioEditor_SectorDataEditorUI::GetCurrentCustomEventCount() const {
    return CountShownWidgets(customEventButtonList);
}

void KM_ScenarioEditor_SectorDataEditorUI::DeleteCustomEvent(Ref<CustomRow> row) {
    RemovePooledWidget(customEventButtonList, row);
}

std::vector<KM_Scenario::KM_CustomScenarioEvent> KM_ScenarioEditor_SectorDataEditorUI::GetCustomScenarios() const {
    std::vector<KM_Scenario::KM_CustomScenarioEvent> events;
    for (const Ref<CustomRow>& row : customEventButtonList) {
        if (row->IsActiveSelf()) events.push_back(row->GetCustomScenarioEvent());
    }
    return events;
}

// Runs through the fields without stopping at the first problem, so that the console lists them
// together and each wrong field is marked. Check and Tint change how fields look, so joining the
// tests into one short-circuited condition would leave later fields unmarked.
bool KM_ScenarioEditor_SectorDataEditorUI::CheckIfAllFieldIsAllowed() {
    std::string message;
    const std::string idProblem = FieldRules::NameProblem(sectorDataIDInputField->Text(), "Sector ID");
    EditorForms::Tint(sectorDataIDInputField, idProblem.empty());
    if (!idProblem.empty()) message += idProblem + "\n";
    if (!Check(bossSearchBar)) message += "Boss " + Quoted(bossSearchBar) + " not found!\n";
    if (!Check(bossEventSearchBar)) message += "Boss event " + Quoted(bossEventSearchBar) + " not found!\n";
    if (!Check(sectorEndEventSearchBar))
        message += "Sector end event " + Quoted(sectorEndEventSearchBar) + " not found!\n";
    if (biomeHolder->GetBiomeList().empty()) message += "At least one biome must be selected!\n";
    // Rows left hidden from an earlier sector are not saved, so they cannot be wrong.
    for (const Ref<EliteRow>& row : eliteEventElementButtonList) {
        if (row->IsActiveSelf() && !Check(row->searchBar))
            message += "Elite event for " + Quoted(row->searchBar) + " not found!\n";
    }
    for (const Ref<CustomRow>& row : customEventButtonList) {
        if (!row->IsActiveSelf()) continue;
        const std::string rowMessage = row->CheckIfInputValuesAreCorrect();
        message += rowMessage;
        // Pinned passages are reported one row at a time: if rows 2 and 4 are wrong, row 4 is
        // neither checked nor named until row 2 is right.
        if (!rowMessage.empty()) break;
    }
    consoleText->SetText(message);
    return message.empty();
}

KM_SectorData KM_ScenarioEditor_SectorDataEditorUI::GetNewSectorData() {
    // GetEliteEventIDs reads the rows in vector order, so they are sorted first for the saved
    // order to match the one on screen.
    SortEliteEventElementList();
    KM_SectorData sector;
    sector.sectorDataID = sectorDataIDInputField->Text();
    const KM_SO_Boss* boss = bossDatabase->GetBossDataByName(bossSearchBar->GetSearchBarValue());
    // A name that matches no boss leaves the earlier id in place instead of clearing it.
    sector.bossID = boss ? boss->BossID() : assignedSectorData.bossID;
    // Only the first boss passage is shown; the others stay as they were.
    sector.bossEventIds = {bossEventSearchBar->GetSearchBarValue()};
    // If the sector had passages a, b and c and the bar now says x, the result is x, b, c. The
    // size test also keeps begin() + 1 from being formed on an empty list.
    if (assignedSectorData.bossEventIds.size() > 1)
        sector.bossEventIds.insert(sector.bossEventIds.end(), assignedSectorData.bossEventIds.begin() + 1,
                                   assignedSectorData.bossEventIds.end());
    sector.sectorEndEventId = sectorEndEventSearchBar->GetSearchBarValue();
    sector.biomeList = biomeHolder->GetBiomeList();
    sector.eliteEventIds = GetEliteEventIDs();
    sector.customEventList = GetCustomScenarios();
    return sector;
}

// The check comes before GetNewSectorData, which has no way to report a bad field. The save action
// answers with a problem text, and an empty one means success.
void KM_ScenarioEditor_SectorDataEditorUI::Save() {
    if (!CheckIfAllFieldIsAllowed()) return;
    const KM_SectorData sector = GetNewSectorData();
    if (const std::string problem = _OnSaveAction(sector); !problem.empty()) return consoleText->SetText(problem);
    consoleText->SetText("Sector Data Saved");
    // Set only after the save went through. Revert returns to this copy, and the next save takes
    // the boss passages after the first from it, so a refused sector must not get in here.
    assignedSectorData = sector;
}

void KM_ScenarioEditor_SectorDataEditorUI::Delete() {
    EditorForms::Confirm(this, [this] {
        // The page closes only if the action reports no problem; otherwise it stays open with the
        // reason in the console.
        if (const std::string problem = _OnDeleteAction(); !problem.empty()) return consoleText->SetText(problem);
        SetActive(false);
    });
}

void KM_ScenarioEditor_SectorDataEditorUI::Revert() {
    // The argument is the very member that InitSectorData assigns to, so that assignment is a
    // self-assignment. It must stay a plain copy: clearing the member first would also empty the
    // source.
    InitSectorData(assignedSectorData);
}

void KM_ScenarioEditor_SectorDataEditorUI::Back() {
    SetActive(false);
    if (_OnBackButtonClickedAction) _OnBackButtonClickedAction();
}

// The coordinator.

void KM_ScenarioEditor_SectorDataEditor::Describe(Fields& fields) {
    fields.Required("sectorDataListUI", sectorDataListUI).Required("sectorDataEditorUI", sectorDataEditorUI);
}

void KM_ScenarioEditor_SectorDataEditor::OnCreated() {
    sectorDataListUI->Init([this](int position, const KM_SectorData& sector) { EditSector(position, sector); });
    sectorDataEditorUI->Init([this] { RefreshSectorDataList(); }, [this] { return DeleteSectorData(); },
                             [this](const KM_SectorData& sector) { return SaveSectorData(sector); });
}

// The scenario is shared, not copied, so deletions and saves here show for every holder of the
// pointer. Pending deletions are not reset, because they are kept per scenario and are still
// needed when the editor comes back to one.
void KM_ScenarioEditor_SectorDataEditor::Init(std::shared_ptr<KM_Scenario> scenario) {
    assignedScenario = std::move(scenario);
    sectorDataListUI->InitSectorDataList(assignedScenario->sectorDataList);
    sectorDataEditorUI->InitInputFieldsSearchBar();
}

// Counts the shown rows, so it includes sectors that were added but not yet saved and can exceed
// the scenario's own count.
int KM_ScenarioEditor_SectorDataEditor::GetSectorDataListCount() const {
    return Count(sectorDataListUI->GetSectorData());
}

void KM_ScenarioEditor_SectorDataEditor::EditSector(int position, const KM_SectorData& sectorData) {
    // SaveSectorData, DeleteSectorData and the pin check in SaveSectorDataList all act on this
    // place, so it has to be set whenever the page gets another sector.
    editedPosition = position;
    sectorDataEditorUI->SetActive(true);
    sectorDataEditorUI->InitSectorData(sectorData);
}

// Makes the rows follow the scenario. A row that AddNewSector made stays only if a save has taken
// it first: with three sectors in the scenario and a fourth row added, Back leaves three rows.
void KM_ScenarioEditor_SectorDataEditor::RefreshSectorDataList() {
    sectorDataListUI->InitSectorDataList(assignedScenario->sectorDataList);
}

std::string KM_ScenarioEditor_SectorDataEditor::SaveSectorData(const KM_SectorData& newSector) {
    // Starts from the rows and not from the scenario, because added sectors exist only in the
    // rows. Two added sectors are thus both written when either page is saved.
    std::vector<KM_SectorData> sectors = sectorDataListUI->GetSectorData();
    if (editedPosition < Count(sectors)) sectors[editedPosition] = newSector;
    std::string problem = SaveSectorDataList(sectors);
    RefreshSectorDataList();
    return problem;
}

std::string KM_ScenarioEditor_SectorDataEditor::DeleteSectorData() {
    // The sector shown goes, even when another has its id. A sector that was only added to the list was never
    // written; the others reach the file with the next sector save.
    std::vector<KM_SectorData>& sectors = assignedScenario->sectorDataList;
    // A place past the scenario's end belongs to a row that was only added. With three sectors in
    // memory and the added row at place 3, nothing is erased or recorded, and the refresh below
    // hides the row.
    if (editedPosition < Count(sectors)) {
        sectors.erase(sectors.begin() + editedPosition);
        // The place counts in the list as it is at this moment, after the earlier deletions.
        // SaveSectorDataList replays the places in the same order.
        unwrittenRemovals[assignedScenario.get()].push_back(editedPosition);
    }
    RefreshSectorDataList();
    return {};
}

std::string KM_ScenarioEditor_SectorDataEditor::SaveSectorDataList(const std::vector<KM_SectorData>& sectors) {
    ModuleEdit edit;
    // The file still holds the sectors deleted since, so each written sector keeps what the file has of it alone.
    std::vector<int>& removed = unwrittenRemovals[assignedScenario.get()];
    // The pins' rows and sectors come from the scenario as read; a deletion moves them, so it is not compared.
    if (removed.empty()) edit.RefuseStandIns();
    Json& entry = edit.Data(&KM_SO_Module::scenarioAsset).At(assignedScenario->scenario_id);
    std::vector<Json> kept = entry["sector_data"].Items();
    // Replays the deletions on the file's list in the order they were made. Deleting B and then C
    // from A, B, C, D records 1 and 1: the first erase takes B, the second takes C, which has
    // moved to place 1, and A and D remain.
    for (const int place : removed)
        if (place < Count(kept)) kept.erase(kept.begin() + place);
    Json written = Json::Array();
    // Sectors beyond the file's list are new and get an empty object, so they inherit no foreign
    // keys. With two kept and three to write, the third starts from nothing.
    for (int i = 0; i < Count(sectors); ++i)
        written.Add(GetJSONObjectFromSectorData(sectors[i], i < Count(kept) ? kept[i] : Json::Object()));
    // The load names a pin on a row without event nodes; saving it would call a mistake saved.
    if (editedPosition < Count(sectors)) {
        auto& maps = Assets::Get<KM_SO_MapNodeConfigurationDatabase>("MapNodeConfigurationDatabase");
        maps.AddPresetMapNodeConfigsToConfigList();  // As the load looks them up.
        const KM_MapNodeConfigurationData* config = maps.GetMapNodeConfigDataByID(entry["configID"].AsString());
        const std::vector<Json> pins = written[editedPosition]["custom_event"].Items();
        for (int i = 0; i < Count(pins); ++i) {
            const std::string problem = PinnedRowProblem(config, pins[i]["index"]);
            // Both places count from 1 in the message: the third pin of the first sector reads
            // "sector_data[1].custom_event[3].index". The return comes before anything is set or
            // committed, so the scenario and the pending deletions stay as they were.
            if (!problem.empty())
                return fmt::format("NOT SAVED: {}, {}: \"sector_data[{}].custom_event[{}].index\" {}",
                                   edit.NameOf(&KM_SO_Module::scenarioAsset), assignedScenario->scenario_id,
                                   editedPosition + 1, i + 1, problem);
        }
    }
    entry.Set("sector_data", std::move(written));
    // A refused commit leaves before the two updates below. The deletions have to stay pending
    // then, because the file still has those sectors: if B of A, B, C were forgotten, the next
    // save would give C the unknown keys of B.
    if (!edit.Commit()) return edit.Problem();
    removed.clear();
    assignedScenario->sectorDataList = sectors;
    return {};
}

Json KM_ScenarioEditor_SectorDataEditor::GetJSONObjectFromSectorData(const KM_SectorData& sector, const Json& kept) {
    Json object = Json::Object();
    Json biomes = Json::Array();
    for (const KM_Biome::Biome biome : sector.biomeList) biomes.Add(KM_Biome::GetIDByBiome(biome));
    const auto texts = [](const std::vector<std::string>& ids) {
        Json list = Json::Array();
        for (const std::string& id : ids) list.Add(id);
        return list;
    };
    Json customs = Json::Array();
    for (const KM_Scenario::KM_CustomScenarioEvent& event : sector.customEventList) {
        Json custom = Json::Object();
        // Both numbers are written as text, so 3 becomes "3". The pin check in SaveSectorDataList
        // reads the index back in that form.
        custom.Set("index", std::to_string(event.index)).Set("sector", std::to_string(event.sectorNum));
        custom.Set("target_event_id", event.event_id).Set("target_commanders", texts(event.commanderIdList));
        customs.Add(std::move(custom));
    }
    object.Set("sector_data_id", sector.sectorDataID).Set("bossID", sector.bossID);
    object.Set("sector_end_event", sector.sectorEndEventId).Set("biome", std::move(biomes));
    object.Set("boss_event", texts(sector.bossEventIds)).Set("elite_event", texts(sector.eliteEventIds));
    object.Set("custom_event", std::move(customs));
    // Keys the editor does not know come after its own, as the file had them.
    if (kept.IsObject()) {
        for (const auto& [key, value] : kept.Members())
            if (!object.Has(key)) object.Set(key, value);
    }
    return object;
}
