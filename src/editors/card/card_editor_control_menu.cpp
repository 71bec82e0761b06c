/*
 * Creates, clones, renames and deletes a module's cards. Each of these gathers its changes in a
 * ModuleEdit, commits them and then brings the card databases in memory up to date; a failed
 * commit shows its problem in the title editor and returns before the databases are touched. The
 * fields state and originalCardData decide whether an accepted title makes a new card or renames
 * the one at hand. Renaming and deleting also rewrite the "upgrade_to" lists of other cards of the
 * same type, since those refer to cards by ID.
 */
#include "editors/card/card_editor_control_menu.h"

#include "battle/units/factions.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/title_editor_base.h"
#include "content/loading/json_manager.h"
#include "editors/card/card_files.h"
#include "editors/common/field_rules.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CardEditor_CardEditorControlMenu);

namespace {
constexpr const char* kCaption = "Current Card ID : ";
constexpr const char* kRenamedCaption = "Current ID: ";
// Cloning "Archer" asks for the ID "Archer - copy". Cloning "Archer" again is refused while that
// copy exists, and cloning the copy gives "Archer - copy - copy".
constexpr const char* kCloneSuffix = " - copy";

Json Text(const std::string& text) {
    return Json(text);
}
}  // namespace

void KM_CardEditor_CardEditorControlMenu::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase).Required("spellDatabase", spellDatabase);
    fields.Required("utilityCardDatabase", utilityCardDatabase).Required("titleEditorUI", titleEditorUI);
    fields.Required("cardToggleGroupObject", cardToggleGroupObject).Required("squadToggle", squadToggle);
    fields.Required("spellToggle", spellToggle).Required("utilityToggle", utilityToggle);
    fields.Required("allianceToggleGroupObject", allianceToggleGroupObject);
    fields.Required("ashenDominionToggle", ashenDominionToggle).Required("lanternAccordToggle", lanternAccordToggle);
    fields.Required("ashenDominionFaction", ashenDominionFaction)
        .Required("lanternAccordFaction", lanternAccordFaction);
    // NewRecord takes its starting values from the defaults listed from here on. Changing one
    // affects cards created later, not records already written.
    fields("defaultCardIconImageID", defaultCardIconImageID)("defaultSpellSFX", defaultSpellSFX);
    fields("defaultMagicCircle", defaultMagicCircle)("defaultVisualEffect", defaultVisualEffect);
    fields("defaultTargeting", defaultTargeting)("defaultUnitCount", defaultUnitCount);
    fields("defaultUnitSize", defaultUnitSize)("defaultHealth", defaultHealth)("defaultArmor", defaultArmor);
    fields("defaultViewDistance", defaultViewDistance)("defaultMoveSpeed", defaultMoveSpeed);
    fields("defaultAttackType", defaultAttackType)("defaultDamageMin", defaultDamageMin);
    fields("defaultDamageMax", defaultDamageMax)("defaultCritRate", defaultCritRate);
    fields("defaultCritDamage", defaultCritDamage)("defaultHitsPerAttack", defaultHitsPerAttack);
    fields("defaultHitDelay", defaultHitDelay)("defaultAttackCountBeforeRest", defaultAttackCountBeforeRest);
    fields("defaultRestTime", defaultRestTime)("defaultAttackRange", defaultAttackRange);
    fields("defaultAttackSpeed", defaultAttackSpeed)("defaultCastTime", defaultCastTime);
    fields("defaultAttackAnimTime", defaultAttackAnimTime)("defaultCooldown", defaultCooldown);
    fields("defaultAttackArea", defaultAttackArea)("defaultUnitSpawnSfx", defaultUnitSpawnSfx);
    fields("defaultHead", defaultHead)("defaultArmLeft", defaultArmLeft)("defaultArmRight", defaultArmRight);
    fields("defaultBody", defaultBody)("defaultAttackAnim", defaultAttackAnim);
}

void KM_CardEditor_CardEditorControlMenu::OnCreated() {
    using Self = KM_CardEditor_CardEditorControlMenu;
    // An accepted title goes to PrepareConfirmChangeID, which checks it and then picks AddCard or
    // ChangeCardID by the state.
    titleEditorUI->Bind(this, {.acceptTitle = [this] { PrepareConfirmChangeID(); },
                               .edit = [this] { EditCard(); },
                               .clone = [this] { CloneCard(); },
                               .remove = [this] { DeleteCard(); },
                               .confirm = [this] { Confirm(); }});
    squadToggle->onValueChanged.Add(this, &Self::OnSquadToggleValueChanged);
}

// Either callback may be empty, as EditCard, Confirm and Close test them before the call.
void KM_CardEditor_CardEditorControlMenu::Init(std::function<void(KM_SO_CardData*)> OnEditCardClick, Action onClose) {
    _OnEditCardClick = std::move(OnEditCardClick);
    _OnClose = std::move(onClose);
}

void KM_CardEditor_CardEditorControlMenu::ShowCardEditor_Create() {
    // originalCardData keeps its old value here, so code that runs in this state must not take it
    // for the card being created.
    state = State::CREATE;
    titleEditorUI->ShowForNewEntry(kCaption);
    cardToggleGroupObject->SetActive(true);
    SetActive(true);
    // Shown explicitly, because ShowCardEditor_Edit hides it and a squad toggle that is already on
    // may report no change when it is set again.
    allianceToggleGroupObject->SetActive(true);
    squadToggle->SetIsOn(true);
    // AddCard reads this toggle as the player's side, so a new card starts as a squad of the
    // player.
    ashenDominionToggle->SetIsOn(true);
}

void KM_CardEditor_CardEditorControlMenu::ShowCardEditor_Edit(KM_SO_CardData* cardData) {
    state = State::EDIT;
    originalCardData = cardData;
    titleEditorUI->ShowForEntry(kCaption, cardData->CardID());
    // Type and side are chosen once, at creation. For an existing card both are read from the card
    // itself, so the toggles are hidden.
    cardToggleGroupObject->SetActive(false);
    allianceToggleGroupObject->SetActive(false);
    SetActive(true);
}

void KM_CardEditor_CardEditorControlMenu::OnSquadToggleValueChanged(bool isOn) {
    // The side matters for squads alone; AddCard files spells and utility cards as the player's
    // whatever the toggles show.
    allianceToggleGroupObject->SetActive(isOn);
}

void KM_CardEditor_CardEditorControlMenu::Confirm() {
    if (_OnClose) _OnClose();
    SetActive(false);
}

void KM_CardEditor_CardEditorControlMenu::EditCard() {
    if (_OnEditCardClick) _OnEditCardClick(originalCardData);
    SetActive(false);
}

// Runs the callback but does not hide this menu. AddCard relies on that to go on with the new
// card, while DeleteCard has to hide the menu itself.
void KM_CardEditor_CardEditorControlMenu::Close() {
    if (_OnClose) _OnClose();
}

// ALL stands for no toggle being on. PrepareConfirmChangeID and AddCard both stop on it, since it
// names no database or data file.
KM_CardType KM_CardEditor_CardEditorControlMenu::ChosenType() const {
    if (utilityToggle->IsOn()) return KM_CardType::UTILITY;
    if (spellToggle->IsOn()) return KM_CardType::SPELL;
    return squadToggle->IsOn() ? KM_CardType::SQUAD : KM_CardType::ALL;
}

// Whatever is neither squad nor spell ends up at the utility cards, ALL included, so callers must
// rule ALL out first.
KM_SO_CardDatabase& KM_CardEditor_CardEditorControlMenu::DatabaseOf(KM_CardType type) const {
    if (type == KM_CardType::SQUAD) return *squadDatabase;
    if (type == KM_CardType::SPELL) return *spellDatabase;
    return *utilityCardDatabase;
}

void KM_CardEditor_CardEditorControlMenu::PrepareConfirmChangeID() {
    const std::string id = titleEditorUI->TypedTitle();
    const bool isNew = state == State::CREATE;
    const KM_CardType type = isNew ? ChosenType() : originalCardData->CardType();
    if (type == KM_CardType::ALL) return;
    // A card's own ID is not a duplicate of itself; without this exception, accepting an unchanged
    // title would be turned down.
    const bool isOwnID = !isNew && id == originalCardData->CardID();
    // Duplicates are looked for within one type, so this check does not stop a spell from taking
    // the ID of a squad.
    if (!titleEditorUI->CheckTitle(!isOwnID && DatabaseOf(type).CheckIfModdedCardWithSameIDExist(id))) return;
    isNew ? AddCard() : ChangeCardID();
}

// Builds the complete record of a fresh card: first the part common to all types, then what spells
// or squads need in addition. A utility card has the common part alone.
Json KM_CardEditor_CardEditorControlMenu::NewRecord(KM_CardType type, const std::string& id) const {
    using CardFiles::Number;
    Json record = Json::Object();
    // These hold text keys and not the texts. AddCard stores the texts under the same keys, so
    // both must build them from the same type and ID.
    record.Set("name", CardFiles::NameKey(type, id)).Set("desc", CardFiles::DescKey(type, id));
    record.Set("image_id", defaultCardIconImageID).Set("tier", "1").Set("shop_cost", "0").Set("pool_type", "BASE");
    // Amounts such as level and mana cost are written as strings, "10" and not 10, while yes-or-no
    // values are real booleans.
    record.Set("level", "1").Set("mana_cost", "10").Set("upgrade_to", Json::Array());
    record.Set("card_effect", Json::Array()).Set("discard_behavior", "").Set("in_hand_behavior", "");
    record.Set("perk_data", "").Set("appear_in_shop", true).Set("target_commanders", "UNIVERSAL");
    if (type == KM_CardType::SPELL) {
        record.Set("is_damaging_spell", false).Set("spell_effect", Json::Array());
        record.Set("spell_targeting", defaultTargeting).Set("sfx", defaultSpellSFX);
        record.Set("visual_effect", defaultVisualEffect);
    } else if (type == KM_CardType::SQUAD) {
        record.Set("unit_size", defaultUnitSize).Set("unit_count", std::to_string(defaultUnitCount));
        record.Set("health", std::to_string(defaultHealth)).Set("armor", Number(defaultArmor));
        record.Set("view_distance", Number(defaultViewDistance)).Set("move_speed", Number(defaultMoveSpeed));
        record.Set("is_boss", false).Set("is_tower", false).Set("sfx", defaultUnitSpawnSfx);
        record.Set("ability", Json::Array()).Set("attack_type", defaultAttackType);
        record.Set("damage_min", Number(defaultDamageMin)).Set("damage_max", Number(defaultDamageMax));
        record.Set("crit_rate", Number(defaultCritRate)).Set("crit_multiplier", Number(defaultCritDamage));
        record.Set("hits_per_attack", std::to_string(defaultHitsPerAttack)).Set("hits_delay", Number(defaultHitDelay));
        record.Set("attack_count_before_rest", std::to_string(defaultAttackCountBeforeRest));
        record.Set("rest_time", Number(defaultRestTime)).Set("attack_speed", Number(defaultAttackSpeed));
        record.Set("attack_range", Number(defaultAttackRange)).Set("ignore_armor", false).Set("target_self", false);
        record.Set("attack_area", defaultAttackArea).Set("attack_targeting", "HOSTILES");
        record.Set("attack_anim", defaultAttackAnim).Set("head", defaultHead);
        record.Set("arm_sprite_left", defaultArmLeft).Set("arm_sprite_right", defaultArmRight);
        record.Set("body", defaultBody);
    }
    return record;
}

void KM_CardEditor_CardEditorControlMenu::AddCard() {
    const KM_CardType type = ChosenType();
    if (type == KM_CardType::ALL) return;
    const std::string id = titleEditorUI->TypedTitle();
    // Short-circuits for spells and utility cards, so a leftover setting of the side toggle has no
    // effect on them.
    const bool playerSide = type != KM_CardType::SQUAD || ashenDominionToggle->IsOn();

    ModuleEdit edit;
    const Json record = NewRecord(type, id);
    // Placeholder texts in English, so that the keys named in the record lead to something from
    // the start.
    edit.SetText(CardFiles::NameKey(type, id), "default_name", "en");
    edit.SetText(CardFiles::DescKey(type, id), "default_desc", "en");
    CardFiles::Group(edit, type, playerSide).Set(id, record);
    if (!edit.Commit()) return (void)titleEditorUI->titleWarningText->SetText(edit.Problem());

    // Uses the very record that was committed, so the card in memory starts out equal to the
    // stored one.
    KM_SO_CardData* card = CardFiles::Reload(*jsonManager, DatabaseOf(type), type, id, record, playerSide);
    Close();
    titleEditorUI->ToggleTitleEditor(false);
    // Comes after Close has rebuilt the grid. It also moves the state from CREATE to EDIT, so that
    // the next accepted title renames this card and does not add another.
    if (card) ShowCardEditor_Edit(card);
}

void KM_CardEditor_CardEditorControlMenu::CloneCard() {
    KM_SO_CardData& source = *originalCardData;
    const KM_CardType type = source.CardType();
    const std::string newID = source.CardID() + kCloneSuffix;
    KM_SO_CardDatabase& database = DatabaseOf(type);
    // Checked before any edit is begun, so that an earlier copy is not overwritten.
    if (database.GetCardDataById(newID)) {
        Log::Info("card with same name already exist!");
        return Close();
    }
    // The copy's id comes from a file that may have been written by hand: it is held to the rule of a typed one.
    if (const std::string problem = FieldRules::NameProblem(newID); !problem.empty()) return EditorForms::Tell(problem);
    ModuleEdit edit;
    const Json* found = CardFiles::Record(edit, source, ashenDominionFaction);
    // Without a stored record there is nothing to copy, and the edit is dropped uncommitted.
    if (!found) return Close();

    // Copied by value, so that the new text keys set below do not end up in the source card's
    // record.
    Json record = *found;
    const bool playerSide = CardFiles::IsPlayerSide(source, ashenDominionFaction);
    const std::string nameKey = CardFiles::NameKey(type, newID);
    const std::string descKey = CardFiles::DescKey(type, newID);
    // Both texts are copied while the record still holds the source's keys; once those are
    // replaced, the old texts could no longer be found through it.
    edit.CopyText(record["name"].AsString(), nameKey);
    edit.CopyText(record["desc"].AsString(), descKey);
    record.Set("name", nameKey).Set("desc", descKey);
    CardFiles::Group(edit, type, playerSide).Set(newID, record);
    if (!edit.Commit()) return (void)titleEditorUI->titleWarningText->SetText(edit.Problem());
    // Made from its record, evolutions included, so that the copy's first save does not drop them.
    CardFiles::Reload(*jsonManager, database, type, newID, record, playerSide);
    // originalCardData still points to the source, so the menu goes on working with that card and
    // not with the copy.
    Close();
}

void KM_CardEditor_CardEditorControlMenu::DeleteCard() {
    KM_SO_CardData* card = originalCardData;
    const KM_CardType type = card->CardType();
    ModuleEdit edit;
    // The side has to be known here, as squads of the two sides are kept in separate groups.
    CardFiles::Group(edit, type, CardFiles::IsPlayerSide(*card, ashenDominionFaction)).Remove(card->CardID());
    // An empty new ID means removal: after "Archer" is deleted, a list of "Archer" and "Ranger"
    // keeps just "Ranger".
    const std::vector<std::string> changed = ChangeAllEvolutionTargetID(edit, type, card->CardID(), "");
    if (!edit.Commit()) return (void)titleEditorUI->titleWarningText->SetText(edit.Problem());

    DatabaseOf(type).DeleteCardFromDatabaseByCardData(card);
    ChangeEvolutionTargetsInMemory(type, changed, card->CardID(), "");
    Close();
    // Close leaves the menu up, and it would still offer actions on a card that is gone.
    SetActive(false);
}

void KM_CardEditor_CardEditorControlMenu::ChangeCardID() {
    KM_SO_CardData* card = originalCardData;
    const KM_CardType type = card->CardType();
    // Held as a copy, because the card's ID may be replaced below while the old one is still
    // needed to find references.
    const std::string oldID = card->CardID();
    const std::string newID = titleEditorUI->TypedTitle();
    const bool playerSide = CardFiles::IsPlayerSide(*card, ashenDominionFaction);

    ModuleEdit edit;
    // Null when the title is unchanged or the card has no stored record. In both cases no record
    // or text is moved.
    Json* found = oldID != newID ? CardFiles::Record(edit, *card, ashenDominionFaction) : nullptr;
    std::optional<Json> record;
    if (found) {
        // Copied out before the old entry is removed from its group, because found points at that
        // entry.
        record = *found;
        const std::string nameKey = CardFiles::NameKey(type, newID);
        const std::string descKey = CardFiles::DescKey(type, newID);
        // The old keys are read from the record here, so the texts must be moved before the record
        // gets its new keys.
        edit.MoveText((*record)["name"].AsString(), nameKey);
        edit.MoveText((*record)["desc"].AsString(), descKey);
        record->Set("name", nameKey).Set("desc", descKey);
        Json& group = CardFiles::Group(edit, type, playerSide);
        // Renaming "Archer" to "Scout" takes the entry out under "Archer" and puts it back under
        // "Scout", on the same side.
        group.Remove(oldID);
        group.Set(newID, *record);
    }
    // Runs after the record has moved, so a card that lists itself in "upgrade_to" is found under
    // its new ID and corrected too.
    const std::vector<std::string> changed = ChangeAllEvolutionTargetID(edit, type, oldID, newID);
    if (!edit.Commit()) return (void)titleEditorUI->titleWarningText->SetText(edit.Problem());

    ChangeEvolutionTargetsInMemory(type, changed, oldID, newID);
    if (record) {
        DatabaseOf(type).DeleteCardFromDatabaseByCardData(card);
        // Read back from the edit because record was copied before the evolution targets were
        // changed. For a card that upgrades to itself, that copy would still name the old ID.
        const Json written = CardFiles::Group(edit, type, playerSide)[newID];
        if (KM_SO_CardData* renamed =
                CardFiles::Reload(*jsonManager, DatabaseOf(type), type, newID, written, playerSide))
            originalCardData = renamed;
    } else {
        // No record was moved, so the same card object stays in the database and takes the ID
        // directly. The database is told to forget its IDs after that, not before.
        card->SetCardID(newID);
        DatabaseOf(type).ForgetModCardIds();
    }
    Close();
    titleEditorUI->ToggleTitleEditor(false);
    titleEditorUI->currentTitleText->SetText(kRenamedCaption + newID);
    titleEditorUI->titleInputField->SetText(newID);
}

// Replaces oldCardID in the "upgrade_to" lists of one type's cards, or removes it when newCardID
// is empty, and returns the IDs of the cards it touched. If "Archer" upgrades to "Ranger" and
// "Ranger" becomes "Scout", the result is "Archer". The changes stay in the edit until the caller
// commits it.
std::vector<std::string> KM_CardEditor_CardEditorControlMenu::ChangeAllEvolutionTargetID(ModuleEdit& edit,
                                                                                         KM_CardType type,
                                                                                         const std::string& oldCardID,
                                                                                         const std::string& newCardID) {
    std::vector<std::string> changed;
    const auto process = [&](Json& group) {
        for (auto& [id, node] : group.Members()) {
            const size_t before = changed.size();
            ProcessCardNodeEvolutionTargetID(oldCardID, newCardID, node, changed);
            // ProcessCardNodeEvolutionTargetID does not know the card's ID, so it appends an empty
            // entry as a sign of a match, and the ID is filled in here.
            if (changed.size() > before) changed.back() = id;
        }
    };
    if (type != KM_CardType::SQUAD) {
        // For these types the cards sit directly at the top of the data, whereas squads are split
        // by side one level down.
        process(edit.Data(CardFiles::DataFile(type)));
    } else {
        Json& data = edit.Data(CardFiles::DataFile(type));
        // Both sides are searched whichever one the card belongs to, so a reference from the other
        // side is not left behind. A side that is absent from the data is skipped.
        for (const char* side : {"player_squad", "enemy_squad"}) {
            if (Json* group = data.Find(side)) process(*group);
        }
    }
    return changed;
}

void KM_CardEditor_CardEditorControlMenu::ProcessCardNodeEvolutionTargetID(const std::string& oldCardID,
                                                                           const std::string& newCardID, Json& cardNode,
                                                                           std::vector<std::string>& changed) {
    Json* upgrades = cardNode.IsObject() ? cardNode.Find("upgrade_to") : nullptr;
    // A card without a list of upgrades has nothing to change and is not reported.
    if (!upgrades || !upgrades->IsArray()) return;
    bool matched = false;
    std::vector<Json>& items = upgrades->Items();
    // Goes backwards because RemoveAt shifts the later items down. Removing "A" from "A", "B", "A"
    // drops index 2, passes over index 1 and drops index 0, which leaves "B".
    for (int i = Count(items) - 1; i >= 0; --i) {
        if (items[i].AsString() != oldCardID) continue;
        matched = true;
        if (newCardID.empty()) {
            upgrades->RemoveAt(i);
        } else {
            items[i] = Text(newCardID);
        }
    }
    // Adds one entry per card however many of its targets matched, as the caller fills in just the
    // last one.
    if (matched) changed.emplace_back();
}

// Repeats in the loaded cards what ChangeAllEvolutionTargetID did to the records. It is called
// after a successful commit, with the list that function returned, so cards whose records were not
// changed are left alone.
void KM_CardEditor_CardEditorControlMenu::ChangeEvolutionTargetsInMemory(KM_CardType type,
                                                                         const std::vector<std::string>& changed,
                                                                         const std::string& oldCardID,
                                                                         const std::string& newCardID) {
    for (KM_SO_CardData* card : DatabaseOf(type).GetCardDataList_Mod()) {
        // The count serves as a test for membership: any number above zero means that this card's
        // record was changed.
        if (std::ranges::count(changed, card->CardID())) card->ChangeCardEvolutionID(oldCardID, newCardID);
    }
}
