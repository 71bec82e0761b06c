/*
 * Edits the unit behind a squad card through three sub-editors, for stats, attack and look, which
 * all write into one record of the module's file. The page works on the squad's first member.
 * Filling runs in a fixed order: loaded values, then the file's own texts over them, then a trial
 * write that yields the snapshots m_Written and m_Shown. Save checks the forms, writes them into a
 * fresh edit, passes the snapshots to KeepUnshown, commits and has the card rebuilt. The number
 * fields are described once as pairs of key and input, and the same pairs serve checking, showing
 * and writing.
 */
#include "editors/card/squad_editor_ui.h"

#include "battle/combat/attack.h"
#include "battle/combat/attack_effect.h"
#include "battle/units/ability.h"
#include "battle/units/factions.h"
#include "battle/units/unit_data.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/widgets/dropdown_ui.h"
#include "content/widgets/event_editor_search_bar.h"
#include "editors/card/card_files.h"
#include "editors/card/card_search_widgets.h"
#include "editors/card/squad_sprite.h"
#include "editors/common/field_rules.h"
#include "engine/audio/audio.h"
#include "engine/data/enums.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CardEditor_SquadEditorUI_Stat);
REGISTER_TYPE(KM_CardEditor_SquadEditorUI_Attack);
REGISTER_TYPE(KM_CardEditor_SquadEditorUI);

namespace {
// The order must follow the enumerators of the unit's size, because Init turns the enumerator
// straight into a dropdown index: value 1 selects MEDIUM. These texts are also what WriteTo stores
// and what ShowFileIds accepts as known.
const std::vector<std::string> kSizes{"SMALL", "MEDIUM", "LARGE", "VERY_LARGE"};

// Ties a key of the squad's entry to the input that edits it. The field is a reference to the
// shared widget, so setting its text through a const list still changes the page.
struct NumberField {
    const char* key;
    Ref<TextField> field;
};

// Names a key within the squad asset, which is how the field rules find the limits for it.
FieldRules::Place SquadPlace(const char* key) {
    return {&KM_SO_Module::squad_data_Asset, key};
}

/// Fills empty fields with "0" and reports, in the loader's words, those that it would name.
std::string CheckFields(const std::vector<NumberField>& fields) {
    // Read before anything changes, so that a number the game would name never leaves the squad half saved.
    std::string problems;
    // Goes through all fields without stopping at the first problem. The zero is put in before the
    // check, so an empty field is judged as "0" and can still be reported if the rules refuse
    // zero.
    for (const NumberField& number : fields) {
        if (number.field->Text().empty()) number.field->SetText("0");
        problems += EditorForms::NumberProblem(number.field, SquadPlace(number.key));
    }
    return problems;
}

// Meant to run after Init: it replaces the formatted number of the loaded squad with what the
// entry itself says.
void ShowFieldsAsWritten(const Json& entry, const std::vector<NumberField>& fields) {
    for (const NumberField& number : fields) EditorForms::ShowAsWritten(number.field, entry, SquadPlace(number.key));
}

// Stores the text of the input, not a parsed number. Save gets here after CheckFields, so no
// listed field is empty then; the trial write while filling has had no such check.
void WriteFields(Json& entry, const std::vector<NumberField>& fields) {
    for (const NumberField& number : fields) entry.Set(number.key, number.field->Text());
}

// Gives null for a squad without members, and also when the first member carries no unit.
// InitSquadStats and Save test this before the sub-editors dereference it.
const KM_SO_UnitData* FirstUnit(const KM_SO_SquadData& squad) {
    return squad.SquadMembers().empty() ? nullptr : squad.SquadMembers().front().m_UnitData;
}
}  // namespace

void KM_CardEditor_SquadEditorUI_Stat::Describe(Fields& fields) {
    fields.Required("unitSizeDropdown", unitSizeDropdown).Required("squadCountInput", squadCountInput);
    fields.Required("healthInput", healthInput).Required("armorInput", armorInput);
    fields.Required("viewDistanceInput", viewDistanceInput).Required("moveSpeedInput", moveSpeedInput);
    fields.Required("isBoss", isBoss).Required("isTower", isTower);
    fields.Required("spawnSfxSearchBar", spawnSfxSearchBar).Required("abilityUI", abilityUI);
    fields.Required("squadDatabase", squadDatabase).Required("cardEffectsDatabase", cardEffectsDatabase);
}

// The options must exist before Init selects one by index. A pick by the modder clears
// m_UnknownSize, which lifts the block that an unknown size puts on saving.
void KM_CardEditor_SquadEditorUI_Stat::OnCreated() {
    unitSizeDropdown->PopulateDropdown(kSizes);
    unitSizeDropdown->dropdown->onPicked.Add(this, &KM_CardEditor_SquadEditorUI_Stat::OnSizePicked);
}

// The squad must have a first unit; InitSquadStats makes sure of it. Count and unit are both taken
// from the first member, so further members do not show up here.
void KM_CardEditor_SquadEditorUI_Stat::Init(const KM_SO_SquadData& squad) {
    const KM_SO_UnitData& unit = *FirstUnit(squad);
    squadCountInput->SetText(std::to_string(squad.SquadMembers().front().m_Count));
    unitSizeDropdown->dropdown->SetValue(static_cast<int>(unit.UnitSize()));
    healthInput->SetText(std::to_string(unit.UnitStats().HealthPoint()));
    armorInput->SetText(FormatFloat(unit.UnitStats().Armor()));
    viewDistanceInput->SetText(FormatFloat(unit.UnitStats().ViewDistance()));
    moveSpeedInput->SetText(FormatFloat(unit.UnitStats().MoveSpeed()));
    isBoss->SetIsOn(unit.IsBoss());
    isTower->SetIsOn(unit.IsTower());
    // One sound can be shown, so the first of the list is taken; an empty list shows none.
    spawnSfxSearchBar->InitSFX(unit.SpawnSfxList().empty() ? nullptr : unit.SpawnSfxList().front());
    abilityUI->InitAbilityList(unit.Abilities());
}

namespace {
// The one place that pairs the stat inputs with their keys. Check, show and write all pass their
// inputs in this order, and since the parameters share one type, swapping two would compile and
// store health as armor.
std::vector<NumberField> StatFields(const Ref<TextField>& count, const Ref<TextField>& health,
                                    const Ref<TextField>& armor, const Ref<TextField>& sight,
                                    const Ref<TextField>& speed) {
    return {
        {"unit_count", count}, {"health", health}, {"armor", armor}, {"view_distance", sight}, {"move_speed", speed}};
}
}  // namespace

// Changes the page as well as judging it, since empty numbers are filled in on the way. Messages
// are joined from numbers, size, sound and abilities, and an empty result means that nothing
// stands against saving.
std::string KM_CardEditor_SquadEditorUI_Stat::CheckIfInputValuesAreCorrect() {
    std::string problems =
        CheckFields(StatFields(squadCountInput, healthInput, armorInput, viewDistanceInput, moveSpeedInput));
    // Saving would write the dropdown's stand-in over a size the game names, and call it saved.
    if (!m_UnknownSize.empty())
        problems += fmt::format("\"unit_size\" is \"{}\", not SMALL, MEDIUM, LARGE or VERY_LARGE\n", m_UnknownSize);
    // Passed along so that the sound is judged by the rules for this key of the squad asset.
    const FieldRules::Place sound = SquadPlace("sfx");
    problems += spawnSfxSearchBar->CheckIfInputValuesAreCorrect(&sound);
    return problems + abilityUI->CheckIfInputValuesAreCorrect();
}

// Runs after Init and lays the entry's texts over the loaded values, which matters where the
// loader replaced or dropped something it did not know.
void KM_CardEditor_SquadEditorUI_Stat::ShowFileIds(const Json& entry) {
    const std::string size = entry["unit_size"].AsString();
    // A size such as "HUGE" is remembered because the dropdown cannot show it, whereas "LARGE" is
    // not. An entry without the key does not count as unknown.
    if (entry.Has("unit_size") && std::ranges::find(kSizes, size) == kSizes.end()) m_UnknownSize = size;
    ShowFieldsAsWritten(entry, StatFields(squadCountInput, healthInput, armorInput, viewDistanceInput, moveSpeedInput));
    abilityUI->FillIds(ModuleEntry(entry).Texts("ability"),
                       [this](const std::string& id) { return squadDatabase->GetAbilityByID(id); });
    spawnSfxSearchBar->FillId(entry["sfx"].AsString(),
                              [this](const std::string& id) { return cardEffectsDatabase->GetSfxByID(id); });
}

// Writes the dropdown's choice even while m_UnknownSize is set. That is harmless during the trial
// write of InitSquadStats, which is never committed, and Save is stopped earlier by the check.
void KM_CardEditor_SquadEditorUI_Stat::WriteTo(Json& entry) const {
    WriteFields(entry, StatFields(squadCountInput, healthInput, armorInput, viewDistanceInput, moveSpeedInput));
    entry.Set("unit_size", unitSizeDropdown->GetDropdownValueString());
    entry.Set("is_boss", isBoss->IsOn()).Set("is_tower", isTower->IsOn());
    const AudioClip* sound = spawnSfxSearchBar->GetSFX();
    // No sound is written as an empty text, so that clearing the search bar also replaces an
    // earlier id.
    entry.Set("sfx", sound ? sound->Name() : "");
    // The array is built anew, so abilities removed on the page vanish from the entry and the
    // order of the page is kept.
    Json abilities = Json::Array();
    for (const KM_SO_Ability* ability : abilityUI->GetAbilityList()) abilities.Add(ability->AbilityID());
    entry.Set("ability", abilities);
}

void KM_CardEditor_SquadEditorUI_Attack::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase).Required("damageMinInput", damageMinInput);
    fields.Required("damageMaxInput", damageMaxInput).Required("criticalRateInput", criticalRateInput);
    fields.Required("criticalMultiplierInput", criticalMultiplierInput);
    fields.Required("hitsPerAttackInput", hitsPerAttackInput).Required("hitsDelayInput", hitsDelayInput);
    fields.Required("attackCountBeforeRestInput", attackCountBeforeRestInput);
    fields.Required("restTimeInput", restTimeInput).Required("attackRangeInput", attackRangeInput);
    fields.Required("attackSpeedInput", attackSpeedInput).Required("ignoreArmorToggle", ignoreArmorToggle);
    fields.Required("targetSelfToggle", targetSelfToggle).Required("attackAreaDropdown", attackAreaDropdown);
    fields.Required("targeting_All_Toggle", targeting_All_Toggle);
    fields.Required("targeting_Hostiles_Toggle", targeting_Hostiles_Toggle);
    fields.Required("targeting_Friendlies_Toggle", targeting_Friendlies_Toggle);
    fields.Required("attackType_Melee_Toggle", attackType_Melee_Toggle);
    fields.Required("attackType_Ranged_Toggle", attackType_Ranged_Toggle);
    fields.Required("projectileOnlyGroup", projectileOnlyGroup).Required("projectileSearchBar", projectileSearchBar);
    fields.Required("projectileSpeedInput", projectileSpeedInput);
    fields.Required("projectileMotion_Direct_Toggle", projectileMotion_Direct_Toggle);
    fields.Required("projectileMotion_Parabolic_Toggle", projectileMotion_Parabolic_Toggle);
}

// Both lists come from the squad database and must be in place before Init, which looks up the
// attack area among the dropdown's options.
void KM_CardEditor_SquadEditorUI_Attack::OnCreated() {
    attackAreaDropdown->PopulateDropdown(squadDatabase->GetAttackEffectIDStringList());
    projectileSearchBar->Init(squadDatabase->GetProjectilePrefabIDList());
    attackType_Ranged_Toggle->onValueChanged.Add(this,
                                                 &KM_CardEditor_SquadEditorUI_Attack::OnAttackTypeRangedValueChanged);
}

// Shows the projectile inputs for ranged attacks only. Runs on each change of the ranged toggle,
// and Init calls it directly too.
void KM_CardEditor_SquadEditorUI_Attack::OnAttackTypeRangedValueChanged(bool enabled) {
    projectileOnlyGroup->SetActive(enabled);
}

// Needs a first unit that has a normal attack, as both are dereferenced unchecked. Fields that
// belong to projectiles are filled for ranged attacks alone.
void KM_CardEditor_SquadEditorUI_Attack::Init(const KM_SO_SquadData& squad) {
    using Targets = KM_SO_Attack::KM_TargetType;
    const KM_SO_UnitAttack& attack = *FirstUnit(squad)->NormalAttackBehavior();
    damageMinInput->SetText(FormatFloat(attack.Damage().minValue));
    damageMaxInput->SetText(FormatFloat(attack.Damage().maxValue));
    // The attack holds a fraction while the input takes a percentage: 0.25 is shown as 25. WriteTo
    // stores the input's text as it stands, so crit_rate in the entry is a percentage too.
    criticalRateInput->SetText(FormatFloat(attack.CriticalRate() * 100));
    criticalMultiplierInput->SetText(FormatFloat(attack.CritDamageMultiplier()));
    hitsPerAttackInput->SetText(std::to_string(attack.HitsPerAttack()));
    hitsDelayInput->SetText(FormatFloat(attack.HitDelay()));
    attackCountBeforeRestInput->SetText(std::to_string(attack.AttackCountBeforeRest()));
    restTimeInput->SetText(FormatFloat(attack.RestTime()));
    attackRangeInput->SetText(FormatFloat(attack.AttackRange()));
    attackSpeedInput->SetText(FormatFloat(attack.AttackSpeed()));
    ignoreArmorToggle->SetIsOn(attack.IgnoreArmor());
    targetSelfToggle->SetIsOn(attack.IncludeSelf());
    // Only the first effect range is shown, matched by name against the options. With no range, or
    // a name that is not listed, the dropdown keeps its present choice.
    if (!attack.AttackEffectRanges().empty()) {
        const std::vector<std::string>& areas = attackAreaDropdown->dropdown->Options();
        const auto area = std::ranges::find(areas, attack.AttackEffectRanges().front()->Name());
        if (area != areas.end()) attackAreaDropdown->dropdown->SetValue(static_cast<int>(area - areas.begin()));
    }
    (attack.TargetTo() == Targets::ALL          ? targeting_All_Toggle
     : attack.TargetTo() == Targets::FRIENDLIES ? targeting_Friendlies_Toggle
                                                : targeting_Hostiles_Toggle)
        ->SetIsOn(true);
    // The class of the attack decides between the two modes, and classes derived from either one
    // match as well.
    if (const auto* ranged = dynamic_cast<const KM_SO_UnitAttackRanged*>(&attack)) {
        attackType_Ranged_Toggle->SetIsOn(true);
        // Called directly so that the group's visibility is right even if the toggle was already
        // on and reports no change.
        OnAttackTypeRangedValueChanged(true);
        projectileSearchBar->SetInputValue(ranged->ProjectilePrefab() ? ranged->ProjectilePrefab()->Name() : "", true);
        projectileSpeedInput->SetText(FormatFloat(ranged->Speed()));
        // Motions are compared by identity with the two objects the database holds; any other
        // motion turns neither toggle on here.
        if (ranged->ProjectileMotion() == squadDatabase->projectileMotion_Direct)
            projectileMotion_Direct_Toggle->SetIsOn(true);
        if (ranged->ProjectileMotion() == squadDatabase->projectileMotion_Parabolic)
            projectileMotion_Parabolic_Toggle->SetIsOn(true);
    } else if (dynamic_cast<const KM_SO_UnitAttackMelee*>(&attack)) {
        attackType_Melee_Toggle->SetIsOn(true);
        OnAttackTypeRangedValueChanged(false);
    }
}

namespace {
// Takes the inputs by position, so every caller must pass all ten in the same order. The last two
// cross over: the callers pass range as f[8] and speed as f[9], while the list names attack_speed
// first. Changing the order in one place only would swap the two values in the file.
std::vector<NumberField> AttackFields(const std::vector<Ref<TextField>>& f) {
    return {{"damage_min", f[0]},
            {"damage_max", f[1]},
            {"crit_rate", f[2]},
            {"crit_multiplier", f[3]},
            {"hits_per_attack", f[4]},
            {"hits_delay", f[5]},
            {"attack_count_before_rest", f[6]},
            {"rest_time", f[7]},
            {"attack_speed", f[9]},
            {"attack_range", f[8]}};
}
}  // namespace

// The ten common numbers are checked for both kinds of attack, and the projectile inputs only when
// the ranged toggle is on.
std::string KM_CardEditor_SquadEditorUI_Attack::CheckIfInputValuesAreCorrect() {
    std::string problems = CheckFields(
        AttackFields({damageMinInput, damageMaxInput, criticalRateInput, criticalMultiplierInput, hitsPerAttackInput,
                      hitsDelayInput, attackCountBeforeRestInput, restTimeInput, attackRangeInput, attackSpeedInput}));
    // Stops here for melee, so that an empty or wrong projectile field, which is hidden then,
    // cannot block the save.
    if (!attackType_Ranged_Toggle->IsOn()) return problems;
    // Refreshes isInputValid, which the next line reads.
    projectileSearchBar->CheckIfValueIsAllowed();
    if (!projectileSearchBar->isInputValid)
        problems += CardSearch::NotFound("PROJECTILE ", projectileSearchBar->GetSearchBarValue());
    // The speed is not filled in for the modder: a ranged attack needs one.
    problems += EditorForms::NumberProblem(projectileSpeedInput, SquadPlace("projectile_speed"), true);
    // The game loads no ranged attack without a motion, so the save asks for one.
    if (!projectileMotion_Direct_Toggle->IsOn() && !projectileMotion_Parabolic_Toggle->IsOn())
        problems += "PROJECTILE MOTION MUST BE DIRECT OR PARABOLIC!\n";
    return problems;
}

// Runs after Init and replaces its formatted numbers with the entry's own texts.
void KM_CardEditor_SquadEditorUI_Attack::ShowFileIds(const Json& entry) {
    ShowFieldsAsWritten(entry, AttackFields({damageMinInput, damageMaxInput, criticalRateInput, criticalMultiplierInput,
                                             hitsPerAttackInput, hitsDelayInput, attackCountBeforeRestInput,
                                             restTimeInput, attackRangeInput, attackSpeedInput}));
    // Projectile values are taken over only if the entry itself says RANGED, since a melee entry
    // normally has none to show.
    if (entry["attack_type"].AsString() == "RANGED")
        EditorForms::ShowAsWritten(projectileSpeedInput, entry, SquadPlace("projectile_speed"));
    if (entry["attack_type"].AsString() == "RANGED")
        projectileSearchBar->SetInputValue(entry["projectile_prefab"].AsString(), true);
}

// Makes the entry agree with the chosen kind of attack, whichever kind it held before.
void KM_CardEditor_SquadEditorUI_Attack::WriteTo(Json& entry) const {
    if (attackType_Melee_Toggle->IsOn()) {
        entry.Set("attack_type", "MELEE");
        // Removes what an earlier ranged attack left behind. Switching from ranged to melee would
        // otherwise keep a projectile, its speed and its motion in a melee entry.
        for (const char* key : {"projectile_prefab", "projectile_speed", "projectile_motion"}) entry.Remove(key);
    } else {
        entry.Set("attack_type", "RANGED");
        entry.Set("projectile_prefab", projectileSearchBar->GetSearchBarValue());
        entry.Set("projectile_speed", projectileSpeedInput->Text());
        // With neither motion chosen the key stays as it was; the check refuses to save a ranged
        // attack in that state.
        if (projectileMotion_Direct_Toggle->IsOn()) {
            entry.Set("projectile_motion", "DIRECT");
        } else if (projectileMotion_Parabolic_Toggle->IsOn()) {
            entry.Set("projectile_motion", "PARABOLIC");
        }
    }
    WriteFields(entry, AttackFields({damageMinInput, damageMaxInput, criticalRateInput, criticalMultiplierInput,
                                     hitsPerAttackInput, hitsDelayInput, attackCountBeforeRestInput, restTimeInput,
                                     attackRangeInput, attackSpeedInput}));
    entry.Set("ignore_armor", ignoreArmorToggle->IsOn()).Set("target_self", targetSelfToggle->IsOn());
    entry.Set("attack_area", attackAreaDropdown->GetDropdownValueString());
    // The first toggle that is on decides, and if none is on the entry keeps its earlier
    // targeting.
    if (targeting_All_Toggle->IsOn()) {
        entry.Set("attack_targeting", "ALL");
    } else if (targeting_Friendlies_Toggle->IsOn()) {
        entry.Set("attack_targeting", "FRIENDLIES");
    } else if (targeting_Hostiles_Toggle->IsOn()) {
        entry.Set("attack_targeting", "HOSTILES");
    }
}

void KM_CardEditor_SquadEditorUI::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase).Required("squadAttackEditorUI", squadAttackEditorUI);
    fields.Required("squadStatEditorUI", squadStatEditorUI).Required("squadSpriteEditorUI", squadSpriteEditorUI);
    fields.Required("saveButton", saveButton).Required("revertButton", revertButton);
    fields.Required("exitButton", exitButton).Required("consoleText", consoleText);
    fields.Required("ashenDominionFaction", ashenDominionFaction)
        .Required("lanternAccordFaction", lanternAccordFaction);
}

void KM_CardEditor_SquadEditorUI::OnCreated() {
    saveButton->onClick.Add(this, &KM_CardEditor_SquadEditorUI::Save);
    revertButton->onClick.Add(this, &KM_CardEditor_SquadEditorUI::Revert);
    exitButton->onClick.Add(this, &KM_CardEditor_SquadEditorUI::Back);
}

// Fills the whole page and also serves Revert. The steps depend on each other: Init shows the
// loaded values, ShowFileIds corrects them from the file, and only then may WriteForms record what
// the page shows.
void KM_CardEditor_SquadEditorUI::InitSquadStats(KM_SO_SquadData* squadData) {
    originalSquadData = squadData;
    consoleText->SetText("");
    // A squad without members has no unit to show; it is said so rather than shown half.
    if (!FirstUnit(*squadData)) return consoleText->SetText("This squad has no members to edit.");
    squadAttackEditorUI->Init(*squadData);
    squadStatEditorUI->Init(*squadData);
    ModuleEdit reading;
    // The third argument lets the lookup tell which side's group holds the squad, as squads of the
    // two factions are kept apart in the file.
    const Json* entry = CardFiles::Record(reading, *squadData, ashenDominionFaction);
    // The look editor reads from the entry rather than from the squad, so it gets an empty object
    // when the file has none.
    squadSpriteEditorUI->Init(entry ? *entry : Json::Object());
    if (entry) squadStatEditorUI->ShowFileIds(*entry);
    if (entry) squadAttackEditorUI->ShowFileIds(*entry);
    // Fetched again as a pointer that can be written through, because the trial write below goes
    // into the record itself. The edit is dropped at the end without a commit, so the file stays
    // as it is.
    Json* record = CardFiles::Record(reading, *squadData, ashenDominionFaction);
    // Must be copied before WriteForms overwrites the record. If the file says "HUGE" for the
    // size, m_Written keeps that text while m_Shown holds the dropdown's choice, and so the two
    // tell an id that could not be shown from one the modder changed.
    m_Written = record ? *record : Json();
    if (record) WriteForms(*record);
    m_Shown = record ? *record : Json();
}

// Used both for the trial write and for the save, so an untouched input gives the same text both
// times. A new input has to be written here, or it would appear neither in the snapshot nor in the
// file.
void KM_CardEditor_SquadEditorUI::WriteForms(Json& record) const {
    squadStatEditorUI->WriteTo(record);
    squadAttackEditorUI->WriteTo(record);
    const KM_CardEditor_SquadEditorUI_SquadSprite& look = *squadSpriteEditorUI;
    record.Set("attack_anim", look.GetAttackAnimName()).Set("head", look.HeadID());
    record.Set("arm_sprite_left", look.LeftArmID()).Set("arm_sprite_right", look.RightArmID());
    record.Set("body", look.BodyID());
}

bool KM_CardEditor_SquadEditorUI::CheckIfAllFieldIsAllowed() {
    // Both sub-editors are checked even if the first finds something, so that the modder gets one
    // complete list, attack first.
    const std::string problems =
        squadAttackEditorUI->CheckIfInputValuesAreCorrect() + squadStatEditorUI->CheckIfInputValuesAreCorrect();
    consoleText->SetText(problems);
    return problems.empty();
}

// The order matters: check, write, KeepUnshown, commit, reload. Nothing reaches the file before
// Commit, and any earlier return leaves the edited squad as it was.
void KM_CardEditor_SquadEditorUI::Save() {
    // The conditions rely on their order: the pointer is tested before it is dereferenced, and the
    // page is checked only when there is a unit to edit. A squad without members is thus never
    // saved from here.
    if (!originalSquadData || !FirstUnit(*originalSquadData) || !CheckIfAllFieldIsAllowed()) return;
    const KM_SO_SquadData& squad = *originalSquadData;
    // Used twice below, to pick the group that is written and to tell the reload which side to
    // read, so that both work on the same squad.
    const bool playerSide = CardFiles::IsPlayerSide(squad, ashenDominionFaction);
    ModuleEdit edit;
    Json& entry = CardFiles::Group(edit, KM_CardType::SQUAD, playerSide).At(squad.CardID());
    WriteForms(entry);
    // Comes after WriteForms because it compares the new record with both snapshots. The keys
    // listed are the ones where the file may hold an id that the page cannot represent.
    edit.KeepUnshown(&KM_SO_Module::squad_data_Asset, squad.CardID(), entry, m_Written, m_Shown,
                     {"unit_size", "ability", "sfx", "projectile_prefab"});
    // Copied after the last change to the entry, so the card is rebuilt from the same content that
    // goes into the file.
    const Json written = entry;
    // A failed write shows its reason and ends here, leaving the loaded squad and the typed values
    // untouched so the modder can try again.
    if (!edit.Commit()) return consoleText->SetText(edit.Problem());

    if (KM_SO_CardData* saved =
            CardFiles::Reload(*jsonManager, *squadDatabase, KM_CardType::SQUAD, squad.CardID(), written, playerSide)) {
        // From here on the page edits the rebuilt squad; replacing the pointer before onSaved
        // means a listener that comes back to this page already finds the new one. If the reload
        // gives null, the earlier squad stays and onSaved is not called.
        originalSquadData = static_cast<KM_SO_SquadData*>(saved);
        if (onSaved) onSaved(saved);
    }
    // Said once the file is written, so that a failed write never reads as saved.
    consoleText->SetText("CARD SAVED SUCCESSFULLY");
}

// Drops unsaved input by filling the page again, reading the module's file anew. After a save that
// means the state last saved.
void KM_CardEditor_SquadEditorUI::Revert() {
    InitSquadStats(originalSquadData);
}

void KM_CardEditor_SquadEditorUI::Back() {
    // The model viewer is hidden separately, as deactivating this page is not relied on to hide
    // it; it may also be absent.
    if (squadSpriteEditorUI->m_UnitModelViewer) squadSpriteEditorUI->m_UnitModelViewer->SetActive(false);
    SetActive(false);
    // Called last, when the page is already inactive. Unsaved input is neither written nor asked
    // about.
    if (OnExitAction) OnExitAction();
}
