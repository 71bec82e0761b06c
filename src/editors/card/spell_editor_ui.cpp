/*
 * Fills an editor page from a loaded spell, checks what the modder entered and writes it back into
 * the module's file. InitSpell shows the loaded values first, then lays the file's own ids over
 * them, and keeps two snapshots of the record: before and after the forms wrote into it. Save runs
 * the check, writes the forms into a fresh edit, hands both snapshots to KeepUnshown, commits, and
 * has the card rebuilt from the written record. The rebuilt spell then replaces the one being
 * edited, so a later Save or Revert starts from it.
 */
#include "editors/card/spell_editor_ui.h"

#include "battle/units/unit_runtime_sets.h"
#include "cards/data/card_database.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/spell_data.h"
#include "cards/spells/spawn_squads.h"
#include "cards/spells/spell_effect.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/widgets/event_editor_search_bar.h"
#include "editors/card/card_files.h"
#include "editors/card/card_search_widgets.h"
#include "editors/common/field_rules.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CardEditor_SpellEditorUI);

namespace {
/// Whether some effect spawns squads or first targets one side, which picks the spell's magic circle.
bool ChoosesCircle(const std::vector<KM_SO_SpellEffect*>& effects) {
    // One matching effect is enough. The pointers are dereferenced unchecked, so the list must
    // hold no null.
    return std::ranges::any_of(effects, [](const KM_SO_SpellEffect* effect) {
        // The typeid comparison matches this exact class; a class derived from it would go on to
        // the side test below.
        if (typeid(*effect) == typeid(KM_SO_SE_SpawnSquads)) return true;
        if (effect->TargetedUnitSets().empty()) return false;
        // Just the first targeted set counts: an effect whose sets are ENEMY then PLAYER matches
        // through ENEMY, while one that starts with some other allegiance does not match, whatever
        // follows.
        const KM_Allegiance side = effect->TargetedUnitSets().front()->UnitAllegiance();
        return side == KM_Allegiance::PLAYER || side == KM_Allegiance::ENEMY;
    });
}
}  // namespace

void KM_CardEditor_SpellEditorUI::Describe(Fields& fields) {
    fields.Required("spellEffectUI", spellEffectUI).Required("visualEffectSearchBar", visualEffectSearchBar);
    fields.Required("sfxSearchBar", sfxSearchBar).Required("isDamagingSpell_Toggle", isDamagingSpell_Toggle);
    fields.Required("spellTargeting_Anywhere_Toggle", spellTargeting_Anywhere_Toggle);
    fields.Required("spellTargeting_Summons_Toggle", spellTargeting_Summons_Toggle);
    fields.Required("consoleText", consoleText).Required("saveButton", saveButton);
    fields.Required("revertButton", revertButton).Required("exitSpellEditorButton", exitSpellEditorButton);
    fields.Required("cardEffectsDatabase", cardEffectsDatabase).Required("spellDatabase", spellDatabase);
}

void KM_CardEditor_SpellEditorUI::OnCreated() {
    saveButton->onClick.Add(this, &KM_CardEditor_SpellEditorUI::Save);
    revertButton->onClick.Add(this, &KM_CardEditor_SpellEditorUI::Revert);
    exitSpellEditorButton->onClick.Add(this, &KM_CardEditor_SpellEditorUI::Back);
    // The search bar gets its list of ids here, once, before InitSpell puts a value into it.
    visualEffectSearchBar->Init(cardEffectsDatabase->GetVisualEffectIDList());
}

// Also serves Revert, so it has to overwrite whatever the modder typed. The loaded values go in
// first and the file's ids second, because the second pass replaces what the first one showed.
void KM_CardEditor_SpellEditorUI::InitSpell(KM_SO_SpellData* spellData) {
    originalSpellData = spellData;
    const KM_SO_SpellData& spell = *spellData;
    isDamagingSpell_Toggle->SetIsOn(spell.IsDamagingSpell());
    // The two aim toggles are set as opposites: an empty targeting list means anywhere, and a list
    // with any entry shows as summons.
    spellTargeting_Anywhere_Toggle->SetIsOn(spell.SpellTargetings().empty());
    spellTargeting_Summons_Toggle->SetIsOn(!spell.SpellTargetings().empty());
    spellEffectUI->InitEffectList(spell.SpellEffects());
    visualEffectSearchBar->SetInputValue(spell.VisualEffectPrefab() ? spell.VisualEffectPrefab()->Name() : "", true);
    sfxSearchBar->InitSFX(spell.SpellSfx());
    // What the file names and the loader did not know is shown as it stands, in red.
    ModuleEdit reading;
    // Without a record in the file the page keeps the values of the loaded spell, and both
    // snapshots below become empty Json values.
    if (const Json* record = CardFiles::Record(reading, spell)) {
        const KM_SO_CardEffectsDatabase& effects = *cardEffectsDatabase;
        spellEffectUI->FillIds(ModuleEntry(*record).Texts("spell_effect"),
                               [&](const std::string& id) { return effects.GetSpellEffectByID(id); });
        sfxSearchBar->FillId((*record)["sfx"].AsString(),
                             [&](const std::string& id) { return effects.GetSfxByID(id); });
        visualEffectSearchBar->SetInputValue((*record)["visual_effect"].AsString(), true);
    }
    consoleText->SetText("");
    Json* record = CardFiles::Record(reading, spell);
    // Copied before WriteForms, which changes the record in place; taken afterwards, both
    // snapshots would be equal. The edit named reading is never committed here, so filling the
    // page leaves the file alone.
    m_Written = record ? *record : Json();
    if (record) WriteForms(*record);
    m_Shown = record ? *record : Json();
}

// Runs when the page is filled and again on Save, so the two results can be compared key by key.
// Anything written here in a new form must be written the same way in both runs.
void KM_CardEditor_SpellEditorUI::WriteForms(Json& record) const {
    record.Set("is_damaging_spell", isDamagingSpell_Toggle->IsOn());
    // With neither toggle on, the record keeps the spell_targeting it already had.
    if (spellTargeting_Anywhere_Toggle->IsOn()) {
        record.Set("spell_targeting", "ANYWHERE");
    } else if (spellTargeting_Summons_Toggle->IsOn()) {
        record.Set("spell_targeting", "SUMMON");
    }
    const AudioClip* sound = sfxSearchBar->GetSFX();
    record.Set("sfx", sound ? sound->Name() : "");
    record.Set("visual_effect", visualEffectSearchBar->GetSearchBarValue());
    // The list is built anew in the order of the page, so an effect removed there also leaves the
    // record.
    Json effects = Json::Array();
    for (const KM_SO_SpellEffect* effect : spellEffectUI->GetSpellEffectList()) effects.Add(effect->spellEffectID);
    record.Set("spell_effect", effects);
}

// Collects the messages of all three inputs before showing them, so the modder sees every problem
// at once; an empty text means the page may be saved.
bool KM_CardEditor_SpellEditorUI::CheckIfAllFieldIsAllowed() {
    std::string messages = spellEffectUI->CheckIfInputValuesAreCorrect();
    const FieldRules::Place sound{&KM_SO_Module::spell_data_Asset, "sfx"};
    messages += sfxSearchBar->CheckIfInputValuesAreCorrect(&sound);
    // Must run before isInputValid is read, since that flag holds the outcome of the check.
    visualEffectSearchBar->CheckIfValueIsAllowed();
    if (!visualEffectSearchBar->isInputValid)
        messages += CardSearch::NotFound("VISUAL EFFECT FOR ", visualEffectSearchBar->GetSearchBarValue());
    consoleText->SetText(messages);
    return messages.empty();
}

// Each early return comes before originalSpellData is replaced, so after a failure the page still
// edits the same spell.
void KM_CardEditor_SpellEditorUI::Save() {
    if (!CheckIfAllFieldIsAllowed()) return;
    const KM_SO_SpellData& spell = *originalSpellData;
    ModuleEdit edit;
    Json* found = CardFiles::Record(edit, spell);
    if (!found) return consoleText->SetText("NOT SAVED: the module's file holds no entry for this card.");
    Json& record = *found;
    WriteForms(record);
    // Has to follow WriteForms and precede Commit: it works on the record as the forms left it,
    // and what it changes must still reach the file. The listed keys are those whose ids the page
    // may show without the loader knowing them.
    edit.KeepUnshown(&KM_SO_Module::spell_data_Asset, spell.CardID(), record, m_Written, m_Shown,
                     {"spell_effect", "sfx", "visual_effect"});
    // A copy of the final record, so that the reload below builds the card from just what was
    // committed.
    const Json written = record;
    if (!edit.Commit()) return consoleText->SetText(edit.Problem());

    // The loader derives the magic circle from the effects; effects that name no side keep the one it had.
    const Ref<SceneObject> circle = spell.MagicCirclePrefab();
    if (KM_SO_CardData* saved =
            CardFiles::Reload(*jsonManager, *spellDatabase, KM_CardType::SPELL, spell.CardID(), written, true)) {
        originalSpellData = static_cast<KM_SO_SpellData*>(saved);
        // Done before onSaved, so that a listener gets the spell with its circle already in place.
        // A spell whose effects only target some third allegiance, for example, takes back the
        // circle held from before the reload.
        if (!ChoosesCircle(originalSpellData->SpellEffects())) originalSpellData->SetMagicCirclePrefab(circle);
        if (onSaved) onSaved(saved);
    }
    consoleText->SetText("CARD SAVED SUCCESSFULLY");
}

// After a save this returns to the saved spell, since Save has replaced originalSpellData with the
// rebuilt one.
void KM_CardEditor_SpellEditorUI::Revert() {
    InitSpell(originalSpellData);
}

void KM_CardEditor_SpellEditorUI::Back() {
    SetActive(false);
}
