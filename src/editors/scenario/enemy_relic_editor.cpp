/*
 * Edits a scenario's enemy relics as a two-level list: one block per sector, and in each block one
 * row per relic with its amount. Data comes in through InitRelicDataList, which fills blocks that
 * in turn fill their rows, and goes out the same way through GetSectorEnemyRelicList. Both levels
 * reuse pooled widgets, so old content survives in hidden ones and only active ones are checked or
 * collected. The getters report no errors and fall back to values such as sector 0 or an empty
 * relic id, so the check has to come first.
 */
#include "editors/scenario/enemy_relic_editor.h"

#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/loading/module_entry.h"
#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/widget_pool.h"
#include "editors/common/field_rules.h"
#include "engine/data/numbers.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI);
REGISTER_TYPE(KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI);
REGISTER_TYPE(KM_ScenarioEditor_RelicDataEditorUI);

namespace {
/// Where an enemy relic's amount is saved.
constexpr FieldRules::Place kAmount{&KM_SO_Module::scenarioAsset, "amount", "enemy_relic[].relic_data[]"};
}  // namespace

void KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::Describe(Fields& fields) {
    fields.Required("relicSearchBar", relicSearchBar).Required("relicAmountInputField", relicAmountInputField);
    fields.Required("removeRelicButton", removeRelicButton).Required("relicDatabase", relicDatabase);
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::OnCreated() {
    removeRelicButton->onClick.Add(this,
                                   &KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::OnRemoveRelicButtonClicked);
    relicSearchBar->Init(relicDatabase->GetRelicNameStringList_Enemy());
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::Init(const std::string& relicID, int relicAmount,
                                                                  Action onRemove) {
    // The names are fetched again at each assignment, so a reused row offers what the database
    // lists now and not what it listed when the row was created.
    relicSearchBar->Init(relicDatabase->GetRelicNameStringList_Enemy());
    // An empty id stands for a row with no relic chosen yet, so no lookup is made for it.
    const KM_SO_RelicData* relic = relicID.empty() ? nullptr : relicDatabase->GetRelicDataByID_Enemy(relicID);
    // Three cases: a known id shows the relic's name, an unknown id such as r9 is shown as r9 and
    // validated so that it stands out, and an empty id leaves a blank bar that is not validated
    // yet.
    relicSearchBar->SetInputValue(relic ? relic->RelicName() : relicID, !relicID.empty());
    relicAmountInputField->SetText(std::to_string(relicAmount));
    // Clears the mark that a faulty amount may have left on this row in an earlier use.
    EditorForms::Tint(relicAmountInputField, true);
    _OnRemoveRelicButtonClickedAction = std::move(onRemove);
}

KM_Scenario::KM_EnemyRelicData KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::GetEnemyRelicData() const {
    const KM_SO_RelicData* relic = relicDatabase->GetRelicDataByName_Enemy(relicSearchBar->GetSearchBarValue());
    const NumberRule rule = FieldRules::RuleOf(kAmount);
    // The amount is read under the same rule that the check uses, so both judge the text alike. A
    // name that matches no enemy relic is returned as an empty id.
    return {static_cast<int>(ReadNumber(Json(relicAmountInputField->Text()), rule).value),
            relic ? relic->RelicID() : ""};
}

// Collects the name's problem and the amount's problem together, so a row with both wrong gives
// both messages in one pass.
std::string KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::CheckIfInputValuesAreCorrect() {
    std::string message;
    const std::string name = relicSearchBar->GetSearchBarValue();
    if (!relicSearchBar->IsInputValid()) {
        // Makes the bar show its own error state; a new row has not been validated before this
        // point.
        relicSearchBar->CheckIfValueIsAllowed();
        message += fmt::format("Relic event for \"{}\" not found!\n", name);
    }
    // The game gives at most so many of one relic, and reads nothing but a whole number: in the loader's words.
    return message + EditorForms::NumberProblem(relicAmountInputField, kAmount);
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicDataElementUI::OnRemoveRelicButtonClicked() {
    // Runs a copy, because removing the row may lead to its stored callback being replaced while
    // the call is still under way.
    if (const Action action = _OnRemoveRelicButtonClickedAction) action();
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::Describe(Fields& fields) {
    fields.Required("sectorNumInputField", sectorNumInputField).Required("addRelicButton", addRelicButton);
    fields.Required("deleteSectorButton", deleteSectorButton).Required("relicDataUIPrefab", relicDataUIPrefab);
    fields.Required("relicDataUIHolder", relicDataUIHolder);
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::OnCreated() {
    using Self = KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI;
    addRelicButton->onClick.Add(this, &Self::AddNewRelic);
    deleteSectorButton->onClick.Add(this, &Self::OnDeleteSectorButtonClick);
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::Init(
    const KM_Scenario::KM_SectorEnemyRelic& sectorEnemyRelic, Action onDelete) {
    sectorNumInputField->SetText(std::to_string(sectorEnemyRelic.sectorNum));
    // The block may come from the pool, so a mark from a rejected sector number must not carry
    // over to the new one.
    EditorForms::Tint(sectorNumInputField, true);
    const auto& relics = sectorEnemyRelic.enemyRelicDataList;
    for (int i = 0; i < Count(relics); ++i) AssignRelicDataToElementUI(i, relics[i]);
    // Must follow the loop with the same count: a block that held four relics and now gets one
    // would otherwise keep showing three from the previous sector.
    HideRelicDataElementUIByIndex(Count(relics));
    _OnDeleteSectorButtonClickAction = std::move(onDelete);
}

auto KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::AssignRelicDataToElementUI(
    int buttonIndex, const KM_Scenario::KM_EnemyRelicData& enemyRelicData) -> Ref<Row> {
    const Ref<Row> row = ShowPooledWidget(relicDataElementUIList, buttonIndex, relicDataUIPrefab, relicDataUIHolder);
    // The callback holds the row itself, since its position can change when rows before it are
    // deleted.
    row->Init(enemyRelicData.enemyRelicID, enemyRelicData.amount, [this, row] { DeleteRelic(row); });
    return row;
}

// Hides the row at the index and all rows after it, not just that one. Index 0 therefore empties
// the block.
void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::HideRelicDataElementUIByIndex(int index) {
    HidePooledWidgetsFrom(relicDataElementUIList, index);
}

int KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::GetCurrentRelicDataCount() const {
    return CountShownWidgets(relicDataElementUIList);
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::AddNewRelic() {
    // The shown count is the first free index only while the visible rows sit together at the
    // front of the pool; with two shown, the new relic goes to index 2.
    AssignRelicDataToElementUI(GetCurrentRelicDataCount(), {});
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::DeleteRelic(Ref<Row> row) {
    RemovePooledWidget(relicDataElementUIList, row);
}

KM_Scenario::KM_SectorEnemyRelic KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::GetSectorEnemyRelicData()
    const {
    // Text that does not parse becomes sector 0, a value that the check refuses, so it can come
    // out only when the check was skipped or its message ignored.
    KM_Scenario::KM_SectorEnemyRelic entry{ParseInt(sectorNumInputField->Text()).value_or(0), {}};
    for (const Ref<Row>& row : relicDataElementUIList) {
        // A block whose rows are all hidden still returns an entry, with its sector number and an
        // empty relic list.
        if (row->IsActiveSelf()) entry.enemyRelicDataList.push_back(row->GetEnemyRelicData());
    }
    return entry;
}

std::string KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::CheckIfInputValuesAreCorrect() {
    std::string message;
    const std::optional<int> sector = EditorForms::ReadInteger(sectorNumInputField);
    // Sectors count from 1: an unreadable text or a 0 is refused, while 1 passes. No upper limit
    // is applied here.
    if (!sector || *sector < 1) {
        EditorForms::Tint(sectorNumInputField, false);
        message += "Sector Num for enemy relic data must be at least 1!\n";
    }
    // Rows left hidden from an earlier scenario are not saved, so they cannot be wrong.
    for (const Ref<Row>& row : relicDataElementUIList) {
        // The sector's own message comes first and the rows' messages follow in display order, so
        // one call covers the whole block.
        if (row->IsActiveSelf()) message += row->CheckIfInputValuesAreCorrect();
    }
    return message;
}

void KM_ScenarioEditor_RelicDataEditorUI_RelicPerSectorDataUI::OnDeleteSectorButtonClick() {
    // The copy keeps the callback alive while it removes the very block that stores it.
    if (const Action action = _OnDeleteSectorButtonClickAction) action();
}

void KM_ScenarioEditor_RelicDataEditorUI::Describe(Fields& fields) {
    fields.Required("addRelicPerSector_Button", addRelicPerSector_Button);
    fields.Required("relicPerSectorPrefab", relicPerSectorPrefab)
        .Required("relicPerSectorHolder", relicPerSectorHolder);
}

void KM_ScenarioEditor_RelicDataEditorUI::OnCreated() {
    addRelicPerSector_Button->onClick.Add(this, &KM_ScenarioEditor_RelicDataEditorUI::AddRelicSectorData);
}

// Loading a scenario replaces what was shown: blocks are overwritten from the front and the rest
// hidden. Unsaved edits in them are lost, and an empty list leaves no block visible.
void KM_ScenarioEditor_RelicDataEditorUI::InitRelicDataList(
    const std::vector<KM_Scenario::KM_SectorEnemyRelic>& sectorEnemyRelicDataList) {
    for (int i = 0; i < Count(sectorEnemyRelicDataList); ++i)
        AssignRelicSectorDataToButton(i, sectorEnemyRelicDataList[i]);
    HideRelicSectorDataByIndex(Count(sectorEnemyRelicDataList));
}

auto KM_ScenarioEditor_RelicDataEditorUI::AssignRelicSectorDataToButton(
    int buttonIndex, const KM_Scenario::KM_SectorEnemyRelic& sectorEnemyRelic) -> Ref<Block> {
    const Ref<Block> block =
        ShowPooledWidget(relicPerSectorDataUIList, buttonIndex, relicPerSectorPrefab, relicPerSectorHolder);
    // Bound to the block and not to its index, for the same reason as the rows inside it; the
    // editor must outlive the blocks that call back into it.
    block->Init(sectorEnemyRelic, [this, block] { DeleteRelicSectorData(block); });
    return block;
}

// The index is the first block to hide, so passing the number of sectors keeps exactly the blocks
// that were just filled.
void KM_ScenarioEditor_RelicDataEditorUI::HideRelicSectorDataByIndex(int index) {
    HidePooledWidgetsFrom(relicPerSectorDataUIList, index);
}

int KM_ScenarioEditor_RelicDataEditorUI::GetCurrentRelicSectorDataCount() const {
    return CountShownWidgets(relicPerSectorDataUIList);
}

void KM_ScenarioEditor_RelicDataEditorUI::AddRelicSectorData() {
    // Appends after the last visible block, reusing a hidden one if the pool has it. Init then
    // overwrites the sector number and hides the relic rows left beyond the new entry's list.
    AssignRelicSectorDataToButton(GetCurrentRelicSectorDataCount(), {});
}

void KM_ScenarioEditor_RelicDataEditorUI::DeleteRelicSectorData(Ref<Block> block) {
    RemovePooledWidget(relicPerSectorDataUIList, block);
}

// Entries follow the order of the blocks and are neither sorted nor merged: two blocks that both
// say sector 3 give two entries for sector 3.
std::vector<KM_Scenario::KM_SectorEnemyRelic> KM_ScenarioEditor_RelicDataEditorUI::GetSectorEnemyRelicList() const {
    std::vector<KM_Scenario::KM_SectorEnemyRelic> list;
    for (const Ref<Block>& block : relicPerSectorDataUIList) {
        if (block->IsActiveSelf()) list.push_back(block->GetSectorEnemyRelicData());
    }
    return list;
}

std::string KM_ScenarioEditor_RelicDataEditorUI::CheckIfInputValuesAreCorrect() {
    for (const Ref<Block>& block : relicPerSectorDataUIList) {
        // Blocks left hidden from an earlier scenario are not saved, so they cannot be wrong.
        if (!block->IsActiveSelf()) continue;
        // Stops at the first faulty block, unlike the check inside a block, which gathers
        // everything. If the first and third blocks are wrong, only the first one's messages come
        // back, and the third is reached once the first has been corrected.
        if (std::string message = block->CheckIfInputValuesAreCorrect(); !message.empty()) return message;
    }
    return {};
}
