/*
 * Shows one relic's texts, icon, stats, effects and requirements in forms beside a preview card,
 * and writes them back to the module's relic file. ShowRelicEditor and Revert fill the forms from
 * the loaded relic and the file, then NoteWhatIsShown records the entry as it stands and as the
 * forms would write it. Save checks the input, writes the forms into an edit, reconciles it with
 * those two records and commits. Only then does it update the loaded relic and refill the page.
 */
#include "editors/relic/relic_editor_ui.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "cards/relics/is_on_scene.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "content/editor_widgets/image_ui_group.h"
#include "content/editor_widgets/ui_group.h"
#include "content/loading/json_manager.h"
#include "content/widgets/dropdown_ui.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "editors/relic/relic_requirement_and_effect_ui.h"
#include "editors/relic/relic_stat_content.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_InGameRelicEditorUI);

namespace {

constexpr ModuleEdit::File kRelicFile = &KM_SO_Module::relic_data_Asset;

/// The key of one of a relic's texts; one the file never named gets the editor's own, so that no two share "".
std::string TextKeyOf(const KM_TextContentIdentifier& reference, const std::string& relicID, const char* suffix) {
    // For the id "Lamp" and the suffix "desc" the fallback is "relic_Lamp_desc", the form that a
    // newly created relic gets too.
    return reference.m_TranslationKey.empty() ? fmt::format("relic_{}_{}", relicID, suffix)
                                              : reference.m_TranslationKey;
}

std::string NumberText(const Ref<TextField>& field, std::string_view key) {
    return KM_RelicEditor_UIGroup_RelicStatContent::Written(field, key);
}

std::vector<std::string> IDsIn(const Json& list) {
    std::vector<std::string> ids;
    for (const Json& item : list.Items()) ids.push_back(item.AsString());
    return ids;
}

}  // namespace

void KM_InGameRelicEditorUI::Describe(Fields& fields) {
    fields("jsonManager", jsonManager).Required("relicDatabase", relicDatabase);
    fields.Required("SO_Settings", SO_Settings).Required("saveButton", saveButton);
    fields.Required("revertButton", revertButton).Required("exitRelicEditorButton", exitRelicEditorButton);
    fields.Required("nameEditorUI", nameEditorUI).Required("descEditorUI", descEditorUI);
    fields.Required("relicIconContentEditorUI", relicIconContentEditorUI)
        .Required("relicStatContent", relicStatContent);
    fields.Required("relicEffectListUI", relicEffectListUI).Required("relicConditionListUI", relicConditionListUI);
    fields.Required("relicPreviewCard", relicPreviewCard).Required("consoleText", consoleText);
}

void KM_InGameRelicEditorUI::OnCreated() {
    using Self = KM_InGameRelicEditorUI;
    saveButton->onClick.Add(this, &Self::Save);
    revertButton->onClick.Add(this, &Self::Revert);
    relicIconContentEditorUI->AssignOnEditorToggleButtonClickedAction([this] { StartEditRelicIcon(); });
    // Icon, name and tier are the edits that the preview card follows at once. These callbacks
    // change the card only; the module is not written before Save.
    relicIconContentEditorUI->AssignOnShowCurrentPreviewImageAction([this] { ChangeRelicPreviewIcon(); });
    nameEditorUI->AssignOnInputValueChangedAction([this] { ChangeRelicTitle(); });
    relicStatContent->tierDropdown->Init([this](int) { ChangeRelicStats(); });
}

void KM_InGameRelicEditorUI::OnEnabled() {
    // Paired with OnDisabled, so that a language change reaches the page only while it is enabled.
    // It refills both text fields in the new language, replacing what was typed there and not
    // saved.
    SO_Settings->m_ChangeLanguageCallback.Add(this, &KM_InGameRelicEditorUI::InitTextContent);
}

void KM_InGameRelicEditorUI::OnDisabled() {
    SO_Settings->m_ChangeLanguageCallback.RemoveAll(this);
}

void KM_InGameRelicEditorUI::ShowRelicEditor(KM_SO_RelicData* relic) {
    KM_TooltipManager::Instance()->HideTooltips();
    // Set before the Init calls, which all read the relic from here.
    originalRelicData = relic;
    consoleText->SetText("");
    InitTextContent();
    InitImageContent();
    InitStatsContent();
    InitRequirementAndEffectContent();
    relicPreviewCard->Init(originalRelicData, std::nullopt);
    relicPreviewCard->UpdateButtonWithAssignedData(0);
    relicIconContentEditorUI->ToggleImagePickerVisibility(false);
    relicIconContentEditorUI->ToggleEditorToggleButtonVisibility(true);
    // Comes last, because it reads back the forms that the calls above have filled.
    NoteWhatIsShown();
}

// Drops unsaved input by filling the page again. It leaves consoleText alone, since Save calls it
// right after putting its success message there.
void KM_InGameRelicEditorUI::Revert() {
    relicPreviewCard->Init(originalRelicData, std::nullopt);
    relicPreviewCard->UpdateButtonWithAssignedData(0);
    InitTextContent();
    InitImageContent();
    InitStatsContent();
    InitRequirementAndEffectContent();
    NoteWhatIsShown();
}

void KM_InGameRelicEditorUI::NoteWhatIsShown() {
    // This edit is a scratch copy and is never committed. The entry is recorded before and after
    // the untouched forms are written into it, so the difference is what the forms alone cause.
    // For a relic "Lamp" whose entry lacks "name", m_Written has no name while m_Shown has
    // "relic_Lamp_title", although the user changed nothing.
    ModuleEdit reading;
    m_Written = reading.Data(kRelicFile)[originalRelicData->RelicID()];
    WriteForms(reading);
    m_Shown = reading.Data(kRelicFile)[originalRelicData->RelicID()];
}

// Save and NoteWhatIsShown both write through here, so that a record of the forms and a real save
// come out the same way. A new form has to be added here, or Save would neither write it nor know
// what it showed.
void KM_InGameRelicEditorUI::WriteForms(ModuleEdit& edit) {
    SaveTextContent(edit, "desc", descEditorUI->GetEditorTextContent());
    SaveTextContent(edit, "title", nameEditorUI->GetEditorTextContent());
    SaveRelicIconContent(edit, relicIconContentEditorUI->GetImageID());
    SaveRelicStats(edit);
    SaveRelicEffectAndRequirements(edit);
}

void KM_InGameRelicEditorUI::InitTextContent() {
    // The language callback can arrive while the page is enabled but has not been given a relic
    // yet.
    if (!originalRelicData) return;
    const std::string& language = KM_Localizer::CurrentLanguage().LangCode();
    const auto show = [&](Ref<KM_Editor_UIGroup_TextContent> group, const KM_TextContentIdentifier& reference) {
        // The text is looked up by key in the mod pool for the current language; the key itself
        // goes to the group along with the text.
        const std::string text = KM_Localizer::GetTextContentFromPoolAllByLanguage(
            reference.m_TranslationKey, KM_TextContentIdentifier::MOD, language);
        group->InitEditorContent(text, reference.m_TranslationType, reference.m_TranslationKey);
    };
    show(nameEditorUI, originalRelicData->relicNameTextContent_Mod);
    show(descEditorUI, originalRelicData->relicDescTextContent_Mod);
    // The page opens with no field being typed into, which would also scroll it before it is laid out.
    for (const auto& group : {nameEditorUI, descEditorUI}) group->editorInputField->EndEditing();
}

void KM_InGameRelicEditorUI::InitImageContent() {
    relicIconContentEditorUI->InitEditorContent(originalRelicData->RelicIconSpriteImageID());
}

void KM_InGameRelicEditorUI::InitStatsContent() {
    relicStatContent->InitStat(*originalRelicData);
    ModuleEdit reading;
    // Runs after InitStat, so that what the file says is laid over the values of the loaded relic.
    relicStatContent->ShowAsWritten(reading.Data(kRelicFile)[originalRelicData->RelicID()]);
}

void KM_InGameRelicEditorUI::InitRequirementAndEffectContent() {
    // The file is the truth: an id that names nothing known is shown in red rather than silently dropped.
    ModuleEdit reading;
    const Json& entry = reading.Data(kRelicFile)[originalRelicData->RelicID()];
    // The save decides the scene requirements anew, so they are never shown.
    const std::vector<KM_SO_RelicCondition*> scenes = {relicDatabase->isOnSceneBattle,
                                                       relicDatabase->isOnSceneWorldMap};
    if (entry.IsObject()) {
        relicEffectListUI->InitIDList(IDsIn(entry["relic_effect"]));
        std::vector<std::string> requirements = IDsIn(entry["require"]);
        // If these stayed in the list, the next save would add them a second time. A battle-only
        // relic with the file list [X, battle] shows [X], and the save makes [X, battle] again.
        // Ids are compared here, while the fallback below compares pointers.
        for (const KM_SO_RelicCondition* scene : scenes) {
            const auto found = std::ranges::find(requirements, scene->relicConditionID);
            if (found != requirements.end()) requirements.erase(found);
        }
        relicConditionListUI->InitIDList(requirements);
        return;
    }
    // Reached when the file holds no object for this id; the lists then come from the loaded
    // relic, with the scene requirements taken out in the same way.
    relicEffectListUI->InitEffectList(originalRelicData->RelicEffects());
    std::vector<KM_SO_RelicCondition*> requirements = originalRelicData->RequirementList();
    for (KM_SO_RelicCondition* scene : scenes) {
        if (const auto found = std::ranges::find(requirements, scene); found != requirements.end())
            requirements.erase(found);
    }
    relicConditionListUI->InitConditionList(requirements);
}

void KM_InGameRelicEditorUI::StartEditRelicIcon() {
    relicIconContentEditorUI->ToggleImagePickerVisibility(true);
    relicIconContentEditorUI->ToggleEditorToggleButtonVisibility(false);
}

void KM_InGameRelicEditorUI::ChangeRelicPreviewIcon() {
    relicPreviewCard->UpdateButtonIconImage(relicIconContentEditorUI->GetImageSprite());
}

void KM_InGameRelicEditorUI::ChangeRelicTitle() {
    relicPreviewCard->UpdateButtonNameByString(nameEditorUI->GetEditorTextContent());
}

void KM_InGameRelicEditorUI::ChangeRelicStats() {
    // The dropdown counts from 0 and tiers from 1, so the first choice is tier 1. SaveRelicStats
    // adds the same 1, which keeps the card and the file in agreement.
    relicPreviewCard->UpdateRarityIconImage(relicStatContent->tierDropdown->GetDropdownValueIndex() + 1);
}

bool KM_InGameRelicEditorUI::CheckIfAllFieldIsAllowed() {
    // The messages of all three groups are joined, so one attempt reports every problem. An empty
    // result also clears the message of an earlier attempt.
    std::string errors = relicEffectListUI->CheckIfInputValuesAreCorrect();
    errors += relicConditionListUI->CheckIfInputValuesAreCorrect();
    // Checked before any step, so that a number that cannot be read never leaves the entry half written.
    errors += relicStatContent->CheckNumbers();
    consoleText->SetText(errors);
    return errors.empty();
}

void KM_InGameRelicEditorUI::Save() {
    if (!CheckIfAllFieldIsAllowed()) return;
    ModuleEdit edit;
    WriteForms(edit);
    const std::string& id = originalRelicData->RelicID();
    // Has to come between writing the forms and the commit: it works on the entry that the forms
    // have just filled, with the two records taken when the page was last filled.
    edit.KeepUnshown(kRelicFile, id, edit.Data(kRelicFile).At(id), m_Written, m_Shown, {"relic_effect", "require"});
    // A failed commit returns before Revert, so the forms keep what was typed and the save can be
    // tried again.
    if (!edit.Commit()) return consoleText->SetText(edit.Problem());
    TakeOverWrittenEntry(edit);
    // Said once the files are written, so that a failed write never reads as saved.
    consoleText->SetText("RELIC SAVED SUCCESSFULLY");
    // Refilling also takes new records, so that the next save starts from the entry just written
    // and not from the one before it.
    Revert();
}

void KM_InGameRelicEditorUI::SaveTextContent(ModuleEdit& edit, const std::string& savetarget,
                                             const std::string& content) {
    const bool isDesc = savetarget == "desc";
    const std::string key =
        isDesc ? TextKeyOf(originalRelicData->relicDescTextContent_Mod, originalRelicData->RelicID(), "desc")
               : TextKeyOf(originalRelicData->relicNameTextContent_Mod, originalRelicData->RelicID(), "title");
    // The key is written even when the entry had none, because the text below is stored under it
    // and would otherwise have nothing pointing to it.
    edit.Data(kRelicFile).At(originalRelicData->RelicID()).Set(isDesc ? "desc" : "name", key);
    edit.SetText(key, content);
}

void KM_InGameRelicEditorUI::SaveRelicIconContent(ModuleEdit& edit, const std::string& relicImageID) {
    edit.Data(kRelicFile).At(originalRelicData->RelicID()).Set("image_id", relicImageID);
}

void KM_InGameRelicEditorUI::SaveRelicStats(ModuleEdit& edit) {
    const KM_RelicEditor_UIGroup_RelicStatContent& stats = *relicStatContent;
    Json& entry = edit.Data(kRelicFile).At(originalRelicData->RelicID());
    // The index is raised by 1 and stored as text: the third choice, index 2, is written as "3".
    entry.Set("tier", std::to_string(stats.tierDropdown->GetDropdownValueIndex() + 1));
    entry.Set("pool_type", stats.poolDropdown->GetDropdownValueString());
    entry.Set("target_commanders", stats.GetCommanderDropdownID());
    entry.Set("enemy_only", stats.enemyExclusiveToggle->IsOn());
    entry.Set("show_require", stats.showRelicRequirementsToggle->IsOn());
    entry.Set("appear_in_shop", stats.appearInShopToggle->IsOn());
    entry.Set("update_effect", stats.updateEffectToggle->IsOn());
    // Save has already run CheckNumbers on these fields by the time it writes them, so text that
    // cannot be read as a number does not get this far in a save.
    entry.Set("update_tick", NumberText(stats.updateTickInputField, "update_tick"));
    entry.Set("active_time", NumberText(stats.activeTimeInputField, "active_time"));
    entry.Set("shop_cost", NumberText(stats.shopCostInputField, "shop_cost"));
}

void KM_InGameRelicEditorUI::SaveRelicEffectAndRequirements(ModuleEdit& edit) {
    // A row that names nothing known is refused before any save; the forms are also written to see what they show.
    std::vector<KM_SO_RelicEffect*> effects = relicEffectListUI->GetRelicEffectList();
    std::vector<KM_SO_RelicCondition*> requirements = relicConditionListUI->GetRelicConditionList();
    // Unknown rows come back as null and are dropped here, because the loops below dereference
    // every element.
    std::erase(effects, nullptr);
    std::erase(requirements, nullptr);

    // A relic that acts on one kind of scene only is told so by one more requirement.
    bool battle = false;
    bool map = false;
    const auto note = [&](KM_IsOnScene scene) {
        // ALL counts for both kinds of scene. An effect for BATTLE beside a requirement for ALL
        // sets both flags, so no scene requirement is added; the same effect alone sets only
        // battle, and the battle requirement follows.
        battle = battle || scene == KM_IsOnScene::BATTLE || scene == KM_IsOnScene::ALL;
        map = map || scene == KM_IsOnScene::WORLD_MAP || scene == KM_IsOnScene::ALL;
    };
    for (const KM_SO_RelicEffect* effect : effects) note(effect->isOnScene);
    for (const KM_SO_RelicCondition* requirement : requirements) note(requirement->isOnScene);
    // With both flags set, or neither, the relic is not tied to one kind of scene and the list
    // stays as the user made it. At most one of these two lines adds anything.
    if (battle && !map) requirements.push_back(relicDatabase->isOnSceneBattle);
    if (map && !battle) requirements.push_back(relicDatabase->isOnSceneWorldMap);

    Json requireIDs = Json::Array();
    // The ids are written in the order of the rows, with an added scene requirement at the end.
    for (const KM_SO_RelicCondition* requirement : requirements) requireIDs.Add(requirement->relicConditionID);
    Json effectIDs = Json::Array();
    for (const KM_SO_RelicEffect* effect : effects) effectIDs.Add(effect->relicEffectID);
    Json& entry = edit.Data(kRelicFile).At(originalRelicData->RelicID());
    entry.Set("require", std::move(requireIDs));
    entry.Set("relic_effect", std::move(effectIDs));
}

void KM_InGameRelicEditorUI::TakeOverWrittenEntry(ModuleEdit& edit) {
    // The loaded relic is updated in place and not replaced, because this page and the control
    // menu hold pointers to this very object.
    KM_SO_RelicData& relic = *originalRelicData;
    const Json& entry = edit.Data(kRelicFile)[relic.RelicID()];
    const KM_SO_RelicData* written = jsonManager->LoadRelicData(relic.RelicID(), entry);
    // If the entry gives no relic, the loaded one keeps its old values, though the file has
    // already been written.
    if (!written) return;
    relic.CopyRelicData(*written);
    relic.SetCard_Ownership(written->Card_Ownership());
    relic.relicNameTextContent_Mod = written->relicNameTextContent_Mod;
    relic.relicDescTextContent_Mod = written->relicDescTextContent_Mod;
    relic.SetRelicDesc(written->RelicDesc());
    // Runs after all the copying, so that the database works with the relic's new values.
    relicDatabase->ProcessExclusiveRelic(&relic);
}
