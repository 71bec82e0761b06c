#pragma once

#include "engine/engine.h"

class Json;

class KM_DropdownUI;
class KM_SO_CommanderDatabase;
class KM_SO_RelicData;
class TextField;
class Toggle;

/// The figures and flags of a relic: rarity, pool, owner, timing and shop.
class KM_RelicEditor_UIGroup_RelicStatContent final : public Component {
public:
    static constexpr const char* kUniversal = "UNIVERSAL";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitStat(const KM_SO_RelicData& relic);
    void ToggleEnableUpdateTick(bool enabled);
    /// The chosen owner's id, or "UNIVERSAL". The dropdown shows names, but the game matches owners by id.
    std::string GetCommanderDropdownID() const;
    /// Whether the loader would read every figure; the ones it would not turn red.
    /// A line for each number that the loader would name, in its words.
    std::string CheckNumbers();
    /// The entry's numbers as written where the loader names them.
    void ShowAsWritten(const Json& entry);
    /// The text that is saved for the number typed into the field for that key.
    static std::string Written(const Ref<TextField>& field, std::string_view key);

    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    Ref<KM_DropdownUI> tierDropdown;
    Ref<KM_DropdownUI> poolDropdown;
    Ref<KM_DropdownUI> commanderDropdown;
    Ref<TextField> activeTimeInputField;
    Ref<Toggle> enemyExclusiveToggle;
    Ref<Toggle> showRelicRequirementsToggle;
    Ref<Toggle> appearInShopToggle;
    Ref<TextField> shopCostInputField;
    Ref<Toggle> updateEffectToggle;
    Ref<TextField> updateTickInputField;
};
