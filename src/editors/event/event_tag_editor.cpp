/*
 * Lets the modder build event tags from rows of toggles instead of typing them. A tag is parts
 * joined by underscores: type, target, option and perhaps values. Each listed tag lives in a
 * container shared by the list and its button; selecting a button loads the tag into the rows, and
 * a change in the rows composes a new tag and writes it back to that container. The toggle
 * manager's Init must run before an editor is shown, because it builds the rows. Nothing reaches
 * the module or the event until Save, which commits the module data first and then updates the
 * objects in memory.
 */
#include "editors/event/event_tag_editor.h"

#include "campaign/events/event_tag_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/widget_pool.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "editors/common/module_edit.h"
#include "editors/event/event_editor.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_EventTagEditorButton);
REGISTER_TYPE(KM_EventEditor_EventTagEditor_Toggle);
REGISTER_TYPE(KM_EventEditor_EventTagEditor_ToggleGroup);
REGISTER_TYPE(KM_EventEditor_EventTagEditor_ToggleManager);
REGISTER_TYPE(KM_EventEditor_EventTagEditor);

namespace {

constexpr const char* kErrorMark = "<b><color=red>ERROR</color></b>";
// As the third part of a tag, this makes the value an id picked through the search bar instead of
// text typed into the X field.
constexpr const char* kPreset = "Preset";
// The tag lists carry this literal as the fourth part where an option takes a value; real tags
// have the value itself there.
constexpr const char* kValue = "X";
constexpr const char* kSecondValue = "Y";
/// Type, target and option.
constexpr int kComposedParts = 3;

// Null for "Relic" and for unknown kinds, so callers must test the result. Offers uses that null
// to go on to its relic branch.
const KM_SO_CardDatabase* CardsOfKind(const std::string& kind) {
    const ScripableDataSaver& assets = *ScripableDataSaver::Instance();
    if (kind == "Squad") return static_cast<const KM_SO_CardDatabase*>(assets.squadDatabase);
    if (kind == "Spell") return static_cast<const KM_SO_CardDatabase*>(assets.spellDatabase);
    if (kind == "Utility") return static_cast<const KM_SO_CardDatabase*>(assets.utilityDatabase);
    return nullptr;
}

/// Module relics are named by their texts; the others by their own name or the game's term.
std::string EnglishName(const KM_SO_RelicData& relic) {
    // The module flag is checked first, so a module relic never falls through to the game's term
    // lookup, which goes by relic id.
    if (relic.isMod) {
        const KM_TextContentIdentifier& name = relic.relicNameTextContent_Mod;
        return KM_Localizer::GetTextContentFromPoolAllByLanguage(name.m_TranslationKey, name.m_TranslationType, "en");
    }
    return relic.RelicName().empty() ? KM_Localizer::GetRelicName_Term(relic.RelicID(), "en") : relic.RelicName();
}

/// Each offered label with its id, module content first; a label already offered is not offered again.
std::vector<std::pair<std::string, std::string>> Offers(const std::string& kind) {
    // The list is built anew on each call, so it follows the databases as they are now, at the
    // cost of a full walk for every lookup.
    std::vector<std::pair<std::string, std::string>> offers;
    const auto offer = [&](const std::string& label, const std::string& id) {
        // The search compares labels, not ids. If a module card and a game card are both called
        // "Guard", the module card is met first and IdOf("Guard") gives its id. Entries without a
        // name are left out because they could not be picked.
        if (label.empty() || std::ranges::count(offers, label, &std::pair<std::string, std::string>::first)) return;
        offers.emplace_back(label, id);
    };
    if (const KM_SO_CardDatabase* cards = CardsOfKind(kind)) {
        for (const KM_SO_CardData* card : cards->GetCardDataList_Mod()) offer(card->GetCardName("en"), card->CardID());
        for (const KM_SO_CardData* card : cards->GetCardDataList()) offer(card->GetCardName("en"), card->CardID());
    } else if (kind == "Relic") {
        const KM_SO_RelicDatabase& relics = *ScripableDataSaver::Instance()->relicDatabase;
        // The two flags passed are opposites: the first pass asks with (false, true) and the
        // second with (true, false), which keeps the module-first order used for cards.
        for (const bool isModule : {true, false}) {
            for (const KM_SO_RelicData* relic : relics.GetRelicDataList_Player(!isModule, isModule))
                offer(EnglishName(*relic), relic->RelicID());
        }
    }
    return offers;
}

/// The first part that names what a preset gives; empty when none does.
std::string PresetKindOf(const std::vector<std::string>& parts) {
    // The parts are tried in tag order, so GET, Relic, Preset and an id give "Relic". The position
    // of the kind in the tag does not matter.
    for (const std::string& part : parts) {
        if (part == "Squad" || part == "Spell" || part == "Utility" || part == "Relic") return part;
    }
    return "";
}

}  // namespace

namespace PresetLabels {

std::vector<std::string> Offered(const std::string& kind) {
    std::vector<std::string> labels;
    for (const auto& [label, id] : Offers(kind)) labels.push_back(label);
    return labels;
}

// The match is exact, so a label typed in part or in another case finds nothing.
std::string IdOf(const std::string& kind, const std::string& label) {
    for (const auto& [offered, id] : Offers(kind)) {
        if (offered == label) return id;
    }
    return "";
}

std::string LabelOf(const std::string& kind, const std::string& id) {
    for (const auto& [label, offered] : Offers(kind)) {
        if (offered == id) return label;
    }
    return "";
}

}  // namespace PresetLabels

void KM_EventEditor_EventTagEditorButton::Describe(Fields& fields) {
    fields.Required("eventTagText", eventTagText).Required("button", button);
}

void KM_EventEditor_EventTagEditorButton::Init(std::shared_ptr<KM_EventTagStringContainer> container,
                                               const std::string& description, Action onClickAction) {
    eventTagStringContainer = std::move(container);
    eventTagText->SetText(description);
    // Buttons are pooled and come here again for other tags. Without the clear, a reused button
    // would also run the handler from its earlier use.
    button->onClick.Clear();
    if (onClickAction) button->onClick.Add(this, std::move(onClickAction));
}

void KM_EventEditor_EventTagEditorButton::ChangeCurrentEventTag(const std::string& eventTag,
                                                                const std::string& description, bool isValidString) {
    // The container is the one held in the editor's list, so this write is what Save later reads.
    // An invalid tag is stored too, with its flag, and the button shows the error mark instead of
    // a description.
    eventTagStringContainer->ChangeEventTag(eventTag, isValidString);
    eventTagText->SetText(isValidString ? description : kErrorMark);
}

// Stands in for a click when the editor picks a button itself, as Open and AddEventTag do; the
// handler that loads the tag runs before the button is marked as selected.
void KM_EventEditor_EventTagEditorButton::Invoke() {
    button->onClick.Invoke();
    button->Select();
}

void KM_EventEditor_EventTagEditor_Toggle::Describe(Fields& fields) {
    fields.Required("toggleNameText", toggleNameText).Required("toggle", toggle);
}

void KM_EventEditor_EventTagEditor_Toggle::OnCreated() {
    toggle->onValueChanged.Add(this, &KM_EventEditor_EventTagEditor_Toggle::OnToggle);
}

// The part serves as the caption, the object name and the key by which the group finds the toggle,
// so it must be unique within its row.
void KM_EventEditor_EventTagEditor_Toggle::Init(const std::string& commandTag, bool showXInput, bool showYInput,
                                                bool showSearchBar, Action OnToggleClick) {
    _eventTag = commandTag;
    toggleNameText->SetText(commandTag);
    Object()->SetName(commandTag);
    _showXInput = showXInput;
    _showYInput = showYInput;
    _showSearchBar = showSearchBar;
    _OnToggleClick = std::move(OnToggleClick);
}

void KM_EventEditor_EventTagEditor_Toggle::OnToggle(bool isOn) {
    // The callback comes first, so the following rows and the composed tag are brought up to date
    // before this toggle's own controls change visibility.
    if (isOn && _OnToggleClick) _OnToggleClick();
    // The options of one kind share these controls, so a toggle going on sets all of them, hiding
    // those it has no use for. Type and target toggles are given no controls, hence the null
    // checks.
    if (xInputObject) xInputObject->SetActive(isOn && _showXInput);
    if (yInputObject) yInputObject->SetActive(isOn && _showYInput);
    if (searchBar) searchBar->SetActive(isOn && _showSearchBar);
}

void KM_EventEditor_EventTagEditor_Toggle::SetInputValue(const std::string& xValue, const std::string& yValue) {
    if (xInput) xInput->SetText(xValue);
    if (yInput) yInput->SetText(yValue);
}

void KM_EventEditor_EventTagEditor_Toggle::SetSearchBarValue(const std::string& value) {
    if (searchBar) searchBar->SetInputValue(value, true);
}

void KM_EventEditor_EventTagEditor_ToggleGroup::Describe(Fields& fields) {
    fields.Required("toggleHolder", toggleHolder).Required("togglePrefab", togglePrefab);
    fields.Required("toggleGroup", toggleGroup);
    // AssignEventTagList links the rows. The type row has no previous row and the option row no
    // next one, and OnEventTagToggleClicked relies on those nulls to tell where it is in the
    // chain.
    fields("prevToggleGroup", prevToggleGroup)("nextToggleGroup", nextToggleGroup);
}

Ref<KM_EventEditor_EventTagEditor_Toggle> KM_EventEditor_EventTagEditor_ToggleGroup::AddEventTagToggle(
    const std::string& command, bool showXInput, bool showYInput, bool showSearchBar, Action OnToggleClick) {
    // Many tags share a part, so the same command arrives repeatedly. The toggle made the first
    // time is returned with its first flags and callback, and the ones passed now are dropped.
    for (const auto& toggle : toggleList) {
        if (toggle->_eventTag == command) return toggle;
    }
    const auto toggle = toggleList.emplace_back(Instantiate(togglePrefab, toggleHolder));
    toggle->Init(command, showXInput, showYInput, showSearchBar, std::move(OnToggleClick));
    toggle->toggle->SetGroup(toggleGroup);
    return toggle;
}

Ref<KM_EventEditor_EventTagEditor_Toggle> KM_EventEditor_EventTagEditor_ToggleGroup::GetActiveToggle() const {
    for (const auto& toggle : toggleList) {
        // A toggle hidden by ShowToggleByTags can still be on, so being on is not enough: it must
        // also be visible to count as the choice of this row.
        if (toggle->toggle->IsOn() && toggle->IsActiveSelf()) return toggle;
    }
    return {};
}

void KM_EventEditor_EventTagEditor_ToggleGroup::ShowToggleByTags(const std::vector<std::string>& tags,
                                                                 bool hideAllOtherToggle) {
    for (const auto& toggle : toggleList) {
        const bool isListed = std::ranges::count(tags, toggle->_eventTag) > 0;
        // Visibility alone changes here, not which toggle is on, so callers follow up with
        // SelectFirstToggle. Without hideAllOtherToggle, unlisted toggles stay as they are.
        if (isListed || hideAllOtherToggle) toggle->SetActive(isListed);
    }
}

// The rows after this one follow the new choice even when the first toggle was on already.
void KM_EventEditor_EventTagEditor_ToggleGroup::SelectFirstToggle() {
    for (const auto& toggle : toggleList) {
        // Hidden toggles are passed over; if the row shows none, nothing is selected and no
        // callback runs.
        if (!toggle->IsActiveSelf()) continue;
        if (toggle->toggle->IsOn())
            toggle->OnToggle(true);
        else
            toggle->toggle->SetIsOn(true);
        return;
    }
}

bool KM_EventEditor_EventTagEditor_ToggleGroup::SelectToggleByEventTag(const std::string& tag) {
    for (const auto& toggle : toggleList) {
        if (toggle->_eventTag != tag) continue;
        toggle->toggle->SetIsOn(true);
        return true;
    }
    return false;
}

void KM_EventEditor_EventTagEditor_ToggleManager::Rows::Describe(Fields& fields) {
    fields.Required("tagsGroup", tagsGroup).Required("typeGroup", typeGroup).Required("targetGroup", targetGroup);
    fields.Required("optionGroup", optionGroup).Required("xInputObject", xInputObject).Required("xInput", xInput);
    fields.Required("yInputObject", yInputObject).Required("yInput", yInput).Required("searchBar", searchBar);
}

void KM_EventEditor_EventTagEditor_ToggleManager::Describe(Fields& fields) {
    fields("commandRows", commandRows)("requirementRows", requirementRows);
}

void KM_EventEditor_EventTagEditor_ToggleManager::Init(Action OnCommandChangedAction) {
    _OnEventTagChanged = std::move(OnCommandChangedAction);
    AssignEventTagList(KM_EventTagList::commandList, commandRows);
    AssignEventTagList(KM_EventTagList::requirementList, requirementRows);
}

void KM_EventEditor_EventTagEditor_ToggleManager::Changed() {
    if (_OnEventTagChanged) _OnEventTagChanged();
}

void KM_EventEditor_EventTagEditor_ToggleManager::AssignEventTagList(const std::vector<std::string>& eventTagList,
                                                                     Rows& rows) {
    using Group = Ref<KM_EventEditor_EventTagEditor_ToggleGroup>;
    using Toggle = Ref<KM_EventEditor_EventTagEditor_Toggle>;
    // The click callback needs the very toggle that AddEventTagToggle is about to return, so it
    // captures a shared holder that is filled right after the call. It also keeps a reference to
    // the tag list, which must therefore outlive the toggles.
    const auto addTo = [&](Group group, const std::string& part, bool x, bool y, bool search) {
        auto toggleOf = std::make_shared<Toggle>();
        const Toggle toggle = group->AddEventTagToggle(part, x, y, search, [this, toggleOf, group, &eventTagList] {
            OnEventTagToggleClicked(*toggleOf, group, eventTagList);
        });
        *toggleOf = toggle;
        return toggle;
    };
    // The links go in before any toggle can be clicked, since a click walks from type to target to
    // option through them.
    rows.typeGroup->nextToggleGroup = rows.targetGroup;
    rows.targetGroup->prevToggleGroup = rows.typeGroup;
    rows.targetGroup->nextToggleGroup = rows.optionGroup;
    rows.optionGroup->prevToggleGroup = rows.targetGroup;
    for (const std::string& tag : eventTagList) {
        const std::vector<std::string> parts = Split(tag, '_');
        // A tag with fewer than three parts cannot fill all the rows and gets no toggles; the
        // check also guards the indexing below.
        if (Count(parts) < kComposedParts) continue;
        addTo(rows.typeGroup, parts[0], false, false, false);
        addTo(rows.targetGroup, parts[1], false, false, false);
        // For example, GET_Souls_Flat_X shows the X field for Flat, a further part Y adds the Y
        // field, and GET_Squad_Preset_X shows the search bar instead of the X field.
        const bool hasValue = Count(parts) > kComposedParts && parts[3] == kValue;
        const bool isPreset = parts[2] == kPreset;
        const Toggle option = addTo(rows.optionGroup, parts[2], hasValue && !isPreset,
                                    Count(parts) > 4 && parts[4] == kSecondValue, hasValue && isPreset);
        option->xInputObject = rows.xInputObject;
        option->xInput = rows.xInput;
        option->yInputObject = rows.yInputObject;
        option->yInput = rows.yInput;
        option->searchBar = rows.searchBar;
    }
    // The option toggles share these controls, so they report to the rebuild once.
    rows.xInput->onValueChanged.Add(this, [this](const std::string&) { Changed(); });
    rows.yInput->onValueChanged.Add(this, [this](const std::string&) { Changed(); });
    rows.searchBar->AssignOnEndEditAction([this] { Changed(); });
    // No option has been chosen yet, so all value controls start hidden until an option's OnToggle
    // shows them.
    for (const Ref<SceneObject>& control : {rows.xInputObject, rows.yInputObject}) control->SetActive(false);
    rows.searchBar->SetActive(false);
}

void KM_EventEditor_EventTagEditor_ToggleManager::OnEventTagToggleClicked(
    Ref<KM_EventEditor_EventTagEditor_Toggle> toggle, Ref<KM_EventEditor_EventTagEditor_ToggleGroup> group,
    const std::vector<std::string>& eventTagsList) {
    // Picking a type narrows the targets and selects the first, whose own callback then narrows
    // the options and selects the first of those. An option has no next row, so it goes straight
    // to the rebuild.
    if (group->nextToggleGroup) {
        std::string prefix = toggle->_eventTag;
        if (group->prevToggleGroup) {
            const auto previous = group->prevToggleGroup->GetActiveToggle();
            // Without a visible type there is no prefix to filter by, so the next row and the
            // composed tag are left alone.
            if (!previous) return;
            prefix = previous->_eventTag + "_" + prefix;
        }
        group->nextToggleGroup->ShowToggleByTags(GetNextEventTagsByStringStartWith(prefix, eventTagsList), true);
        group->nextToggleGroup->SelectFirstToggle();
    }
    Changed();
}

std::vector<std::string> KM_EventEditor_EventTagEditor_ToggleManager::GetNextEventTagsByStringStartWith(
    const std::string& startWith, const std::vector<std::string>& eventTagStringList) {
    std::vector<std::string> next;
    for (const std::string& tag : eventTagStringList) {
        if (!tag.starts_with(startWith)) continue;
        // With the prefix GET_Souls, the tag GET_Souls_Flat_X leaves _Flat_X, whose first part is
        // Flat. The prefix comes without its trailing underscore, so the remainder begins with
        // one.
        const std::vector<std::string> rest = Split(std::string_view(tag).substr(startWith.size()), '_', false);
        // Several tags can continue with the same part, so each is kept once, in list order; that
        // order decides which tags introduce a part first. A tag that ends at the prefix adds
        // nothing.
        if (!rest.empty() && std::ranges::count(next, rest.front()) == 0) next.push_back(rest.front());
    }
    return next;
}

void KM_EventEditor_EventTagEditor_ToggleManager::Apply(Rows& rows, const std::string& tag) {
    const std::vector<std::string> parts = Split(tag, '_');
    if (Count(parts) < kComposedParts) return;
    // The order matters: choosing a type resets the target row to its first toggle, and choosing a
    // target does the same to the options. Set the other way round, the later steps would
    // overwrite the earlier ones.
    rows.typeGroup->SelectToggleByEventTag(parts[0]);
    rows.targetGroup->SelectToggleByEventTag(parts[1]);
    rows.optionGroup->SelectToggleByEventTag(parts[2]);
    if (Count(parts) <= kComposedParts) return;
    const auto option = rows.optionGroup->GetActiveToggle();
    if (!option) return;
    // GET_Souls_Flat_0 puts "0" in the X field and clears the Y field.
    if (!option->_showSearchBar) return option->SetInputValue(parts[3], Count(parts) > 4 ? parts[4] : "");

    // Ids may contain underscores themselves, so everything after the option is joined again: the
    // parts a and b after Preset become the id a_b.
    const std::string id = Join(std::vector(parts.begin() + kComposedParts, parts.end()), "_");
    const std::string kind = PresetKindOf(parts);
    // The labels are loaded before the value is set, so the bar holds the choices of this tag's
    // kind and not those of the tag selected before.
    rows.searchBar->Init(PresetLabels::Offered(kind));
    const std::string label = PresetLabels::LabelOf(kind, id);
    // An id that names nothing is shown as it stands, in red.
    option->SetSearchBarValue(label.empty() ? id : label);
    if (&rows == &commandRows) Log::Info("{}", label);
}

void KM_EventEditor_EventTagEditor_ToggleManager::ToggleCommandGroupVisibility(bool visible) {
    commandRows.tagsGroup->SetActive(visible);
}

void KM_EventEditor_EventTagEditor_ToggleManager::ToggleRequirementGroupVisibility(bool visible) {
    requirementRows.tagsGroup->SetActive(visible);
}

void KM_EventEditor_EventTagEditor::Describe(Fields& fields) {
    fields.Required("toggleManager", toggleManager).Required("eventTagInfo", eventTagInfo);
    fields.Required("consoleText", consoleText).Required("backButton", backButton).Required("addButton", addButton);
    fields.Required("saveButton", saveButton).Required("deleteButton", deleteButton);
    fields.Required("eventTagEditorButtonPrefab", eventTagEditorButtonPrefab);
    fields.Required("eventTagEditorListTransform", eventTagEditorListTransform);
    // The note is optional, and Open checks it before use.
    fields("emptyNote", emptyNote);
    fields("defaultCommand", defaultCommand)("defaultRequire", defaultRequire);
}

void KM_EventEditor_EventTagEditor::OnCreated() {
    using Self = KM_EventEditor_EventTagEditor;
    backButton->onClick.Add(this, &Self::HideEditor);
    saveButton->onClick.Add(this, &Self::Save);
    deleteButton->onClick.Add(this, &Self::DeleteEventTagInCurrentEvent);
    addButton->onClick.Add(this, &Self::AddEventTag);
}

void KM_EventEditor_EventTagEditor::Init() {
    // This fills the rows that Apply selects from, so it must come before the first
    // ShowCommandEditor or ShowRequirementEditor.
    toggleManager->Init([this] { OnEventTagValueChanged(); });
}

KM_EventEditor_EventTagEditor_ToggleManager::Rows& KM_EventEditor_EventTagEditor::CurrentRows() {
    return state == State::COMMAND ? toggleManager->commandRows : toggleManager->requirementRows;
}

void KM_EventEditor_EventTagEditor::ShowRows(bool visible) {
    state == State::COMMAND ? toggleManager->ToggleCommandGroupVisibility(visible)
                            : toggleManager->ToggleRequirementGroupVisibility(visible);
}

void KM_EventEditor_EventTagEditor::ShowCommandEditor(std::shared_ptr<KM_Event> targetEvent, Action backAction) {
    // Copied in a statement of its own because the pointer is moved in the call below, and the
    // order in which arguments are evaluated is not fixed.
    const std::vector<std::string> tags = targetEvent->eventCommands;
    currentEventChoice = nullptr;
    Open(State::COMMAND, std::move(targetEvent), tags, std::move(backAction));
}

void KM_EventEditor_EventTagEditor::ShowRequirementEditor(std::shared_ptr<KM_Event> targetEvent,
                                                          KM_Event::EventChoice* targetEventChoice, Action backAction) {
    // A plain pointer with no ownership: the choice must stay alive while the editor is in use,
    // because Save reads its id and writes its tags.
    currentEventChoice = targetEventChoice;
    Open(State::REQUIRE, std::move(targetEvent), targetEventChoice->requirementTags, std::move(backAction));
}

void KM_EventEditor_EventTagEditor::Open(State mode, std::shared_ptr<KM_Event> targetEvent,
                                         const std::vector<std::string>& tags, Action backAction) {
    // Stays set while the list is rebuilt, so that control changes do not compose a tag. It is
    // cleared by SelectEventTag through the Invoke below, or directly when there are no tags.
    isChangingButton = true;
    SetActive(true);
    currentEvent = std::move(targetEvent);
    state = mode;
    onBackButtonClicked = std::move(backAction);
    eventTagContainerList.clear();
    currentEventTagEditorButton = {};
    consoleText->SetText("");
    if (emptyNote) emptyNote->SetTerm(mode == State::COMMAND ? "Editors/no_commands" : "Editors/no_needs");
    for (const std::string& tag : tags) {
        // Containers and buttons are filled in step: the container at index i belongs to the
        // button at index i. Adding and deleting keep to this.
        eventTagContainerList.push_back(std::make_shared<KM_EventTagStringContainer>(tag));
        AssignEventTagToButton(Count(eventTagContainerList) - 1, eventTagContainerList.back());
    }
    // The pool may hold more buttons than this list needs, for instance five from an earlier event
    // when now there are two; those from index 2 on are hidden.
    HidePooledWidgetsFrom(eventTagEditorButtonList, Count(tags));
    toggleManager->ToggleCommandGroupVisibility(false);
    toggleManager->ToggleRequirementGroupVisibility(false);
    if (tags.empty()) {
        deleteButton->SetActive(false);
        eventTagInfo->SetText("");
        isChangingButton = false;
    } else {
        ShowRows(true);
        eventTagEditorButtonList.front()->Invoke();
    }
    addButton->Object()->SetAsLastSibling();
}

Ref<KM_EventEditor_EventTagEditorButton> KM_EventEditor_EventTagEditor::AssignEventTagToButton(
    int buttonIndex, std::shared_ptr<KM_EventTagStringContainer> container) {
    const auto button = ShowPooledWidget(eventTagEditorButtonList, buttonIndex, eventTagEditorButtonPrefab,
                                         eventTagEditorListTransform);
    button->Init(container, DescribeTag(container->eventTag), [this, button] { SelectEventTag(button); });
    return button;
}

void KM_EventEditor_EventTagEditor::ShowEventTagButtonByIndex(int index) {
    // An index outside the pool is ignored.
    if (index >= 0 && index < Count(eventTagEditorButtonList)) eventTagEditorButtonList[index]->SetActive(true);
}

void KM_EventEditor_EventTagEditor::HideEventTagButtonByIndex(int index) {
    if (index >= 0 && index < Count(eventTagEditorButtonList)) eventTagEditorButtonList[index]->SetActive(false);
}

std::string KM_EventEditor_EventTagEditor::DescribeTag(const std::string& tag) const {
    const KM_EventTagManager& tags = *ScripableDataSaver::Instance()->eventTagManager;
    return state == State::COMMAND ? tags.GetCommandTagDesc(tag, "", false, 0) : tags.GetRequirementTagDesc(tag, "");
}

// Selecting only shows the tag: a stored tag that the controls cannot compose, such as one with a tier, stays as it
// is until the modder changes a control.
void KM_EventEditor_EventTagEditor::SelectEventTag(Ref<KM_EventEditor_EventTagEditorButton> button) {
    currentEventTagEditorButton = button;
    isChangingButton = true;
    ShowRows(true);
    // A copy, since ShowTag writes to the same container that the text comes from.
    const std::string tag = button->eventTagStringContainer->eventTag;
    state == State::COMMAND ? toggleManager->ApplyCommand(tag) : toggleManager->ApplyRequirements(tag);
    // Cleared after the controls are filled, since filling them fires the same callbacks as a
    // modder's change. ShowTag then gets the stored text and not one rebuilt from the controls.
    isChangingButton = false;
    ShowTag(tag);
    deleteButton->SetActive(true);
}

void KM_EventEditor_EventTagEditor::OnEventTagValueChanged() {
    // Controls also change while a tag is being loaded, or with no tag selected; composing then
    // would overwrite a stored tag or have nowhere to go.
    if (isChangingButton || !currentEventTagEditorButton) return;
    auto& rows = CurrentRows();
    const auto type = rows.typeGroup->GetActiveToggle();
    const auto target = rows.targetGroup->GetActiveToggle();
    const auto option = rows.optionGroup->GetActiveToggle();
    if (!type || !target || !option) return;

    // GET, Souls and Flat with 50 in the X field become GET_Souls_Flat_50. An empty field adds no
    // part, so the tag ends at the option.
    std::string tag = type->_eventTag + "_" + target->_eventTag + "_" + option->_eventTag;
    if (option->_showXInput) {
        if (!rows.xInput->Text().empty()) tag += "_" + rows.xInput->Text();
        if (option->_showYInput && !rows.yInput->Text().empty()) tag += "_" + rows.yInput->Text();
    } else if (option->_showSearchBar) {
        // The target names the kind here, and the bar gets that kind's labels before its text is
        // read, as the target may just have changed.
        rows.searchBar->Init(PresetLabels::Offered(target->_eventTag));
        if (const std::string text = rows.searchBar->GetSearchBarValue(); !text.empty()) {
            // The tag stores the id, not the label. Text that matches no label adds nothing, and
            // the bar is then asked to check it.
            if (const std::string id = PresetLabels::IdOf(target->_eventTag, text); !id.empty()) tag += "_" + id;
            rows.searchBar->CheckIfValueIsAllowed();
        }
    }
    ShowTag(tag);
}

void KM_EventEditor_EventTagEditor::ShowTag(const std::string& tag) {
    const std::string description = DescribeTag(tag);
    // The description doubles as the validity test: the tag manager answers with ERRORSTRING for a
    // tag it cannot describe.
    const bool isValid = description != KM_EventTagManager::ERRORSTRING;
    const bool isCommand = state == State::COMMAND;
    eventTagInfo->SetText(std::string(isCommand ? "Command Info String : \n" : "Requirement Info String : \n") + tag +
                          "\n" + (isCommand ? "Command Effect : \n" : "Requirement Detail : \n") +
                          (isValid ? description : kErrorMark));
    if (currentEventTagEditorButton) currentEventTagEditorButton->ChangeCurrentEventTag(tag, description, isValid);
}

void KM_EventEditor_EventTagEditor::AddEventTag() {
    const auto container =
        std::make_shared<KM_EventTagStringContainer>(state == State::COMMAND ? defaultCommand : defaultRequire);
    eventTagContainerList.push_back(container);
    // Index Count - 1 is the first button past those in use, so a hidden pooled button is taken
    // again before a new one is made.
    currentEventTagEditorButton = AssignEventTagToButton(Count(eventTagContainerList) - 1, container);
    currentEventTagEditorButton->Object()->SetSiblingIndex(Count(eventTagContainerList) - 1);
    // Selecting the new tag loads its default into the rows and makes it the target of further
    // changes.
    currentEventTagEditorButton->Invoke();
    addButton->Object()->SetAsLastSibling();
}

void KM_EventEditor_EventTagEditor::DeleteEventTagInCurrentEvent() {
    const auto button = currentEventTagEditorButton;
    if (!button) return;
    // Must come before the button's pointer is cleared below, as that pointer identifies the
    // container to remove.
    std::erase(eventTagContainerList, button->eventTagStringContainer);
    std::erase(eventTagEditorButtonList, button);
    // Moving the button to the end keeps the buttons in use at the front, in step with the
    // containers. Deleting the second of three leaves the first and third at 0 and 1 and the spare
    // at 2.
    eventTagEditorButtonList.push_back(button);
    button->eventTagStringContainer = nullptr;
    button->SetActive(false);
    // The hidden button also goes to the end on screen, just before the add button, so that the
    // layout follows the list.
    button->Object()->SetSiblingIndex(addButton->Object()->SiblingIndex() - 1);
    currentEventTagEditorButton = {};
    deleteButton->SetActive(false);
    ShowRows(false);
    eventTagInfo->SetText("");
}

std::vector<std::string> KM_EventEditor_EventTagEditor::ListedTags() const {
    std::vector<std::string> tags;
    for (const auto& container : eventTagContainerList) {
        if (!container->eventTag.empty()) tags.push_back(container->eventTag);
    }
    return tags;
}

void KM_EventEditor_EventTagEditor::Save() {
    // One invalid tag blocks the whole save, before any module data is touched.
    if (std::ranges::any_of(eventTagContainerList, [](const auto& tag) { return !tag->isValidString; })) {
        consoleText->SetText("<b><color=red>MUST NOT HAVE ERRORS!</color></b>");
        return;
    }
    const std::vector<std::string> tags = ListedTags();
    Json array = Json::Array();
    for (const std::string& tag : tags) array.Add(tag);

    ModuleEdit edit;
    Json& passages = edit.Data(&KM_SO_Module::event_content_Asset);
    const std::string& id = currentEvent->event_id;
    if (state == State::COMMAND) {
        // An empty list removes the key instead of storing an empty array, and a passage with no
        // entry is not given one for that.
        if (!tags.empty())
            passages.At(id).Set("command", array);
        else if (Json* node = passages.Find(id))
            node->Remove("command");
    } else if (Json* node = passages.Find(id); node && (*node)["choice"].IsArray()) {
        for (Json& choice : node->At("choice").Items()) {
            if (choice["choice_id"].AsString() != currentEventChoice->choiceID) continue;
            // Both arms are cast to void because a conditional expression needs them to agree in
            // type.
            tags.empty() ? static_cast<void>(choice.Remove("require"))
                         : static_cast<void>(choice.Set("require", array));
            break;
        }
    }
    // Memory is updated only after a successful commit. On failure the event and the choice keep
    // their old tags, and the edited list stays open with the problem shown.
    if (!edit.Commit()) return consoleText->SetText("<color=red>" + edit.Problem() + "</color>");

    if (state == State::COMMAND) {
        currentEvent->ChangeCommands(tags);
    } else {
        // Both are needed: this is the choice editor's working copy, while the next call updates
        // the choice inside the event by its id.
        currentEventChoice->requirementTags = tags;
        currentEvent->ChangeEventChoiceRequirements(currentEventChoice->choiceID, tags);
    }
    consoleText->SetText("Command Saved");
}

void KM_EventEditor_EventTagEditor::HideEditor() {
    if (onBackButtonClicked) onBackButtonClicked();
    SetActive(false);
    consoleText->SetText("");
    // With no button selected, later control changes are ignored. Unsaved tags stay in the
    // containers until the next Open clears them.
    currentEventTagEditorButton = {};
}
