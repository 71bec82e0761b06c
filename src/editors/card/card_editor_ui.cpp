/*
 * Runs the page on which one card's texts, icon, stats, effects and evolutions are edited, with a
 * preview that follows the fields. ShowCardGeneralEditor takes the card and fills the widget
 * groups from it, then from its record in the module's file where the two can differ. The field
 * callbacks change only what is on the page; Save checks the fields, writes them into the record,
 * commits and has the card loaded anew. The methods share originalCardData, which a save replaces,
 * so a card must have been shown before they run. They also share m_Written and m_Shown, two
 * snapshots of the record that are renewed whenever the widgets are refilled.
 */
#include "editors/card/card_editor_ui.h"

#include "battle/units/factions.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/play/discard_behavior.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/image_ui_group.h"
#include "content/editor_widgets/ui_group.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/widgets/dropdown_ui.h"
#include "core/shell/localizer.h"
#include "editors/card/card_files.h"
#include "editors/card/card_search_widgets.h"
#include "editors/card/spell_editor_ui.h"
#include "editors/card/squad_editor_ui.h"
#include "editors/common/field_rules.h"
#include "engine/data/enums.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

REGISTER_TYPE(KM_CardEditor_UIGroup_CardStatContent);
REGISTER_TYPE(KM_CardEditorUI);

namespace {
constexpr const char* kUniversal = "UNIVERSAL";
constexpr const char* kSaved = "CARD SAVED SUCCESSFULLY";
// Counted in characters, not bytes. The message in CheckIfAllFieldIsAllowed spells the number out,
// so the two must change together.
constexpr int kShortestName = 3;
// The order carries meaning: a tier is stored as its position here plus one, so RARE at index 2 is
// saved as "3".
const std::vector<std::string> kTiers{"COMMON", "UNCOMMON", "RARE", "EPIC"};

/// Every kind of card reads its costs alike.
FieldRules::Place CardPlace(const char* key) {
    return {&KM_SO_Module::utility_data_Asset, key};
}

// Gives the first option that equals the text exactly, or -1 when none does. Callers must deal
// with the -1 before they use the result as a dropdown value.
int IndexOf(const Ref<KM_DropdownUI>& dropdown, const std::string& text) {
    const std::vector<std::string>& options = dropdown->dropdown->Options();
    const auto found = std::ranges::find(options, text);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}
}  // namespace

void KM_CardEditor_UIGroup_CardStatContent::Describe(Fields& fields) {
    fields.Required("commanderDatabase", commanderDatabase).Required("tierDropdown", tierDropdown);
    fields.Required("poolDropdown", poolDropdown).Required("commanderDropdown", commanderDropdown);
    fields.Required("manaCostInputField", manaCostInputField).Required("appearInShopToggle", appearInShopToggle);
    fields.Required("shopCostInputField", shopCostInputField).Required("baseCardToggle", baseCardToggle);
    fields.Required("upgradedCardToggle", upgradedCardToggle).Required("noDiscardBehavior", noDiscardBehavior);
    fields.Required("destroyDiscardBehavior", destroyDiscardBehavior);
    fields.Required("exhaustDiscardBehavior", exhaustDiscardBehavior);
    fields.Required("cardEvolutionListGroup", cardEvolutionListGroup);
    fields.Required("cardEffectDatabase", cardEffectDatabase);
}

// The option lists have to exist before InitStat runs, because it selects by index into them.
// Pools are listed under their enum names, the same text InitStat looks up and WriteTo stores.
void KM_CardEditor_UIGroup_CardStatContent::OnCreated() {
    tierDropdown->PopulateDropdown(kTiers);
    std::vector<std::string> pools;
    for (const PoolTypes pool : EnumValues<PoolTypes>()) pools.push_back(EnumName(pool));
    poolDropdown->PopulateDropdown(pools);
    std::vector<std::string> commanders{kUniversal};
    for (const KM_SO_CommanderData* commander : commanderDatabase->GetAllCommanderData())
        commanders.push_back(commander->commanderName);
    commanderDropdown->PopulateDropdown(commanders);
    upgradedCardToggle->onValueChanged.Add(this, &KM_CardEditor_UIGroup_CardStatContent::OnCardUpgradeToggle);
}

// Only a base card shows the evolution list. Hiding the list does not empty it;
// SaveCardEvolutionContent looks at the base card toggle to decide whether its entries are saved.
void KM_CardEditor_UIGroup_CardStatContent::OnCardUpgradeToggle(bool enabled) {
    cardEvolutionListGroup->SetActive(!enabled);
}

// Fills the fields from the card in memory. InitStatsContent then lets ShowAsWritten go over the
// two costs with what the file holds.
void KM_CardEditor_UIGroup_CardStatContent::InitStat(const KM_SO_CardData& card) {
    // Tiers count from 1 and the dropdown from 0, so tier 3 selects index 2. Values outside the
    // list go to its nearest end: tier 0 gives -1 and becomes 0, tier 9 gives 8 and becomes 3.
    tierDropdown->dropdown->SetValue(std::clamp(card.CardTier() - 1, 0, Count(kTiers) - 1));
    // A pool name that is not among the options gives -1, which the max turns into the first
    // option.
    poolDropdown->dropdown->SetValue(std::max(IndexOf(poolDropdown, EnumName(card.PoolType())), 0));
    // Runs compare a card's owner with the commanders' ids, so the id is stored and its name shown.
    const KM_SO_CommanderData* owner = commanderDatabase->GetCommanderByID(card.OwnerCommanderID());
    const int ownerIndex = IndexOf(commanderDropdown, owner ? owner->commanderName : kUniversal);
    if (ownerIndex >= 0) commanderDropdown->dropdown->SetValue(ownerIndex);
    appearInShopToggle->SetIsOn(card.AppearInShop());
    shopCostInputField->SetText(std::to_string(card.ShopCost()));
    manaCostInputField->SetText(std::to_string(card.UsageCost()));
    EditorForms::Tint(shopCostInputField, true);
    EditorForms::Tint(manaCostInputField, true);
    // The page knows two states only: a level above 1 counts as upgraded, whatever its number.
    const bool upgraded = card.CardLevel() > 1;
    baseCardToggle->SetIsOn(!upgraded);
    upgradedCardToggle->SetIsOn(upgraded);
    // Called outright, so that the list's visibility is right even if setting the toggle raised no
    // event.
    OnCardUpgradeToggle(upgradedCardToggle->IsOn());
    const KM_SO_DiscardBehavior* discard = card.DiscardBehavior();
    if (!discard || discard == cardEffectDatabase->cardDiscardBehavior_Destroy ||
        discard == cardEffectDatabase->cardDiscardBehavior_Exhaust) {
        noDiscardBehavior->SetIsOn(!discard);
        // The null test comes first so that a card without a behavior cannot match a database
        // entry that is itself null.
        destroyDiscardBehavior->SetIsOn(discard && discard == cardEffectDatabase->cardDiscardBehavior_Destroy);
        exhaustDiscardBehavior->SetIsOn(discard && discard == cardEffectDatabase->cardDiscardBehavior_Exhaust);
    }
}

// Turns the shown commander name back into what the record stores. A name the database cannot find
// falls back to the universal owner.
std::string KM_CardEditor_UIGroup_CardStatContent::GetCommanderDropdownID() const {
    const std::string chosen = commanderDropdown->GetDropdownValueString();
    if (chosen == kUniversal) return kUniversal;
    const KM_SO_CommanderData* commander = commanderDatabase->GetCommanderDataByName(chosen);
    // The id, not the name: a run gives a card to the commander whose id it names.
    return commander ? commander->commanderID : kUniversal;
}

// Must run after InitStat: both fill the cost fields, and the record's own text has to have the
// last word.
void KM_CardEditor_UIGroup_CardStatContent::ShowAsWritten(const Json& record) {
    EditorForms::ShowAsWritten(manaCostInputField, record, CardPlace("mana_cost"));
    EditorForms::ShowAsWritten(shopCostInputField, record, CardPlace("shop_cost"));
}

// Gives the problems of both costs joined together, or an empty string when there are none. It is
// not const in effect: a blank cost is filled in on the page before it is judged.
std::string KM_CardEditor_UIGroup_CardStatContent::CheckIfInputValuesAreCorrect() {
    std::string problems;
    for (const auto& [field, key] : {std::pair{manaCostInputField, "mana_cost"}, {shopCostInputField, "shop_cost"}}) {
        // A blank cost means zero. Writing it into the field lets the check and WriteTo see the
        // same text.
        if (field->Text().empty()) field->SetText("0");
        // In the loader's words: what it would name is not saved.
        problems += EditorForms::NumberProblem(field, CardPlace(key));
    }
    return problems;
}

// Sets the stat keys in a record that already exists and leaves its other keys alone. If no toggle
// of the level or discard group is on, that group's key also stays as the record has it.
void KM_CardEditor_UIGroup_CardStatContent::WriteTo(Json& record) const {
    if (baseCardToggle->IsOn()) {
        record.Set("level", "1");
    } else if (upgradedCardToggle->IsOn()) {
        record.Set("level", "2");
    }
    if (noDiscardBehavior->IsOn()) {
        record.Set("discard_behavior", "");
    } else if (destroyDiscardBehavior->IsOn()) {
        record.Set("discard_behavior", "DESTROY");
    } else if (exhaustDiscardBehavior->IsOn()) {
        record.Set("discard_behavior", "EXHAUST");
    }
    // The reverse of the step in InitStat: EPIC at index 3 is written as "4".
    record.Set("tier", std::to_string(tierDropdown->GetDropdownValueIndex() + 1));
    record.Set("shop_cost", shopCostInputField->Text());
    record.Set("pool_type", poolDropdown->GetDropdownValueString());
    record.Set("appear_in_shop", appearInShopToggle->IsOn());
    record.Set("target_commanders", GetCommanderDropdownID());
    record.Set("mana_cost", manaCostInputField->Text());
}

void KM_CardEditorUI::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase).Required("spellDatabase", spellDatabase);
    fields.Required("utilityCardDatabase", utilityCardDatabase).Required("cardEffectsDatabase", cardEffectsDatabase);
    fields.Required("saveButton", saveButton).Required("revertButton", revertButton);
    fields.Required("exitCardEditorButton", exitCardEditorButton).Required("nameEditorUI", nameEditorUI);
    fields.Required("descEditorUI", descEditorUI).Required("iconContentEditorUI", iconContentEditorUI);
    fields.Required("cardStatContentUI", cardStatContentUI).Required("cardEffectUI", cardEffectUI);
    fields.Required("perkDataUI", perkDataUI).Required("inHandBehaviorUI", inHandBehaviorUI);
    // The two panels are the scene's: the page alone, as a template, has none.
    fields.Required("cardEvolutionUI", cardEvolutionUI)("spellEditorUI", spellEditorUI)("squadEditorUI", squadEditorUI);
    fields.Required("showSpellEditorButton", showSpellEditorButton);
    fields.Required("showSquadEditorButton", showSquadEditorButton);
    fields.Required("utilityPreviewCard", utilityPreviewCard).Required("spellPreviewCard", spellPreviewCard);
    fields.Required("squadPreviewCard", squadPreviewCard).Required("consoleText", consoleText);
    fields.Required("ashenDominionFaction", ashenDominionFaction)
        .Required("lanternAccordFaction", lanternAccordFaction);
}

// Wires the widgets to this page once. The edit callbacks read the widgets when they fire, so they
// need no rewiring when another card is shown.
void KM_CardEditorUI::OnCreated() {
    using Self = KM_CardEditorUI;
    saveButton->onClick.Add(this, &Self::Save);
    revertButton->onClick.Add(this, &Self::Revert);
    iconContentEditorUI->AssignOnEditorToggleButtonClickedAction([this] { StartEditCardIcon(); });
    iconContentEditorUI->AssignOnShowCurrentPreviewImageAction([this] { ChangeCardPreviewIcon(); });
    nameEditorUI->AssignOnInputValueChangedAction([this] { ChangeCardName(); });
    descEditorUI->AssignOnInputValueChangedAction([this] { ChangeCardDesc(); });
    cardStatContentUI->tierDropdown->Init([this](int) { ChangeCardTier(); });
    cardStatContentUI->upgradedCardToggle->onValueChanged.Add(this, &Self::ChangeCardUpgradeState);
    cardStatContentUI->manaCostInputField->onValueChanged.Add(this, &Self::ChangeCardManaCost);
    // The description on the preview also carries the discard behavior's text, so switching any of
    // these toggles has to redraw it.
    for (const Ref<Toggle>& discard : {cardStatContentUI->destroyDiscardBehavior,
                                       cardStatContentUI->exhaustDiscardBehavior, cardStatContentUI->noDiscardBehavior})
        discard->onValueChanged.Add(this, [this](bool) { ChangeCardDesc(); });
    showSpellEditorButton->onClick.Add(this, &Self::ShowSpellEditor);
    showSquadEditorButton->onClick.Add(this, &Self::ShowSquadEditor);
    exitCardEditorButton->onClick.Add(this, &Self::OnExitButtonClicked);
    // The squad and spell panels are optional, so each is tested before it is wired. Their save
    // hands back a card object, and without onSaved this page would go on working with the earlier
    // one.
    if (squadEditorUI) {
        squadEditorUI->OnExitAction = [this] { FinishEditSquad(); };
        squadEditorUI->onSaved = [this](KM_SO_CardData* saved) { TakeSavedCard(saved); };
    }
    if (spellEditorUI) spellEditorUI->onSaved = [this](KM_SO_CardData* saved) { TakeSavedCard(saved); };
}

// Reads through originalCardData without a test, so a card must have been set. Hide, which may run
// before that, tests the pointer first.
KM_CardType KM_CardEditorUI::CardType() const {
    return originalCardData->CardType();
}

// Any type that is neither squad nor spell ends at the utility database, so a new card type needs
// a branch of its own here.
KM_SO_CardDatabase& KM_CardEditorUI::Database() const {
    if (CardType() == KM_CardType::SQUAD) return *squadDatabase;
    if (CardType() == KM_CardType::SPELL) return *spellDatabase;
    return *utilityCardDatabase;
}

// The order matters: originalCardData is set first because every Init step reads it, and
// NoteWhatIsShown comes last because it reads the filled widgets back.
void KM_CardEditorUI::ShowCardGeneralEditor(KM_SO_CardData* cardData) {
    KM_TooltipManager::Instance()->HideTooltips();
    originalCardData = cardData;
    InitTextContent();
    InitStatsContent();
    InitEffectContent();
    InitEvolutionContent();
    const bool isSquad = CardType() == KM_CardType::SQUAD;
    // A squad has no icon to pick here, so the whole block around the picker is hidden. WriteForms
    // makes the same exception and leaves a squad's image_id alone.
    iconContentEditorUI->Object()->Parent()->SetActive(!isSquad);
    if (!isSquad) InitImageContent_Icon();
    InitPreview();
    // The button needs both the right card type and an existing panel. ShowSpellEditor and
    // ShowSquadEditor rely on this and use their panel without a test.
    showSpellEditorButton->SetActive(spellEditorUI && CardType() == KM_CardType::SPELL);
    showSquadEditorButton->SetActive(squadEditorUI && isSquad);
    iconContentEditorUI->ToggleImagePickerVisibility(false);
    iconContentEditorUI->ToggleEditorToggleButtonVisibility(true);
    consoleText->SetText("");
    NoteWhatIsShown();
}

// Takes two snapshots of the record: as the file has it, and as it looks once the untouched forms
// are written over it. Where they differ, the widgets changed something the modder did not. A
// record with no shop_cost key, for example, has none in m_Written but gets one in m_Shown.
void KM_CardEditorUI::NoteWhatIsShown() {
    // This edit is never committed. It only gives WriteForms something to write into.
    ModuleEdit reading;
    Json* record = CardFiles::Record(reading, *originalCardData, ashenDominionFaction);
    // Copied before WriteForms runs, since that call changes the same record in place.
    m_Written = record ? *record : Json();
    if (record) WriteForms(reading, *record);
    m_Shown = record ? *record : Json();
}

// The single place where the page's fields go into a record. NoteWhatIsShown and Save both use it,
// which is what makes m_Shown comparable with a later save; a new field must be written here and
// not in Save alone.
void KM_CardEditorUI::WriteForms(ModuleEdit& edit, Json& record) const {
    SaveTextContent(edit, record, "desc", descEditorUI->GetEditorTextContent());
    SaveTextContent(edit, record, "title", nameEditorUI->GetEditorTextContent());
    if (CardType() != KM_CardType::SQUAD) SaveCardIconContent(record, iconContentEditorUI->GetImageID());
    SaveCardStats(record);
    SaveCardEffects(record);
    SaveCardEvolutionContent(record);
}

// Shows the one preview widget that fits the card type and draws the card in it. The Change
// methods depend on this, as they update whichever preview is active.
void KM_CardEditorUI::InitPreview() {
    const KM_CardType type = CardType();
    utilityPreviewCard->SetActive(type == KM_CardType::UTILITY);
    spellPreviewCard->SetActive(type == KM_CardType::SPELL);
    squadPreviewCard->SetActive(type == KM_CardType::SQUAD);
    if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(originalCardData)) {
        utilityPreviewCard->Init(utility, std::nullopt);
        utilityPreviewCard->UpdateButtonWithAssignedData(0);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(originalCardData)) {
        spellPreviewCard->Init(spell, std::nullopt);
        spellPreviewCard->UpdateButtonWithAssignedData(0);
    } else if (auto* squad = dynamic_cast<KM_SO_SquadData*>(originalCardData)) {
        Ref<KM_UnitModelViewer> viewer = squadPreviewCard->UnitModelViewer();
        // A viewer the widget already holds is used again while it is active. A free one is taken
        // only otherwise, so repeated calls do not take up a viewer each time.
        if (!viewer || !viewer->IsActive()) viewer = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
        squadPreviewCard->Init(squad, std::nullopt, viewer, true);
        squadPreviewCard->UpdateButtonWithAssignedData(0);
    }
}

void KM_CardEditorUI::InitTextContent() {
    // Clears the mark that a name refused by CheckIfAllFieldIsAllowed may have left on the field.
    nameEditorUI->SetTextContentEditorState(true);
    const std::string language = KM_Localizer::CurrentLanguage().LangCode();
    const auto show = [&](const Ref<KM_Editor_UIGroup_TextContent>& group, const KM_TextContentIdentifier& text) {
        group->InitEditorContent(
            KM_Localizer::GetTextContentFromPoolAllByLanguage(text.m_TranslationKey, "mod", language),
            text.m_TranslationType, text.m_TranslationKey);
    };
    show(nameEditorUI, originalCardData->cardNameTextContent_Mod);
    show(descEditorUI, originalCardData->cardDescTextContent_Mod);
}

// When the file has no record of the card, the values from the card in memory stay in the fields.
void KM_CardEditorUI::InitStatsContent() {
    cardStatContentUI->InitStat(*originalCardData);
    ModuleEdit reading;
    if (const Json* record = CardFiles::Record(reading, *originalCardData, ashenDominionFaction))
        cardStatContentUI->ShowAsWritten(*record);
}

void KM_CardEditorUI::InitEffectContent() {
    cardEffectUI->InitEffectList(originalCardData->CardEffects());
    perkDataUI->InitPerk(originalCardData->PerkData());
    inHandBehaviorUI->InitInHandBehavior(originalCardData->InHandBehavior());
    // The loader leaves out what it does not know; the modder must see it, or the next save would drop it.
    ModuleEdit reading;
    const Json* record = CardFiles::Record(reading, *originalCardData, ashenDominionFaction);
    if (!record) return;
    const KM_SO_CardEffectsDatabase& effects = *cardEffectsDatabase;
    cardEffectUI->FillIds(ModuleEntry(*record).Texts("card_effect"),
                          [&](const std::string& id) { return effects.GetCardEffectByID(id); });
    perkDataUI->FillId((*record)["perk_data"].AsString(),
                       [&](const std::string& id) { return effects.GetPerkDataById(id); });
    inHandBehaviorUI->FillId((*record)["in_hand_behavior"].AsString(),
                             [&](const std::string& id) { return effects.GetInHandBehaviorById(id); });
}

void KM_CardEditorUI::InitEvolutionContent() {
    // Only a mod's card gets its evolutions filled in. The check and the save of evolutions test
    // isMod as well.
    if (!originalCardData->isMod) return;
    std::vector<KM_SO_CardData*> cards;
    for (const std::string& id : originalCardData->CardUpgradeChoiceDataIDList()) {
        // Ids the database does not know are passed over here, because this list takes card
        // objects. FillIds below is given the ids as the record names them.
        if (KM_SO_CardData* card = Database().GetCardDataById(id)) cards.push_back(card);
    }
    cardEvolutionUI->InitCardEvolutionList(originalCardData->CardID(), cards, CardType());
    // An evolution the game does not know would be dropped by the next save, which says it saved.
    ModuleEdit reading;
    const Json* record = CardFiles::Record(reading, *originalCardData, ashenDominionFaction);
    if (!record) return;
    const KM_SO_CardDatabase& database = Database();
    cardEvolutionUI->FillIds(ModuleEntry(*record).Texts("upgrade_to"),
                             [&](const std::string& id) { return database.GetCardDataById(id); });
}

void KM_CardEditorUI::InitImageContent_Icon() {
    iconContentEditorUI->InitEditorContent(originalCardData->CardIconSpriteImageID());
}

// Runs over all three previews through their common base type, and the active test picks the one
// on show. The other Change methods for text, tier, level and mana work the same way.
void KM_CardEditorUI::ChangeCardName() {
    const std::string name = nameEditorUI->GetEditorTextContent();
    for (const Ref<KM_CardInventoryButton> preview :
         {Ref<KM_CardInventoryButton>(utilityPreviewCard), Ref<KM_CardInventoryButton>(spellPreviewCard),
          Ref<KM_CardInventoryButton>(squadPreviewCard)}) {
        if (preview->IsActive()) preview->UpdateButtonNameByString(name);
    }
}

// Takes the discard behavior from the toggles and not from the card, which does not change until a
// save. Exhaust is looked at first, then destroy; with neither on, no behavior text is passed
// along.
void KM_CardEditorUI::ChangeCardDesc() {
    const KM_CardEditor_UIGroup_CardStatContent& stats = *cardStatContentUI;
    const KM_SO_DiscardBehavior* discard =
        stats.exhaustDiscardBehavior->IsOn()   ? cardEffectsDatabase->cardDiscardBehavior_Exhaust
        : stats.destroyDiscardBehavior->IsOn() ? cardEffectsDatabase->cardDiscardBehavior_Destroy
                                               : nullptr;
    const std::string localization = discard ? discard->LocalizationID() : "";
    const std::string desc = descEditorUI->GetEditorTextContent();
    for (const Ref<KM_CardInventoryButton> preview :
         {Ref<KM_CardInventoryButton>(utilityPreviewCard), Ref<KM_CardInventoryButton>(spellPreviewCard),
          Ref<KM_CardInventoryButton>(squadPreviewCard)}) {
        if (preview->IsActive()) preview->UpdateButtonDescByData(desc, localization);
    }
}

void KM_CardEditorUI::ChangeCardTier() {
    const int tier = cardStatContentUI->tierDropdown->GetDropdownValueIndex() + 1;
    for (const Ref<KM_CardInventoryButton> preview :
         {Ref<KM_CardInventoryButton>(utilityPreviewCard), Ref<KM_CardInventoryButton>(spellPreviewCard),
          Ref<KM_CardInventoryButton>(squadPreviewCard)}) {
        if (preview->IsActive()) preview->UpdateRarityIconImage(tier);
    }
}

void KM_CardEditorUI::ChangeCardUpgradeState(bool upgraded) {
    for (const Ref<KM_CardInventoryButton> preview :
         {Ref<KM_CardInventoryButton>(utilityPreviewCard), Ref<KM_CardInventoryButton>(spellPreviewCard),
          Ref<KM_CardInventoryButton>(squadPreviewCard)}) {
        if (preview->IsActive()) preview->ToggleLevelupFrame(upgraded);
    }
}

// Shows the text just as it is typed, even when it is no valid number. It is judged only on
// saving.
void KM_CardEditorUI::ChangeCardManaCost(const std::string& manaCostString) {
    for (const Ref<KM_CardInventoryButton> preview :
         {Ref<KM_CardInventoryButton>(utilityPreviewCard), Ref<KM_CardInventoryButton>(spellPreviewCard),
          Ref<KM_CardInventoryButton>(squadPreviewCard)}) {
        if (preview->IsActive()) preview->UpdateButtonManaCost(manaCostString);
    }
}

// Squads match neither branch, as their preview shows a unit model and not an icon.
void KM_CardEditorUI::ChangeCardPreviewIcon() {
    if (CardType() == KM_CardType::UTILITY)
        utilityPreviewCard->UpdateButtonIconImage(iconContentEditorUI->GetImageSprite());
    if (CardType() == KM_CardType::SPELL)
        spellPreviewCard->UpdateButtonIconImage(iconContentEditorUI->GetImageSprite());
}

// The picker and the button that opens it take turns: showing one hides the other.
// ShowCardGeneralEditor sets the pair back.
void KM_CardEditorUI::StartEditCardIcon() {
    iconContentEditorUI->ToggleImagePickerVisibility(true);
    iconContentEditorUI->ToggleEditorToggleButtonVisibility(false);
}

void KM_CardEditorUI::ShowSpellEditor() {
    spellEditorUI->jsonManager = jsonManager;
    spellEditorUI->SetActive(true);
    spellEditorUI->InitSpell(dynamic_cast<KM_SO_SpellData*>(originalCardData));
}

void KM_CardEditorUI::ShowSquadEditor() {
    squadEditorUI->jsonManager = jsonManager;
    squadEditorUI->SetActive(true);
    squadEditorUI->InitSquadStats(dynamic_cast<KM_SO_SquadData*>(originalCardData));
}

// Runs when the squad panel is left. A squad without members keeps its present preview and gets
// only the new description.
void KM_CardEditorUI::FinishEditSquad() {
    ChangeCardDesc();
    // The panel's save made the card anew, so the widget is pointed at the new one, not only its viewer.
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(originalCardData); squad && !squad->SquadMembers().empty()) {
        Ref<KM_UnitModelViewer> viewer = squadPreviewCard->UnitModelViewer();
        if (!viewer || !viewer->IsActive()) viewer = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
        squadPreviewCard->Init(squad, std::nullopt, viewer, true);
        squadPreviewCard->UpdateButtonWithAssignedData(0);
        // The widget was just drawn from the card's data, so a name and description typed on this
        // page but not yet saved are put back over it.
        ChangeCardName();
        ChangeCardDesc();
    }
}

// Moves only the pointer. The squad preview is pointed at the new card later, in FinishEditSquad.
void KM_CardEditorUI::TakeSavedCard(KM_SO_CardData* saved) {
    originalCardData = saved;
}

void KM_CardEditorUI::OnExitButtonClicked() {
    Hide();
    if (OnExitEditorAction) OnExitEditorAction();
}

void KM_CardEditorUI::Hide() {
    if (originalCardData && CardType() == KM_CardType::SQUAD) {
        if (const Ref<KM_UnitModelViewer> viewer = squadPreviewCard->UnitModelViewer()) viewer->SetActive(false);
        // Detaches the viewer that was just switched off, so that the next squad shown asks the
        // manager for a free one.
        squadPreviewCard->SetUnitModelViewer({});
    }
    SetActive(false);
}

// Runs every check instead of stopping at the first failure, so the console lists all the problems
// together. Saving may go on only when that text is empty.
bool KM_CardEditorUI::CheckIfAllFieldIsAllowed() {
    std::string messages = cardStatContentUI->CheckIfInputValuesAreCorrect();
    // The name is decoded before it is counted, because accented letters take several bytes. "Añ"
    // is three bytes long but only two characters, so it is refused.
    const bool isNameLongEnough =
        static_cast<int>(DecodeUtf8(nameEditorUI->GetEditorTextContent()).size()) >= kShortestName;
    nameEditorUI->SetTextContentEditorState(isNameLongEnough);
    if (!isNameLongEnough) messages += "Card Name must have at least 3 characters";
    messages += cardEffectUI->CheckIfInputValuesAreCorrect();
    // Names the data file for this card's type, since the perk and the in-hand behavior are judged
    // by the place they will be stored in.
    const FieldRules::Place perk{CardFiles::DataFile(CardType()), "perk_data"};
    messages += perkDataUI->CheckIfInputValuesAreCorrect(&perk);
    const FieldRules::Place inHand{CardFiles::DataFile(CardType()), "in_hand_behavior"};
    messages += inHandBehaviorUI->CheckIfInputValuesAreCorrect(&inHand);
    messages += cardEvolutionUI->CheckIfInputValuesAreCorrect();
    // What the load says of the evolutions as written, such as one that names the card itself.
    if (originalCardData->isMod && cardStatContentUI->baseCardToggle->IsOn()) {
        Json upgrades = Json::Array();
        for (const std::string& id : cardEvolutionUI->NamedIds()) upgrades.Add(id);
        Json entry = Json::Object();
        entry.Set("upgrade_to", upgrades);
        const std::string problem =
            jsonManager->ValueProblem(*Service<EditedModule>().targetModule, CardFiles::DataFile(CardType()), "",
                                      "upgrade_to", upgrades, entry, originalCardData->CardID());
        if (!problem.empty()) messages += problem + "\n";
    }
    consoleText->SetText(messages);
    return messages.empty();
}

void KM_CardEditorUI::SaveCardEffects(Json& record) const {
    Json effects = Json::Array();
    for (const KM_SO_CardEffect* effect : cardEffectUI->GetCardEffectList()) effects.Add(effect->cardEffectID);
    record.Set("card_effect", effects);
    const KM_SO_PerkData* perk = perkDataUI->GetPerkData();
    record.Set("perk_data", perk ? perk->PerkID() : "");
    const KM_SO_InHandBehavior* inHand = inHandBehaviorUI->GetInHandBehavior();
    record.Set("in_hand_behavior", inHand ? inHand->id : "");
}

// An upgraded card, or one that is not a mod's, gets an empty list here, even if the hidden
// evolution widget still has entries.
void KM_CardEditorUI::SaveCardEvolutionContent(Json& record) const {
    Json upgrades = Json::Array();
    if (originalCardData->isMod && cardStatContentUI->baseCardToggle->IsOn()) {
        for (const KM_SO_CardData* card : cardEvolutionUI->GetCardEvolutionList()) upgrades.Add(card->CardID());
    }
    record.Set("upgrade_to", upgrades);
}

// The text itself goes into the edit under a key, and the record stores only that key. The target
// "title" means the name and is stored under "name"; any other target is treated as the
// description.
void KM_CardEditorUI::SaveTextContent(ModuleEdit& edit, Json& record, const std::string& savetarget,
                                      const std::string& content) const {
    const bool isTitle = savetarget == "title";
    const KM_SO_CardData& card = *originalCardData;
    const KM_TextContentIdentifier& text = isTitle ? card.cardNameTextContent_Mod : card.cardDescTextContent_Mod;
    std::string key = text.m_TranslationKey;
    // A card without a key of its own gets the editor's, so that no two cards share the key "".
    if (key.empty())
        key = isTitle ? CardFiles::NameKey(CardType(), card.CardID()) : CardFiles::DescKey(CardType(), card.CardID());
    // In the language shown now, whichever the card was opened in.
    edit.SetText(key, content, KM_Localizer::CurrentLanguage().LangCode());
    record.Set(isTitle ? "name" : "desc", key);
}

void KM_CardEditorUI::SaveCardIconContent(Json& record, const std::string& cardImageID) const {
    record.Set("image_id", cardImageID);
}

void KM_CardEditorUI::SaveCardStats(Json& record) const {
    cardStatContentUI->WriteTo(record);
}

// Nothing is written until all checks pass. The record found here belongs to the edit, so changes
// made to it in place are what Commit writes.
void KM_CardEditorUI::Save() {
    if (!CheckIfAllFieldIsAllowed()) return;
    const KM_SO_CardData& card = *originalCardData;
    ModuleEdit edit;
    Json* found = CardFiles::Record(edit, card, ashenDominionFaction);
    // A card that the file no longer holds is not written back in pieces.
    if (!found) return consoleText->SetText("NOT SAVED: the module's file holds no entry for this card.");
    Json& record = *found;
    WriteForms(edit, record);
    // Comes after WriteForms and gets both snapshots, so that a value the modder changed can be
    // told from one the widgets merely showed differently. It has to precede the copy and the
    // commit, or its result would be in neither.
    edit.KeepUnshown(CardFiles::DataFile(CardType()), card.CardID(), record, m_Written, m_Shown,
                     {"card_effect", "perk_data", "in_hand_behavior", "upgrade_to"});
    // Copied after the last change to the record, so that Reload gets the very content that was
    // committed.
    const Json written = record;
    // On failure the method leaves before the reload and the refill, so the modder's input stays
    // in the fields for another try.
    if (!edit.Commit()) return consoleText->SetText(edit.Problem());

    if (KM_SO_CardData* saved = CardFiles::Reload(*jsonManager, Database(), CardType(), card.CardID(), written,
                                                  CardFiles::IsPlayerSide(card, ashenDominionFaction))) {
        // From here on the name card still refers to the object from before the save. Later steps
        // must go through originalCardData, as Revert does.
        originalCardData = saved;
    }
    // Refills the page from the reloaded card and renews the snapshots, so that a second save is
    // compared with what the file holds now.
    Revert();
    // Said once the files are written, so that a failed write never reads as saved.
    consoleText->SetText(kSaved);
}

// Drops what was typed by filling every group again from originalCardData and the file. Save uses
// it too, to show the card as it was stored.
void KM_CardEditorUI::Revert() {
    if (CardType() != KM_CardType::SQUAD) InitPreview();
    InitTextContent();
    InitStatsContent();
    InitEffectContent();
    InitEvolutionContent();
    if (CardType() != KM_CardType::SQUAD) InitImageContent_Icon();
    // A save makes the card anew: the squad's widget must follow it too.
    if (CardType() == KM_CardType::SQUAD) InitPreview();
    // Has to stay last, since the snapshots are taken from the widgets the steps above have just
    // filled.
    NoteWhatIsShown();
}
