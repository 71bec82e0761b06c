/*
 * Lets the modder change an event's choices: their texts, requirement tags, weighted outcomes, and
 * the battle or shop beside them. The choice group copies the event's choices into shared objects
 * and shows one pooled button for each; a click opens the choice editor on a second copy,
 * `tempEventChoice`. The outcome rows point straight into that second copy, so they must be given
 * their outcomes again whenever its list changes or is replaced. `SaveChoice` passes the copy back
 * to the shared choice, and `GetEventChoiceList` hands the shared choices to the caller as values.
 * No file is written here. Button or row `i` belongs to choice or outcome `i`, and adding and
 * deleting must keep it so.
 */
#include "editors/event/choice_editor.h"

#include "campaign/events/event_choice_button.h"
#include "campaign/events/event_pool.h"
#include "campaign/events/event_tag_manager.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/loading/module_entry.h"
#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/widget_pool.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "editors/event/event_editor.h"
#include "editors/event/event_tag_editor.h"
#include "editors/widgets/requirement_list_element.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_ChoiceEditor_TextContentEditor);
REGISTER_TYPE(KM_EventEditor_ChoiceEditor_TargetEventsEditorUI);
REGISTER_TYPE(KM_EventEditor_ChoiceEditor_TargetEventsManager);
REGISTER_TYPE(KM_EventEditor_ChoiceEditor);
REGISTER_TYPE(KM_EventEditor_UIGroup_Choice);

namespace {

/// Where an outcome's weight is saved.
constexpr FieldRules::Place kChancePlace{&KM_SO_Module::event_content_Asset, "chance", "choice[].target_events[]"};

constexpr int kPercent = 100;

// Dereferences the manager without a check, so it must be loaded before any choice is rendered.
const KM_EventTagManager& Tags() {
    return *ScripableDataSaver::Instance()->eventTagManager;
}

std::string CurrentLanguageCode() {
    return KM_Localizer::CurrentLanguage().LangCode();
}

// The text comes apart from the choice, so that a text still being typed can be shown with the
// tags and outcomes of the choice it belongs to.
std::string Rendered(const std::string& text, const KM_Event::EventChoice& choice) {
    return Tags().GetChoiceContent(text, choice, 0, 0, "").choiceTextString;
}

/// Texts read from the files come without their languages; the editor works on all of them.
void FillTexts(KM_Event::EventChoice& choice) {
    // Texts already held win: filling again would add second entries beside them, and edits that
    // are not in the files yet live only here.
    if (!choice.tempChoiceDialogContent.m_ContentTextList.empty()) return;
    const KM_TextContentIdentifier& dialog = choice.choiceDialog;
    if (dialog.m_TranslationKey.empty()) return;
    // A term brings its text in the current language alone, whereas the module's own texts below
    // come in bulk.
    if (dialog.m_TranslationType == KM_TextContentIdentifier::TERM) {
        choice.tempChoiceDialogContent.AddContent(
            {CurrentLanguageCode(), KM_Localizer::GetTranslation_Term(dialog.m_TranslationKey)});
        return;
    }
    // With no module open there is nowhere to look the key up, and the choice stays without texts.
    const EditedModule& target = Service<EditedModule>();
    if (!target.targetModule) return;
    choice.tempChoiceDialogContent.AddContentBulk(
        KM_Localizer::GetAllTextContentFromPoolModule_Mod(dialog.m_TranslationKey, target.targetModule->modName));
}

// Replaces the first entry of that language or appends a new one. The other languages stay as they
// are, which `SaveChoice` relies on.
void SetText(KM_TextContent& content, const std::string& language, const std::string& text) {
    for (KM_TextContent::ContentText& entry : content.m_ContentTextList) {
        if (entry.m_Language == language) {
            entry.m_Content = text;
            return;
        }
    }
    content.AddContent({language, text});
}

}  // namespace

// Reads the texts held in the choice and not its translation key, so `FillTexts` must have run on
// a choice that came from a file.
std::string ChoiceText(const KM_Event::EventChoice& choice) {
    return choice.tempChoiceDialogContent.GetContent(CurrentLanguageCode());
}

void KM_EventEditor_ChoiceEditor_TextContentEditor::Describe(Fields& fields) {
    fields.Required("textContentEditor", textContentEditor).Required("commandTagToggle", commandTagToggle);
    fields.Required("requireTagToggle", requireTagToggle);
}

void KM_EventEditor_ChoiceEditor_TextContentEditor::OnCreated() {
    // One handler serves both toggles. It stays quiet while `InitEditorContent` sets them, since
    // that is no change by the modder.
    const auto changed = [this](bool) {
        if (!isInitializing && _OnToggleValueChangedAction) _OnToggleValueChangedAction();
    };
    commandTagToggle->onValueChanged.Add(this, changed);
    requireTagToggle->onValueChanged.Add(this, changed);
}

// Sets only the two toggles from the marks found in the text. The text field is filled apart from
// this, by `ShowEditor`, with the marks taken out.
void KM_EventEditor_ChoiceEditor_TextContentEditor::InitEditorContent(const std::string& contentString) {
    isInitializing = true;
    requireTagToggle->SetIsOn(Contains(contentString, REQUIRE_MARK));
    commandTagToggle->SetIsOn(Contains(contentString, COMMAND_MARK));
    isInitializing = false;
}

// Puts the marks back that `ShowEditor` took out of the text field. Wherever they stood in the
// loaded text, the require mark now goes to the front and the command mark to the end.
std::string KM_EventEditor_ChoiceEditor_TextContentEditor::GetChoiceStringResult() const {
    return (requireTagToggle->IsOn() ? std::string(REQUIRE_MARK) + " " : std::string()) +
           textContentEditor->GetEditorTextContent() + (commandTagToggle->IsOn() ? COMMAND_MARK : "");
}

void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::Describe(Fields& fields) {
    fields.Required("searchBar", searchBar).Required("eventChanceInput", eventChanceInput);
    fields.Required("chanceResult", chanceResult).Required("deleteButton", deleteButton);
}

void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::OnCreated() {
    using Self = KM_EventEditor_ChoiceEditor_TargetEventsEditorUI;
    deleteButton->onClick.Add(this, &Self::Delete);
    eventChanceInput->onValueChanged.Add(this, &Self::OnChanceInputValueChanged);
}

// Runs again each time a pooled row gets another outcome. `targetEvent` is kept as a bare pointer,
// so it is good only until the list that holds it grows, shrinks or is replaced.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::Init(KM_Event::TargetEvent* targetEvent,
                                                            std::vector<std::string> targetEventList,
                                                            Action onInputValueChanged) {
    // Cleared before the search bar is filled: a change event from the bar would otherwise write
    // the new outcome's id into the outcome that the row showed before.
    currentTargetEvent = nullptr;
    searchBar->Init(std::move(targetEventList));
    searchBar->SetInputValue(targetEvent->targetEventId, true);
    // Set without notice, since filling the field is no edit and must not set off a recount and a
    // new preview.
    eventChanceInput->SetTextWithoutNotify(std::to_string(targetEvent->chance));
    currentTargetEvent = targetEvent;
    _OnEndEdit = std::move(onInputValueChanged);
    // Bound at the first call only, as each further binding would make one edit count several
    // times. The handlers read the members when they run, so they follow the row to its next
    // outcome and to the newest `_OnEndEdit`.
    if (!std::exchange(m_IsBoundToSearchBar, true)) {
        searchBar->searchInput->onValueChanged.Add(
            this, &KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::OnSearchInputValueChanged);
        searchBar->AssignOnEndEditAction([this] {
            // Listeners hear of the id only when it is a valid one and the edit has ended, not at
            // each key.
            if (searchBar->IsInputValid() && currentTargetEvent) {
                currentTargetEvent->targetEventId = searchBar->GetSearchBarValue();
                if (_OnEndEdit) _OnEndEdit();
            }
        });
    }
}

// Adds to the listeners already there, unlike the delete action below, which replaces the one
// before. The manager counts on this to register two, and must therefore do it once per row.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::AssignOnChanceInputValueChanged(Action action) {
    _OnChanceInputChanged.Add(this, std::move(action));
}

void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::AssignOnDeleteButtonClicked(
    std::function<void(Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>)> action) {
    _OnDeleteButtonClick = std::move(action);
}

// The row does not remove itself. It passes itself to the manager, which keeps the list of rows
// and the list of outcomes in step.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::Delete() {
    if (_OnDeleteButtonClick) _OnDeleteButtonClick(GetComponent<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>());
}

// A hidden row counts as invalid here, so a check over the whole pool has to leave out hidden rows
// first.
bool KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::IsInputValid() const {
    return IsActiveSelf() && searchBar->IsInputValid();
}

// Follows the typing at once, without asking whether such an event exists. Previews ask
// `IsAllTargetEventsInputValid` before they use the outcomes.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::OnSearchInputValueChanged(const std::string& value) {
    if (currentTargetEvent) currentTargetEvent->targetEventId = value;
}

// A weight that the loader would name (no whole number, below 0, too large) leaves the weight as it was: the editor
// never saves what the game would read as something else.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::OnChanceInputValueChanged(const std::string& value) {
    if (!currentTargetEvent) return;
    const NumberRule rule = FieldRules::RuleOf(kChancePlace);
    // The typed text is read as a JSON string under the rule for the saved weight, so the field
    // and the file are judged by the same limits. With a weight of 3, typing "-1" tints the field
    // and the weight stays 3.
    const NumberReading chance = ReadNumber(Json(value), rule);
    EditorForms::Tint(eventChanceInput, chance.problem.empty());
    if (!chance.problem.empty()) return;
    currentTargetEvent->chance = static_cast<int>(chance.value);
    // Comes after the new weight is stored, because the listeners add up the stored weights.
    _OnChanceInputChanged.Invoke();
}

// Looks at the fields and not at the stored weights: a refused entry never reaches the outcome, so
// only the field still shows it. Hidden rows are left out, as they may hold text from an earlier
// outcome.
std::string KM_EventEditor_ChoiceEditor_TargetEventsManager::ChanceProblems() const {
    std::string problems;
    for (const Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>& row : targetEventEditorUIList)
        if (row->IsActiveSelf()) problems += EditorForms::NumberProblem(row->eventChanceInput, kChancePlace);
    return problems;
}

// Shows the outcome's share rounded down. A weight of 1 out of 3 gives 33.3 and reads "1 / 3 =
// 33%", so three such rows add up to 99 and not 100. A total of 0 is caught first, as it cannot be
// divided by.
void KM_EventEditor_ChoiceEditor_TargetEventsEditorUI::ChangeChanceResult(int64_t totalChance) {
    if (totalChance == 0 || !currentTargetEvent) return chanceResult->SetText("0%");
    const float share = static_cast<float>(currentTargetEvent->chance) / static_cast<float>(totalChance) * kPercent;
    chanceResult->SetText(
        fmt::format("{} / {} = {}%", currentTargetEvent->chance, totalChance, static_cast<int64_t>(std::floor(share))));
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::Describe(Fields& fields) {
    fields.Required("targetEventsPrefab", targetEventsPrefab).Required("targetEventsHolder", targetEventsHolder);
    fields.Required("addTargetEventsButton", addTargetEventsButton)("defaultTargetEventId", defaultTargetEventId);
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::OnCreated() {
    addTargetEventsButton->onClick.Add(this, &KM_EventEditor_ChoiceEditor_TargetEventsManager::AddTargetEvent);
}

// Keeps the bare pointer, so the choice must outlive its use here. `ShowEditor` passes the address
// of its own member, which stays the same from one choice to the next while the outcomes inside it
// are replaced.
void KM_EventEditor_ChoiceEditor_TargetEventsManager::Init(KM_Event::EventChoice* eventChoice,
                                                           Action OnInputValueChangedAction) {
    currentEventChoice = eventChoice;
    _OnInputValueChangedAction = std::move(OnInputValueChangedAction);
    Reassign();
}

// Rows point into the choice's list of outcomes, so they are given their outcomes again whenever it changes.
void KM_EventEditor_ChoiceEditor_TargetEventsManager::Reassign() {
    auto& outcomes = currentEventChoice->targetEvents;
    for (int i = 0; i < Count(outcomes); ++i) AssignTargetEventsToEditor(i, &outcomes[i]);
    // Rows beyond the last outcome are kept for reuse. They have to be hidden before the count
    // below, which refreshes the active rows.
    HidePooledWidgetsFrom(targetEventEditorUIList, Count(outcomes));
    addTargetEventsButton->Object()->SetAsLastSibling();
    CountAllEventChances();
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::Changed() {
    if (_OnInputValueChangedAction) _OnInputValueChangedAction();
}

Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>
KM_EventEditor_ChoiceEditor_TargetEventsManager::AssignTargetEventsToEditor(int buttonIndex,
                                                                            KM_Event::TargetEvent* targetEvent) {
    // Must be asked before `ShowPooledWidget`, which adds the row to the list. Only a new row gets
    // the callbacks; a reused one has them already, and the chance listeners would pile up.
    const bool isNew = buttonIndex >= Count(targetEventEditorUIList);
    const auto row = ShowPooledWidget(targetEventEditorUIList, buttonIndex, targetEventsPrefab, targetEventsHolder);
    if (isNew) {
        row->AssignOnDeleteButtonClicked([this](auto deleted) { DeleteTargetEvent(deleted); });
        row->AssignOnChanceInputValueChanged([this] { CountAllEventChances(); });
        row->AssignOnChanceInputValueChanged([this] { Changed(); });
    }
    row->Init(targetEvent, KM_EventEditor::Pool().GetAllEventPassagesID(), [this] { Changed(); });
    return row;
}

// Growing the list can move the outcomes in memory, so the rows are pointed at them again before
// `Changed` lets anyone read or preview them.
void KM_EventEditor_ChoiceEditor_TargetEventsManager::AddTargetEvent() {
    currentEventChoice->AddTargetEvent({defaultTargetEventId, 1});
    Reassign();
    Changed();
}

// Takes the outcome and its row out at the same index and puts the row at the back of the pool.
// With rows A, B, C, deleting B leaves the outcomes of A and C and the rows A, C, B, with B
// hidden.
void KM_EventEditor_ChoiceEditor_TargetEventsManager::DeleteTargetEvent(
    Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI> row) {
    const auto position = std::ranges::find(targetEventEditorUIList, row);
    if (position == targetEventEditorUIList.end()) return;
    const int index = static_cast<int>(position - targetEventEditorUIList.begin());
    auto& outcomes = currentEventChoice->targetEvents;
    if (index < Count(outcomes)) outcomes.erase(outcomes.begin() + index);
    targetEventEditorUIList.erase(position);
    targetEventEditorUIList.push_back(row);
    row->SetActive(false);
    // Places the row right before the add button, so that the order on screen matches the order in
    // the list when the row is used again.
    row->Object()->SetSiblingIndex(addTargetEventsButton->Object()->SiblingIndex() - 1);
    Reassign();
    Changed();
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::CountAllEventChances() {
    // Wider than the weights themselves, so that a sum of several large ones does not overflow.
    int64_t total = 0;
    for (const KM_Event::TargetEvent& outcome : currentEventChoice->targetEvents) total += outcome.chance;
    for (const auto& row : targetEventEditorUIList) {
        // Hidden rows may still point at an outcome that is gone, so they must not be asked for
        // its weight.
        if (row->IsActiveSelf()) row->ChangeChanceResult(total);
    }
}

// Hidden rows are passed over, and a choice without outcomes counts as valid.
bool KM_EventEditor_ChoiceEditor_TargetEventsManager::IsAllTargetEventsInputValid() const {
    return std::ranges::all_of(targetEventEditorUIList,
                               [](const auto& row) { return !row->IsActiveSelf() || row->IsInputValid(); });
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::ShowTargetEventEditorUIByIndex(int index) {
    if (index >= 0 && index < Count(targetEventEditorUIList)) targetEventEditorUIList[index]->SetActive(true);
}

void KM_EventEditor_ChoiceEditor_TargetEventsManager::HideTargetEventEditorUIByIndex(int index) {
    if (index >= 0 && index < Count(targetEventEditorUIList)) targetEventEditorUIList[index]->SetActive(false);
}

void KM_EventEditor_ChoiceEditor::Describe(Fields& fields) {
    // Set by the scene, which holds the tag editor.
    fields("requirementEditor", requirementEditor).Required("choiceTextContentEditor", choiceTextContentEditor);
    fields.Required("targetEventsManager", targetEventsManager).Required("deleteChoiceButton", deleteChoiceButton);
    fields.Required("saveChoiceButton", saveChoiceButton).Required("backButton", backButton);
    fields.Required("previewText", previewText).Required("requirementListElementPrefab", requirementListElementPrefab);
    fields.Required("requirementListHolder", requirementListHolder)
        .Required("editRequirementsButton", editRequirementsButton);
}

void KM_EventEditor_ChoiceEditor::OnCreated() {
    using Self = KM_EventEditor_ChoiceEditor;
    backButton->onClick.Add(this, &Self::HideEditor);
    saveChoiceButton->onClick.Add(this, &Self::SaveChoice);
    deleteChoiceButton->onClick.Add(this, &Self::DeleteChoice);
    editRequirementsButton->onClick.Add(this, [this] {
        // The requirement editor changes `tempEventChoice` in place. Its callback therefore only
        // has to show the list and the preview again, and `currentEventChoice` is not touched
        // before `SaveChoice`.
        requirementEditor->ShowRequirementEditor(currentEvent, &tempEventChoice, [this] {
            ShowRequirementList(tempEventChoice.requirementTags);
            ChangeChoiceTextByEventTag(previewText, choiceTextContentEditor->GetChoiceStringResult());
        });
    });
}

void KM_EventEditor_ChoiceEditor::Init(Action onSaveChoiceAction,
                                       std::function<void(Ref<KM_EventChoiceButton>)> onDeleteChoiceAction) {
    _onSaveChoiceAction = std::move(onSaveChoiceAction);
    _onDeleteChoiceAction = std::move(onDeleteChoiceAction);
}

std::string KM_EventEditor_ChoiceEditor::Rendered(const std::string& text) const {
    return ::Rendered(text, tempEventChoice);
}

// Opens a choice on a copy, so that the shared one changes only through `SaveChoice`. The button
// is kept as well, because its label follows the edits.
void KM_EventEditor_ChoiceEditor::ShowEditor(std::shared_ptr<KM_Event> targetEvent, ChoicePointer targetEventChoice,
                                             Ref<KM_EventChoiceButton> targetEventChoiceButton) {
    currentEventChoice = std::move(targetEventChoice);
    // Replaces the outcomes that the rows still point to from the last choice.
    // `targetEventsManager->Init` below has to follow, to point them at the new ones.
    tempEventChoice = *currentEventChoice;
    currentEvent = std::move(targetEvent);
    currentEventChoiceButton = targetEventChoiceButton;

    const auto& text = choiceTextContentEditor->textContentEditor;
    text->AssignOnInputValueChangedAction([this] { ChangeChoiceTextByTextContent(); });
    const std::string content = ChoiceText(tempEventChoice);
    choiceTextContentEditor->InitEditorContent(content);
    choiceTextContentEditor->AssignOnToggleValueChanged([this] { ChangeChoiceTextByTextContent(); });
    // The toggles stand for the marks. Left in the text field, they would be there twice once
    // `GetChoiceStringResult` adds its own.
    const std::string plain =
        ReplaceAll(ReplaceAll(content, KM_EventEditor_ChoiceEditor_TextContentEditor::REQUIRE_MARK, ""),
                   KM_EventEditor_ChoiceEditor_TextContentEditor::COMMAND_MARK, "");
    SetActive(true);
    ShowRequirementList(tempEventChoice.requirementTags);
    targetEventsManager->Init(&tempEventChoice, [this] {
        ChangeChoiceTextByEventTag(previewText, choiceTextContentEditor->GetChoiceStringResult());
    });
    // The text goes in last, so that its preview is judged by this choice's outcomes and not the last one's.
    text->InitEditorContent(plain, tempEventChoice.choiceDialog.m_TranslationType,
                            tempEventChoice.choiceDialog.m_TranslationKey);
}

// Writes nothing back. What was not saved stays in `tempEventChoice` until the next `ShowEditor`
// overwrites it.
void KM_EventEditor_ChoiceEditor::HideEditor() {
    SetActive(false);
}

void KM_EventEditor_ChoiceEditor::SaveChoice() {
    // A weight that the load would name is kept red and out of the choice, so the choice is not saved without it.
    const std::string problems = targetEventsManager->ChanceProblems();
    // Each problem ends in a separator of one character, and the last one is cut off here. The
    // check for empty comes first, as `size() - 1` would wrap around.
    if (!problems.empty()) return EditorForms::Tell("NOT SAVED: " + problems.substr(0, problems.size() - 1));
    const std::string edited = choiceTextContentEditor->GetChoiceStringResult();
    // From here on the text is the module's own, under the choice's id, even if it was a shared
    // term before.
    tempEventChoice.choiceDialog = {KM_TextContentIdentifier::MOD, tempEventChoice.choiceID};
    // The edit goes with the choice's other languages, so that saving the passage writes it.
    SetText(tempEventChoice.tempChoiceDialogContent, CurrentLanguageCode(), edited);
    // This is the object that the group's list and the button's click action share, so both see
    // the saved choice without being told.
    currentEventChoice->ModifyEventChoice(tempEventChoice);
    if (currentEventChoiceButton) currentEventChoiceButton->buttonText->SetText(Rendered(edited));
    // Comes last, so that a listener that collects the choices finds this edit among them.
    if (_onSaveChoiceAction) _onSaveChoiceAction();
}

// The group finds the choice by its button, takes it out of the list and numbers the rest anew;
// this editor only closes.
void KM_EventEditor_ChoiceEditor::DeleteChoice() {
    if (_onDeleteChoiceAction) _onDeleteChoiceAction(currentEventChoiceButton);
    HideEditor();
}

void KM_EventEditor_ChoiceEditor::ShowRequirementList(const std::vector<std::string>& requirementTags) {
    for (int i = 0; i < Count(requirementTags); ++i) AssignRequirements(i, requirementTags[i]);
    HidePooledWidgetsFrom(requirementListElementObjectList, Count(requirementTags));
    editRequirementsButton->Object()->SetAsLastSibling();
}

Ref<KM_EventEditor_RequirementListElement> KM_EventEditor_ChoiceEditor::AssignRequirements(
    int buttonIndex, const std::string& requirementString) {
    const auto entry = ShowPooledWidget(requirementListElementObjectList, buttonIndex, requirementListElementPrefab,
                                        requirementListHolder);
    // The description is asked for by the language's name, whereas the texts of a choice are kept
    // by language code.
    entry->textUI->SetText("<color=red>[" +
                           Tags().GetRequirementTagDesc(requirementString, KM_Localizer::CurrentLanguage().LangName()) +
                           "]</color>");
    return entry;
}

void KM_EventEditor_ChoiceEditor::ShowRequirementListElementByIndex(int index) {
    if (index >= 0 && index < Count(requirementListElementObjectList))
        requirementListElementObjectList[index]->SetActive(true);
}

void KM_EventEditor_ChoiceEditor::HideRequirementListElementByIndex(int index) {
    if (index >= 0 && index < Count(requirementListElementObjectList))
        requirementListElementObjectList[index]->SetActive(false);
}

// While an active row has an invalid event id, the preview keeps what it last showed. This path
// changes the preview only; the one below also sets the label of the choice's button.
void KM_EventEditor_ChoiceEditor::ChangeChoiceTextByTextContent() {
    if (!targetEventsManager->IsAllTargetEventsInputValid()) return;
    previewText->SetText(Rendered(choiceTextContentEditor->GetChoiceStringResult()));
}

void KM_EventEditor_ChoiceEditor::ChangeChoiceTextByEventTag(Ref<Label> targetText, const std::string& contentString) {
    if (!targetEventsManager->IsAllTargetEventsInputValid()) return;
    const std::string shown = Rendered(contentString);
    targetText->SetText(shown);
    if (currentEventChoiceButton) currentEventChoiceButton->buttonText->SetText(shown);
}

void KM_EventEditor_UIGroup_Choice::Describe(Fields& fields) {
    KM_Editor_UIGroup::Describe(fields);
    fields("choiceEditor", choiceEditor).Required("eventChoiceButtonPrefab", eventChoiceButtonPrefab);
    fields.Required("eventChoiceButtonHolder", eventChoiceButtonHolder);
    fields.Required("eventChoice_ControlsButtonHolder", eventChoice_ControlsButtonHolder);
    fields.Required("addChoiceButton", addChoiceButton).Required("addBattleButton", addBattleButton);
    fields.Required("addShopButton", addShopButton).Required("eventShopButton", eventShopButton);
    fields.Required("eventBattleButton", eventBattleButton);
    fields("defaultTargetEventId", defaultTargetEventId)("defaultChoiceText", defaultChoiceText);
}

void KM_EventEditor_UIGroup_Choice::OnCreated() {
    using Self = KM_EventEditor_UIGroup_Choice;
    KM_Editor_UIGroup::OnCreated();
    addChoiceButton->onClick.Add(this, &Self::AddNewBlankChoice);
    addBattleButton->onClick.Add(this, &Self::AddNewBattle);
    addShopButton->onClick.Add(this, &Self::AddNewShop);
    eventBattleButton->onClick.Add(this, &Self::RemoveBattle);
    eventShopButton->onClick.Add(this, &Self::RemoveShop);
}

// `currentEvent` has to be set before the choices are added, because a choice without an id gets
// one made from the event's id.
void KM_EventEditor_UIGroup_Choice::Init(std::shared_ptr<KM_Event> newEvent, Action onSaveChoiceAction) {
    currentEvent = std::move(newEvent);
    AddCurrentEventChoicesToEditor(currentEvent->eventChoices, currentEvent->battle, currentEvent->shop);
    choiceEditor->Init(std::move(onSaveChoiceAction),
                       [this](Ref<KM_EventChoiceButton> button) { DeleteChoice(button); });
}

// Works on copies, so the event itself stays as it is until the caller takes the result from
// `GetEventChoiceList`.
void KM_EventEditor_UIGroup_Choice::AddCurrentEventChoicesToEditor(
    const std::vector<KM_Event::EventChoice>& eventChoices, const std::optional<KM_Event::Battle>& eventBattle,
    const std::optional<KM_Event::Shop>& eventShop) {
    currentEventChoiceList.clear();
    for (const KM_Event::EventChoice& choice : eventChoices) {
        auto copy = std::make_shared<KM_Event::EventChoice>(choice);
        // Goes before the button is assigned, since the button's label is made from these texts.
        FillTexts(*copy);
        // The count before the `push_back` is the index of the new choice, which gives it the
        // button at the same place.
        AssignChoiceToButton(Count(currentEventChoiceList), copy);
        currentEventChoiceList.push_back(std::move(copy));
    }
    HidePooledWidgetsFrom(eventChoiceButtonList, Count(currentEventChoiceList));
    currentEventBattle = eventBattle;
    currentEventShop = eventShop;
    eventBattleButton->SetActive(currentEventBattle.has_value());
    eventShopButton->SetActive(currentEventShop.has_value());
    MoveControlsToEnd();
}

// Keeps the battle, the shop and the controls behind the choices, in that order. `DeleteChoice`
// relies on the battle button coming after the choice buttons.
void KM_EventEditor_UIGroup_Choice::MoveControlsToEnd() {
    eventBattleButton->Object()->SetAsLastSibling();
    eventShopButton->Object()->SetAsLastSibling();
    eventChoice_ControlsButtonHolder->SetAsLastSibling();
}

// Counts from 1 in the id and from 0 in the list: index 0 of the event "inn" gives "inn_choice_1".
std::string KM_EventEditor_UIGroup_Choice::ChoiceIdAt(int index) const {
    return currentEvent->event_id + "_choice_" + std::to_string(index + 1);
}

void KM_EventEditor_UIGroup_Choice::ShowChoiceOn(KM_EventChoiceButton& button,
                                                 const KM_Event::EventChoice& choice) const {
    button.buttonText->SetText(Rendered(ChoiceText(choice), choice));
}

Ref<KM_EventChoiceButton> KM_EventEditor_UIGroup_Choice::AssignChoiceToButton(int buttonIndex,
                                                                              ChoicePointer eventChoice) {
    const auto button =
        ShowPooledWidget(eventChoiceButtonList, buttonIndex, eventChoiceButtonPrefab, eventChoiceButtonHolder);
    // An id from the file is kept; only a choice without one is named after its place.
    if (eventChoice->choiceID.empty()) eventChoice->choiceID = ChoiceIdAt(buttonIndex);
    // Assigned and not added, so a reused button no longer opens its former choice. The action
    // holds the shared pointer and thus opens the choice as last saved, not as it was when the
    // button was set up.
    button->_mouseClickAction = [this, button, eventChoice] {
        choiceEditor->ShowEditor(currentEvent, eventChoice, button);
    };
    button->eventChoice = *eventChoice;
    ShowChoiceOn(*button, *eventChoice);
    return button;
}

void KM_EventEditor_UIGroup_Choice::HideChoiceButtonByIndex(int index) {
    if (index >= 0 && index < Count(eventChoiceButtonList)) eventChoiceButtonList[index]->SetActive(false);
}

// Starts with one outcome of weight 1 and the default text, entered as "en" whatever the current
// language is.
void KM_EventEditor_UIGroup_Choice::AddNewBlankChoice() {
    auto choice = std::make_shared<KM_Event::EventChoice>();
    choice->choiceID = ChoiceIdAt(Count(currentEventChoiceList));
    choice->AddTargetEvent({defaultTargetEventId, 1});
    choice->tempChoiceDialogContent.AddContent({"en", defaultChoiceText});
    choice->choiceDialog = {KM_TextContentIdentifier::MOD, choice->choiceID};
    // Before the `push_back`, while the count is still the new choice's index and the pointer has
    // not been moved from.
    AssignChoiceToButton(Count(currentEventChoiceList), choice);
    currentEventChoiceList.push_back(std::move(choice));
    MoveControlsToEnd();
}

// An event has at most one battle, so a second request is logged and changes nothing. The shop
// below follows the same rule.
void KM_EventEditor_UIGroup_Choice::AddNewBattle() {
    if (currentEventBattle) return Log::Info("Already Have Battle");
    currentEventBattle = KM_Event::Battle{"random", "", ""};
    eventBattleButton->SetActive(true);
}

void KM_EventEditor_UIGroup_Choice::AddNewShop() {
    if (currentEventShop) return Log::Info("Already Have Shop");
    currentEventShop = KM_Event::Shop{};
    eventShopButton->SetActive(true);
}

// Runs on a click on the battle's own button, which hides again until another battle is added.
void KM_EventEditor_UIGroup_Choice::RemoveBattle() {
    eventBattleButton->SetActive(false);
    currentEventBattle.reset();
}

void KM_EventEditor_UIGroup_Choice::RemoveShop() {
    eventShopButton->SetActive(false);
    currentEventShop.reset();
}

// Removes the choice and its button at the same index; the button goes hidden to the back of the
// pool for the next new choice. A button that is not in the pool is ignored.
void KM_EventEditor_UIGroup_Choice::DeleteChoice(Ref<KM_EventChoiceButton> eventChoiceButton) {
    const auto position = std::ranges::find(eventChoiceButtonList, eventChoiceButton);
    if (position == eventChoiceButtonList.end()) return;
    const int index = static_cast<int>(position - eventChoiceButtonList.begin());
    // The pool may be longer than the list of choices, so the index is checked before it is used
    // there.
    if (index < Count(currentEventChoiceList)) currentEventChoiceList.erase(currentEventChoiceList.begin() + index);
    eventChoiceButtonList.erase(position);
    eventChoiceButtonList.push_back(eventChoiceButton);
    eventChoiceButton->SetActive(false);
    // Right before the battle button, that is, behind the remaining choice buttons, to match its
    // new place in the pool.
    eventChoiceButton->Object()->SetSiblingIndex(eventBattleButton->Object()->SiblingIndex() - 1);
    RestructureChoiceOrder();
}

// Each choice keeps its own texts, which the next save writes under its new key.
void KM_EventEditor_UIGroup_Choice::RestructureChoiceOrder() {
    // The ids follow the places without gaps: when the first of three choices of "inn" goes,
    // "inn_choice_2" becomes "inn_choice_1". The shared objects are changed in place, so the click
    // actions stay valid.
    for (int i = 0; i < Count(currentEventChoiceList); ++i) {
        KM_Event::EventChoice& choice = *currentEventChoiceList[i];
        choice.choiceID = ChoiceIdAt(i);
        choice.choiceDialog.m_TranslationKey = choice.choiceID;
    }
}

void KM_EventEditor_UIGroup_Choice::StartEditBattle() {
    Log::Info("Edit Battle...");
}

void KM_EventEditor_UIGroup_Choice::TogglePreviewVisibility(bool visible) {
    eventChoiceButtonHolder->SetActive(visible);
}

void KM_EventEditor_UIGroup_Choice::ToggleChoiceEditorButtons(bool visible) {
    eventChoice_ControlsButtonHolder->SetActive(visible);
}

// Returns copies in the order shown, which later edits do not reach. Changes in the open choice
// editor are missing until `SaveChoice` has run, and the battle and the shop are not part of it.
std::vector<KM_Event::EventChoice> KM_EventEditor_UIGroup_Choice::GetEventChoiceList() const {
    std::vector<KM_Event::EventChoice> choices;
    for (const ChoicePointer& choice : currentEventChoiceList) choices.push_back(*choice);
    return choices;
}
