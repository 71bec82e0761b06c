/*
 * Creates, renames, copies and deletes relics as edits of the module's relic file, and touches the
 * loaded relics only after the edit is committed, so a refused commit leaves them as they were.
 * ShowRelicEditor_Edit or ShowRelicEditor_Create sets the state and the relic in work; the title
 * editor's callbacks, bound in OnCreated, then run the chosen action. _OnClose tells the owner
 * that its list has to be shown anew.
 */
#include "editors/relic/relic_editor_control_menu.h"

#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/title_editor_base.h"
#include "content/loading/json_manager.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_RelicEditor_RelicEditorControlMenu);

namespace {

constexpr ModuleEdit::File kRelicFile = &KM_SO_Module::relic_data_Asset;

// The id "Lamp" gives "relic_Lamp_title". The detail page builds keys of the same form for an
// entry that has none, so the two have to change together.
std::string NameKeyOf(const std::string& relicID) {
    return "relic_" + relicID + "_title";
}

std::string DescKeyOf(const std::string& relicID) {
    return "relic_" + relicID + "_desc";
}

/// The entry of a new relic, keys in the order in which the game's own files have them.
Json NewEntry(const std::string& relicID, const std::string& iconID) {
    // Numbers are stored as text and flags as booleans, the same forms in which the detail page
    // writes them.
    Json entry = Json::Object();
    entry.Set("name", NameKeyOf(relicID)).Set("desc", DescKeyOf(relicID)).Set("image_id", iconID);
    entry.Set("tier", "1").Set("shop_cost", "0").Set("pool_type", "BASE").Set("enemy_only", false);
    entry.Set("show_require", true).Set("appear_in_shop", true).Set("active_time", "0");
    entry.Set("require", Json::Array()).Set("relic_effect", Json::Array()).Set("update_effect", false);
    entry.Set("update_tick", "0").Set("target_commanders", "UNIVERSAL");
    return entry;
}

/// Gives an entry's text its key made from a new id, taking the text along.
void RekeyText(ModuleEdit& edit, Json& entry, const char* key, const std::string& newKey, bool keepOld) {
    // The old key is read before the entry is given the new one, as it is the only link to the
    // existing text. A rename moves the text, while a copy must leave the original's text in
    // place.
    const std::string oldKey = entry[key].AsString();
    keepOld ? edit.CopyText(oldKey, newKey) : edit.MoveText(oldKey, newKey);
    entry.Set(key, newKey);
}

}  // namespace

void KM_RelicEditor_RelicEditorControlMenu::Describe(Fields& fields) {
    fields.Required("relicDatabase", relicDatabase).Required("titleEditorUI", titleEditorUI);
    fields("defaultRelicIconImageID", defaultRelicIconImageID);
}

void KM_RelicEditor_RelicEditorControlMenu::OnCreated() {
    titleEditorUI->Bind(this, {.acceptTitle = [this] { PrepareConfirmChangeID(); },
                               .edit = [this] { EditRelic(); },
                               .clone = [this] { CloneRelic(); },
                               .remove = [this] { DeleteRelic(); },
                               .confirm = [this] { Confirm(); }});
}

void KM_RelicEditor_RelicEditorControlMenu::Init(RelicAction OnEditRelicClick, Action onClose) {
    _OnEditRelicClick = std::move(OnEditRelicClick);
    _OnClose = std::move(onClose);
}

void KM_RelicEditor_RelicEditorControlMenu::ShowRelicEditor_Edit(KM_SO_RelicData* relic) {
    state = State::EDIT;
    originalRelicData = relic;
    titleEditorUI->ShowForEntry(kCaption, relic->RelicID());
}

void KM_RelicEditor_RelicEditorControlMenu::ShowRelicEditor_Create() {
    state = State::CREATE;
    // With no relic in work, PrepareConfirmChangeID cannot take the typed id for the relic's own,
    // so an id already in use counts as a duplicate.
    originalRelicData = nullptr;
    titleEditorUI->ShowForNewEntry(kCaption);
}

void KM_RelicEditor_RelicEditorControlMenu::PrepareConfirmChangeID() {
    const std::string id = titleEditorUI->TypedTitle();
    // Without this exception, confirming an unchanged id would find the relic itself and refuse it
    // as its own duplicate.
    const bool isOwnID = originalRelicData && id == originalRelicData->RelicID();
    if (!titleEditorUI->CheckTitle(!isOwnID && relicDatabase->CheckIfModdedRelicWithSameIDExist(id))) return;
    // When the change is not taken, the title editor stays open with what was typed and the list
    // is not rebuilt.
    if (!(state == State::EDIT ? ChangeRelicID() : AddRelic())) return;
    if (_OnClose) _OnClose();
    titleEditorUI->ToggleTitleEditor(false);
}

bool KM_RelicEditor_RelicEditorControlMenu::AddRelic() {
    const std::string id = titleEditorUI->TypedTitle();
    ModuleEdit edit;
    Json& entry = edit.Data(kRelicFile).At(id);
    entry = NewEntry(id, defaultRelicIconImageID);
    // Both texts start as placeholders, in English only, under the keys that NewEntry has just put
    // into the entry.
    edit.SetText(NameKeyOf(id), "default_name", "en");
    edit.SetText(DescKeyOf(id), "default_desc", "en");
    if (!edit.Commit()) return false;

    // The relic is built from the committed entry rather than from separate defaults, so the
    // database and the file start out equal.
    KM_SO_RelicData* relic = jsonManager->LoadRelicData(id, edit.Data(kRelicFile)[id]);
    if (!relic) return false;
    relicDatabase->AddRelicFromMod(relic);
    ShowRelicEditor_Edit(relic);
    return true;
}

bool KM_RelicEditor_RelicEditorControlMenu::ChangeRelicID() {
    const std::string oldID = originalRelicData->RelicID();
    const std::string newID = titleEditorUI->TypedTitle();
    ModuleEdit edit;
    Json& relics = edit.Data(kRelicFile);
    // With an unchanged id, or a relic that the file does not hold, no entry is moved and the
    // commit goes ahead without one.
    if (oldID != newID && relics.Has(oldID)) {
        // A copy and not a reference, because the old entry is removed before this one is stored
        // under the new id.
        Json entry = relics[oldID];
        RekeyText(edit, entry, "name", NameKeyOf(newID), false);
        RekeyText(edit, entry, "desc", DescKeyOf(newID), false);
        relics.Remove(oldID);
        relics.Set(newID, std::move(entry));
    }
    if (!edit.Commit()) return false;

    // Only what the module took is shown.
    if (relics.Has(newID) && oldID != newID) {
        originalRelicData->relicNameTextContent_Mod.m_TranslationKey = relics[newID]["name"].AsString();
        originalRelicData->relicDescTextContent_Mod.m_TranslationKey = relics[newID]["desc"].AsString();
    }
    originalRelicData->SetRelicID(newID);
    titleEditorUI->currentTitleText->SetText("Current ID: " + newID);
    return true;
}

void KM_RelicEditor_RelicEditorControlMenu::CloneRelic() {
    const std::string oldID = originalRelicData->RelicID();
    // "Lamp" becomes "Lamp - copy". Copying "Lamp" again is then refused as taken, while copying
    // the copy gives "Lamp - copy - copy".
    const std::string newID = oldID + " - copy";
    // Player and enemy relics are looked up separately but share one file, so the new id must be
    // free in both.
    if (relicDatabase->GetRelicDataByID_Player(newID) || relicDatabase->GetRelicDataByID_Enemy(newID)) {
        Log::Warning("relic  with same name already exist!");
        return Close();
    }
    // The copy's id comes from a file that may have been written by hand: it is held to the rule of a typed one.
    if (const std::string problem = FieldRules::NameProblem(newID); !problem.empty()) return EditorForms::Tell(problem);
    ModuleEdit edit;
    Json& relics = edit.Data(kRelicFile);
    if (relics.Has(oldID)) {
        Json copy = relics[oldID];
        RekeyText(edit, copy, "name", NameKeyOf(newID), true);
        RekeyText(edit, copy, "desc", DescKeyOf(newID), true);
        relics.Set(newID, std::move(copy));
    }
    if (!edit.Commit()) return;
    // The entry is absent when the original had none in the file; then there is nothing to load
    // and the list is only shown again.
    if (relics.Has(newID)) {
        if (KM_SO_RelicData* relic = jsonManager->LoadRelicData(newID, relics[newID]))
            relicDatabase->AddRelicFromMod(relic);
    }
    Close();
}

void KM_RelicEditor_RelicEditorControlMenu::DeleteRelic() {
    ModuleEdit edit;
    edit.Data(kRelicFile).Remove(originalRelicData->RelicID());
    if (!edit.Commit()) return;
    // The relic leaves the database only after the commit, so a failed write keeps it in the list.
    relicDatabase->DeleteRelicFromDatabaseByRelicData(originalRelicData);
    Close();
    SetActive(false);
}

void KM_RelicEditor_RelicEditorControlMenu::EditRelic() {
    if (_OnEditRelicClick) _OnEditRelicClick(originalRelicData);
    SetActive(false);
}

void KM_RelicEditor_RelicEditorControlMenu::Confirm() {
    Close();
    SetActive(false);
}

void KM_RelicEditor_RelicEditorControlMenu::Close() {
    if (_OnClose) _OnClose();
}
