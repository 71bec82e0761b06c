#include "editors/relic/relic_stat_content.h"

#include "cards/data/card_types.h"
#include "cards/relics/relic_data.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/widgets/dropdown_ui.h"
#include "editors/common/field_rules.h"
#include "engine/data/enums.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

REGISTER_TYPE(KM_RelicEditor_UIGroup_RelicStatContent);

namespace {

constexpr int kTierCount = 4;
constexpr std::string KM_SO_Module::*kRelicFile = &KM_SO_Module::relic_data_Asset;

std::vector<std::string> PoolNames() {
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : EnumTableOf(PoolTypes{}).Entries()) names.push_back(entry.name);
    return names;
}

/// Whole numbers print without a point, as the loader's own files have them.
std::string DecimalText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void KM_RelicEditor_UIGroup_RelicStatContent::Describe(Fields& fields) {
    fields.Required("commanderDatabase", commanderDatabase).Required("tierDropdown", tierDropdown);
    fields.Required("poolDropdown", poolDropdown).Required("commanderDropdown", commanderDropdown);
    fields.Required("activeTimeInputField", activeTimeInputField)
        .Required("enemyExclusiveToggle", enemyExclusiveToggle);
    fields.Required("showRelicRequirementsToggle", showRelicRequirementsToggle)
        .Required("appearInShopToggle", appearInShopToggle);
    fields.Required("shopCostInputField", shopCostInputField).Required("updateEffectToggle", updateEffectToggle);
    fields.Required("updateTickInputField", updateTickInputField);
}

void KM_RelicEditor_UIGroup_RelicStatContent::OnCreated() {
    tierDropdown->PopulateDropdown({"COMMON", "UNCOMMON", "RARE", "EPIC"});
    poolDropdown->PopulateDropdown(PoolNames());
    std::vector<std::string> owners{kUniversal};
    for (const std::string& name : commanderDatabase->GetCommanderNameStringList()) owners.push_back(name);
    commanderDropdown->PopulateDropdown(owners);
    updateEffectToggle->onValueChanged.Add(this, &KM_RelicEditor_UIGroup_RelicStatContent::ToggleEnableUpdateTick);
}

void KM_RelicEditor_UIGroup_RelicStatContent::InitStat(const KM_SO_RelicData& relic) {
    // A hand-written tier outside the four rarities shows as the nearest one.
    tierDropdown->dropdown->SetValue(std::clamp(relic.RelicTier() - 1, 0, kTierCount - 1));
    const std::vector<std::string>& pools = poolDropdown->dropdown->Options();
    const auto pool = std::ranges::find(pools, EnumName(relic.Pool_Type()));
    if (pool != pools.end()) poolDropdown->dropdown->SetValue(static_cast<int>(pool - pools.begin()));

    const KM_SO_CommanderData* owner = relic.Card_Ownership() == CardOwnership::COMM_SPECIFIC
                                           ? commanderDatabase->GetCommanderByID(relic.OwnerCommanderID())
                                           : nullptr;
    const std::vector<std::string>& owners = commanderDropdown->dropdown->Options();
    const auto shown = std::ranges::find(owners, owner ? owner->commanderName : std::string(kUniversal));
    if (shown != owners.end()) commanderDropdown->dropdown->SetValue(static_cast<int>(shown - owners.begin()));

    enemyExclusiveToggle->SetIsOn(relic.EnemyOnlyRelic());
    showRelicRequirementsToggle->SetIsOn(relic.ShowRelicRequirementTooltip());
    appearInShopToggle->SetIsOn(relic.AppearInShop());
    shopCostInputField->SetText(std::to_string(relic.RelicShopCost()));
    activeTimeInputField->SetText(DecimalText(relic.ActiveTime()));
    updateEffectToggle->SetIsOn(relic.UpdateEffects());
    updateTickInputField->SetText(DecimalText(relic.UpdateTick()));
    for (const Ref<TextField>& field : {shopCostInputField, activeTimeInputField, updateTickInputField}) {
        EditorForms::Tint(field, true);
    }
    ToggleEnableUpdateTick(updateEffectToggle->IsOn());
}

void KM_RelicEditor_UIGroup_RelicStatContent::ToggleEnableUpdateTick(bool enabled) {
    updateTickInputField->EndEditing();
    updateTickInputField->interactable = enabled;
}

std::string KM_RelicEditor_UIGroup_RelicStatContent::GetCommanderDropdownID() const {
    const std::string name = commanderDropdown->GetDropdownValueString();
    if (name == kUniversal) return kUniversal;
    const KM_SO_CommanderData* commander = commanderDatabase->GetCommanderDataByName(name);
    // The id, not the name: a run offers a relic to the commander whose id it names.
    return commander ? commander->commanderID : kUniversal;
}

std::string KM_RelicEditor_UIGroup_RelicStatContent::CheckNumbers() {
    // All three are read, so that every faulty one turns red at once, each named in the loader's words.
    std::string problems;
    for (const auto& [field, key] : {std::pair{shopCostInputField, "shop_cost"},
                                     {activeTimeInputField, "active_time"},
                                     {updateTickInputField, "update_tick"}}) {
        // An empty field does not read as a number, so it stops the save rather than writing nothing.
        const std::string problem = FieldRules::NumberProblem({kRelicFile, key}, Written(field, key), true);
        EditorForms::Tint(field, problem.empty());
        if (!problem.empty()) problems += problem + "\n";
    }
    return problems;
}

std::string KM_RelicEditor_UIGroup_RelicStatContent::Written(const Ref<TextField>& field, std::string_view key) {
    // The loader reads a relic's decimals with a point only, so a typed comma is written as one; a whole number is
    // written as typed, so that "1,000" is named rather than saved as 1.
    const bool isDecimal = FieldRules::RuleOf({kRelicFile, key}).form != NumberRule::Form::Whole;
    return isDecimal ? ReplaceAll(field->Text(), ",", ".") : field->Text();
}

void KM_RelicEditor_UIGroup_RelicStatContent::ShowAsWritten(const Json& entry) {
    for (const auto& [field, key] : {std::pair{shopCostInputField, "shop_cost"},
                                     {activeTimeInputField, "active_time"},
                                     {updateTickInputField, "update_tick"}})
        EditorForms::ShowAsWritten(field, entry, {kRelicFile, key});
}
