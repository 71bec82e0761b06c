/*
 * Carries changes to a passage's id, starter kinds and biomes into the module's files and then
 * into the pool the editor works on. Each operation collects its changes in one ModuleEdit and
 * touches the pool only once the commit has succeeded, so a failed write leaves the pool as it
 * was. originalEventTitle and originalEventTypeList hold the state before the edit, and the filing
 * steps compare the typed id and the toggles with them, so they are updated last. An empty
 * original title means that the passage is being created.
 */
#include "editors/event/event_title_editor.h"

#include "campaign/events/event_pool.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/title_editor_base.h"
#include "content/loading/json_manager.h"
#include "content/loading/starter_lists.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "editors/event/event_editor.h"
#include "editors/widgets/biome_holder.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_EventTitleEditor);
REGISTER_TYPE(KM_EventEditor_EventTitleEditor_Toggle);

namespace {

constexpr const char* kCaption = "Current Title : ";
constexpr const char* kCopySuffix = " - copy";

// Null for a kind without a row in kStarterLists. Callers test for it and leave such a kind out of
// the files, even when its toggle is ticked.
const char* StarterListKey(KM_EventType kind) {
    for (const StarterList& list : kStarterLists) {
        if (list.type == kind) return list.key;
    }
    return nullptr;
}

Json& Passages(ModuleEdit& edit) {
    return edit.Data(&KM_SO_Module::event_content_Asset);
}

Json& Starters(ModuleEdit& edit) {
    return edit.Data(&KM_SO_Module::event_title_Asset);
}

bool HasKind(const std::vector<KM_EventType>& kinds, KM_EventType kind) {
    return std::ranges::count(kinds, kind) > 0;
}

void RemoveAll(Json& list, const std::string& id) {
    // Walks from the back so that a removal shifts only entries already seen: for "a" in [a, b, a]
    // index 2 goes first, then index 0, and [b] is left.
    for (int i = list.Size() - 1; i >= 0; --i) {
        if (list[i].AsString() == id) list.RemoveAt(i);
    }
}

/// A text of the module that belongs to `reference` moves (or is copied) to the new key.
void Rekey(Json& reference, const std::string& newKey, ModuleEdit& edit, bool move) {
    // Only texts stored in the module are rekeyed. A reference of another type keeps its key and
    // goes on pointing to the same text.
    if (reference["type"].AsString() != KM_TextContentIdentifier::MOD) return;
    const std::string oldKey = reference["key"].AsString();
    move ? edit.MoveText(oldKey, newKey) : edit.CopyText(oldKey, newKey);
    reference.Set("key", newKey);
}

/// The passage as the loader reads it from the written node; null when it cannot be read.
std::shared_ptr<KM_Event> Reread(const std::string& id, const Json& node) {
    return KM_EventEditor::Reader()->LoadEventNode(id, node);
}

}  // namespace

void RekeyPassageNode(Json& node, const std::string& newId, ModuleEdit& edit, bool move) {
    if (node.Find("title")) Rekey(node.At("title"), newId + "_title", edit, move);
    if (node.Find("dialog")) Rekey(node.At("dialog"), newId + "_dialog", edit, move);
    if (!node["choice"].IsArray()) return;
    int number = 0;
    for (Json& choice : node.At("choice").Items()) {
        // Choices are numbered from 1 in file order, whatever their ids were: the second choice of
        // "inn" becomes "inn_choice_2", and that id is also the key of its dialog text.
        const std::string choiceId = newId + "_choice_" + std::to_string(++number);
        choice.Set("choice_id", choiceId);
        if (choice.Find("dialog")) Rekey(choice.At("dialog"), choiceId, edit, move);
    }
}

void ChangeAllChoiceTargetEventID(Json& passages, const std::string& oldEventID, const std::string& newEventID) {
    const auto retarget = [&](Json& holder, const char* key) {
        if (holder.IsObject() && holder[key].IsString() && holder[key].AsString() == oldEventID)
            holder.Set(key, newEventID);
    };
    for (Json::Member& passage : passages.Members()) {
        if (Json* choices = passage.value.Find("choice"); choices && choices->IsArray()) {
            for (Json& choice : choices->Items()) {
                if (Json* outcomes = choice.Find("target_events"); outcomes && outcomes->IsArray()) {
                    for (Json& outcome : outcomes->Items()) retarget(outcome, "target_event_id");
                }
            }
        }
        // Battle and shop links follow the rename too, or they would lead to a passage that is gone.
        if (Json* battle = passage.value.Find("battle")) {
            retarget(*battle, "winID");
            retarget(*battle, "loseID");
        }
        if (Json* shop = passage.value.Find("shop")) {
            retarget(*shop, "buy");
            retarget(*shop, "noBuy");
        }
    }
}

void KM_EventEditor_EventTitleEditor_Toggle::Describe(Fields& fields) {
    fields.Required("toggleNameText", toggleNameText).Required("toggle", toggle);
}

void KM_EventEditor_EventTitleEditor_Toggle::Init(KM_EventType newEventType) {
    eventType = newEventType;
    toggleNameText->SetText(KM_EventEditor::EventTypeName(newEventType));
    Object()->SetName(toggleNameText->Text());
}

void KM_EventEditor_EventTitleEditor::Describe(Fields& fields) {
    fields.Required("titleEditorUI", titleEditorUI).Required("eventTypeText", eventTypeText);
    fields.Required("eventToggleHolder", eventToggleHolder).Required("eventTogglePrefab", eventTogglePrefab);
}

void KM_EventEditor_EventTitleEditor::Init(std::function<void(const std::string&)> onEditEventClick) {
    OnEditEventClick = std::move(onEditEventClick);
    SpawnEventTypeToggleList();
}

void KM_EventEditor_EventTitleEditor::OnFirstFrame() {
    using Self = KM_EventEditor_EventTitleEditor;
    titleEditorUI->Bind(this, {.acceptTitle =
                                   [this] {
                                       // The state is read first because a successful creation
                                       // ends in ShowTitleEditor_Edit, which switches it to EDIT.
                                       // Only a new passage has its biomes saved along with the
                                       // title; an existing one has a button for that.
                                       const bool wasNew = state == State::CREATE;
                                       if (PrepareConfirmChangeTitleAndTag() && wasNew) ChangeBiome();
                                   },
                               .edit = [this] { EditEvent(); },
                               .clone = [this] { CloneEvent(); },
                               .remove = [this] { DeleteTitle(); },
                               .confirm = [this] { Confirm(); }});
    titleEditorUI->changeBiomeButton->onClick.Add(this, &Self::ShowBiomeEditor);
    titleEditorUI->saveBiomeChangeButton->onClick.Add(this, &Self::ChangeBiome);
    titleEditorUI->cancelBiomeChangeButton->onClick.Add(this, [this] { titleEditorUI->ToggleBiomeEditor(false); });
}

void KM_EventEditor_EventTitleEditor::SpawnEventTypeToggleList() {
    // Starts at the number of toggles already there, so a second call adds none. The bound
    // includes NONE, and the toggles stand in the order of the enum's values, from 0 on.
    for (int kind = Count(toggleList); kind <= static_cast<int>(KM_EventType::NONE); ++kind) {
        toggleList.push_back(Instantiate(eventTogglePrefab, eventToggleHolder));
        toggleList.back()->Init(static_cast<KM_EventType>(kind));
    }
}

void KM_EventEditor_EventTitleEditor::ShowTitleEditor_Create(Action onClose) {
    // No original title and no kinds tell the later steps that there is nothing to replace or
    // remove.
    ShowIn(State::CREATE, "", {}, std::move(onClose));
    ShowKindToggles(true);
    for (const auto& toggle : toggleList) toggle->toggle->SetIsOn(false);
    titleEditorUI->ToggleBiomeEditor(true);
    titleEditorUI->changeBiomeButton->SetActive(false);
    titleEditorUI->biomeHolder->AssignBiomes({});
    titleEditorUI->ShowForNewEntry(kCaption);
}

void KM_EventEditor_EventTitleEditor::ShowTitleEditor_Edit(const std::string& eventTitle,
                                                           std::vector<KM_EventType> eventTypeList, Action onClose) {
    // Must come before the toggles are set: the kinds are moved into originalEventTypeList, and
    // the toggles are ticked from there.
    ShowIn(State::EDIT, eventTitle, std::move(eventTypeList), std::move(onClose));
    ShowKindToggles(false);
    titleEditorUI->ToggleBiomeEditor(false);
    for (const auto& toggle : toggleList) toggle->toggle->SetIsOn(HasKind(originalEventTypeList, toggle->eventType));
    titleEditorUI->ShowForEntry(kCaption, eventTitle);
}

void KM_EventEditor_EventTitleEditor::ShowIn(State mode, const std::string& title, std::vector<KM_EventType> kinds,
                                             Action onClose) {
    state = mode;
    originalEventTitle = title;
    originalEventTypeList = std::move(kinds);
    OnClose = std::move(onClose);
    SetActive(true);
}

void KM_EventEditor_EventTitleEditor::ShowKindToggles(bool visible) {
    EditorForms::SetShown(visible, eventTypeText, eventToggleHolder);
}

bool KM_EventEditor_EventTitleEditor::PrepareConfirmChangeTitleAndTag() {
    const std::string id = titleEditorUI->TypedTitle();
    // The passage's own id does not count as taken, so an unchanged title can be accepted.
    const bool isTaken = id != originalEventTitle && KM_EventEditor::Pool().CheckIfEventWithSameIDExist(id);
    if (!titleEditorUI->CheckTitle(isTaken)) return false;
    state == State::EDIT ? ChangeTitleAndTag(id) : AddNewTitle(id);
    if (OnClose) OnClose();
    titleEditorUI->ToggleTitleEditor(false);
    ShowKindToggles(false);
    return true;
}

void KM_EventEditor_EventTitleEditor::AddNewTitle(const std::string& id) {
    ModuleEdit edit;
    Json& node = Passages(edit).At(id);
    node.At("title").Set("type", KM_TextContentIdentifier::MOD).Set("key", id + "_title");
    node.At("dialog").Set("type", KM_TextContentIdentifier::MOD).Set("key", id + "_dialog");
    edit.SetText(id + "_title", "default_title", "en");
    edit.SetText(id + "_dialog", "default_dialog", "en");
    const std::vector<KM_EventType> kinds = AddAndRemoveEventIDFromEventTitleJSON(edit, id);
    if (!edit.Commit()) return;

    auto passage = std::make_shared<KM_Event>();
    passage->event_id = id;
    passage->title = {KM_TextContentIdentifier::MOD, id + "_title"};
    passage->dialog = {KM_TextContentIdentifier::MOD, id + "_dialog"};
    KM_EventEditor::Pool().AddEventPassage(passage);
    RefileInPool(id, kinds);
    // Comes last because it makes id the original title, which RefileInPool above still needs to
    // be empty. OnClose is passed on so that the editor keeps it for the next action.
    ShowTitleEditor_Edit(id, kinds, OnClose);
}

void KM_EventEditor_EventTitleEditor::ChangeTitleAndTag(const std::string& id) {
    const std::string oldId = originalEventTitle;
    ModuleEdit edit;
    // Runs while originalEventTitle is still the old id, which is what it searches the starter
    // lists for.
    const std::vector<KM_EventType> kinds = AddAndRemoveEventIDFromEventTitleJSON(edit, id);
    Json& passages = Passages(edit);
    // The passage may have no node in this module's file. Then no node is moved, but starter lists
    // and links still follow the new id.
    const bool isRenamed = id != oldId && passages.Has(oldId);
    if (isRenamed) {
        Json node = passages[oldId];
        RekeyPassageNode(node, id, edit, true);
        passages.Remove(oldId);
        passages.Set(id, std::move(node));
    }
    // Runs after the node is back under its new key, so that links from the passage to itself are
    // changed too.
    if (id != oldId) ChangeAllChoiceTargetEventID(passages, oldId, id);
    if (!edit.Commit()) return;

    EventPool& pool = KM_EventEditor::Pool();
    // Has to precede the change of event_id below, since it finds the passage by its old id.
    RefileInPool(id, kinds);
    if (const std::shared_ptr<KM_Event> passage = pool.GetEventWithIDFromPool_All(oldId)) {
        const std::shared_ptr<KM_Event> reread = isRenamed ? Reread(id, passages[id]) : nullptr;
        // Overwrites the object in place, so that whoever shares the pointer sees the new keys and
        // choice ids. If the node could not be read, the passage keeps its content and only takes
        // the new id.
        if (reread) *passage = *reread;
        passage->event_id = id;
        pool.ForgetPassageIds();
    }
    for (const std::shared_ptr<KM_Event>& passage : pool.allEventPassages) {
        passage->ChangeTargetEventID(oldId, id);
        // A passage without a battle or a shop gives null pointers here, which are skipped. The
        // written nodes were changed above; this brings the loaded passages in line with them.
        for (std::string* follow :
             {passage->battle ? &passage->battle->_winID : nullptr,
              passage->battle ? &passage->battle->_loseID : nullptr, passage->shop ? &passage->shop->_buyID : nullptr,
              passage->shop ? &passage->shop->_noBuyID : nullptr}) {
            if (follow && *follow == oldId) *follow = id;
        }
    }
    originalEventTitle = id;
    originalEventTypeList = kinds;
    titleEditorUI->currentTitleText->SetText(kCaption + id);
}

std::vector<KM_EventType> KM_EventEditor_EventTitleEditor::AddAndRemoveEventIDFromEventTitleJSON(
    ModuleEdit& edit, const std::string& id) const {
    std::vector<KM_EventType> kinds;
    for (const auto& toggle : toggleList) {
        const bool isOn = toggle->toggle->IsOn();
        const char* key = StarterListKey(toggle->eventType);
        // A list is left untouched when its kind is neither ticked now nor was before, so no empty
        // list is written for it.
        if (!key || (!isOn && !HasKind(originalEventTypeList, toggle->eventType))) continue;
        Json& list = Starters(edit).At(key);
        if (!list.IsArray()) list = Json::Array();
        if (!isOn) {
            RemoveAll(list, originalEventTitle);
            continue;
        }
        kinds.push_back(toggle->eventType);
        const auto& items = list.Items();
        // The old id is replaced at its place, which keeps the order of the list: renaming "inn"
        // to "tavern" turns [a, inn, b] into [a, tavern, b]. A new passage or a newly ticked kind
        // has no old entry and is added at the end.
        const auto old = std::ranges::find(items, Json(originalEventTitle));
        if (old == items.end() || originalEventTitle.empty())
            list.Add(id);
        else
            list.Items()[old - items.begin()] = Json(id);
    }
    return kinds;
}

// Every starter is filed under the passage's biomes, as the loader files it, so that it stays in its kind's list.
void KM_EventEditor_EventTitleEditor::RefileInPool(const std::string& id,
                                                   const std::vector<KM_EventType>& kinds) const {
    EventPool& pool = KM_EventEditor::Pool();
    // Must run while originalEventTitle still holds the old id. That id leaves the kinds it had,
    // and the new one is filed afresh under the ticked kinds.
    for (const KM_EventType kind : originalEventTypeList) pool.RemoveEventIDFromEventTypeList(originalEventTitle, kind);
    // A new passage has no old id and is looked up by its new one. If none is found, the starter
    // is filed without biomes.
    const std::shared_ptr<KM_Event> passage =
        pool.GetEventWithIDFromPool_All(originalEventTitle.empty() ? id : originalEventTitle);
    for (const KM_EventType kind : kinds) {
        pool.AddEventIDToEventType(id, kind, passage ? passage->biome : std::vector<KM_Biome::Biome>());
    }
}

void KM_EventEditor_EventTitleEditor::ShowBiomeEditor() {
    titleEditorUI->ToggleBiomeEditor(true);
    if (const auto passage = KM_EventEditor::Pool().GetEventWithIDFromPool_All(originalEventTitle))
        titleEditorUI->biomeHolder->AssignBiomes(passage->biome);
}

void KM_EventEditor_EventTitleEditor::ChangeBiome() {
    const auto passage = KM_EventEditor::Pool().GetEventWithIDFromPool_All(originalEventTitle);
    if (!passage) return;
    const std::vector<KM_Biome::Biome> biomes = titleEditorUI->biomeHolder->GetBiomeList();
    ModuleEdit edit;
    Json ids = Json::Array();
    for (const KM_Biome::Biome biome : biomes) ids.Add(KM_Biome::GetIDByBiome(biome));
    // Replaces the whole biome list, so an empty choice writes an empty array.
    Passages(edit).At(originalEventTitle).Set("biome", std::move(ids));
    if (!edit.Commit()) return;
    passage->biome = biomes;
    titleEditorUI->ToggleBiomeEditor(false);
}

void KM_EventEditor_EventTitleEditor::CloneEvent() {
    const std::string oldId = originalEventTitle;
    const std::string cloneId = oldId + kCopySuffix;
    EventPool& pool = KM_EventEditor::Pool();
    // With "inn - copy" already present, cloning "inn" again is refused before anything is
    // written.
    if (pool.CheckIfEventWithSameIDExist(cloneId)) {
        Log::Info("event with same name already exist!");
        return;
    }
    // The copy's id comes from a file that may have been written by hand: it is held to the rule of a typed one.
    if (const std::string problem = FieldRules::NameProblem(cloneId); !problem.empty())
        return EditorForms::Tell(problem);
    ModuleEdit edit;
    AddAndRemoveEventIDFromEventTitleJSON(edit, oldId);
    Json& passages = Passages(edit);
    const bool isInFile = passages.Has(oldId);
    if (isInFile) {
        Json node = passages[oldId];
        // The texts are copied, not moved, as the original still needs its own. Links are not
        // retargeted, so a choice that led back to the original still does so in the clone.
        RekeyPassageNode(node, cloneId, edit, false);
        passages.Set(cloneId, std::move(node));
    }
    if (!edit.Commit()) return;
    if (isInFile && pool.CheckIfEventWithSameIDExist(oldId)) {
        // Built from the written node rather than copied from the loaded passage, so the clone
        // gets its new text keys and choice ids. Nothing is added when the node cannot be read.
        if (std::shared_ptr<KM_Event> clone = Reread(cloneId, passages[cloneId]))
            pool.AddEventPassage(std::move(clone));
    }
    if (OnClose) OnClose();
}

void KM_EventEditor_EventTitleEditor::DeleteTitle() {
    const std::string id = originalEventTitle;
    ModuleEdit edit;
    for (const KM_EventType kind : originalEventTypeList) {
        // A kind without a key, or without a list in the file, is passed over.
        if (const char* key = StarterListKey(kind); key && Starters(edit)[key].IsArray())
            RemoveAll(Starters(edit).At(key), id);
    }
    Passages(edit).Remove(id);
    if (!edit.Commit()) return;
    EventPool& pool = KM_EventEditor::Pool();
    for (const KM_EventType kind : originalEventTypeList) pool.RemoveEventIDFromEventTypeList(id, kind);
    pool.DeleteEventPassageByEventID(id);
    if (OnClose) OnClose();
    Close();
}

// Writes nothing itself: a typed title is saved only through acceptTitle.
void KM_EventEditor_EventTitleEditor::Confirm() {
    if (OnClose) OnClose();
    Close();
}

void KM_EventEditor_EventTitleEditor::EditEvent() {
    if (OnEditEventClick) OnEditEventClick(originalEventTitle);
    Close();
}

void KM_EventEditor_EventTitleEditor::Close() {
    SetActive(false);
}
