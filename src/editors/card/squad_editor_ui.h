#pragma once

#include "engine/data/json.h"
#include "engine/engine.h"

class Button;
class Json;
class KM_CardEditor_SfxSearchBar;
class KM_CardEditor_SquadEditorUI_AbilityUI;
class KM_CardEditor_SquadEditorUI_SquadSprite;
class KM_DropdownUI;
class KM_EventEditor_SearchBar;
class KM_JSONManager;
class KM_SO_CardData;
class KM_SO_Factions;
class KM_SO_CardEffectsDatabase;
class KM_SO_SquadData;
class KM_SO_SquadDatabase;
class Label;
class TextField;
class Toggle;

/// Count, size, health, armor, sight, speed, boss and tower, spawn sound and abilities of a squad's unit.
class KM_CardEditor_SquadEditorUI_Stat final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const KM_SO_SquadData& squad);
    /// Empty numbers become "0"; gives a line for each field that the module could not hold.
    std::string CheckIfInputValuesAreCorrect();
    /// Ids of the file that the loader did not know are shown as they stand, in red.
    void ShowFileIds(const Json& entry);
    void WriteTo(Json& entry) const;

private:
    void OnSizePicked(int) { m_UnknownSize.clear(); }

    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
    Ref<KM_DropdownUI> unitSizeDropdown;
    /// The file's size when the game knows no such size, until the modder picks one.
    std::string m_UnknownSize;
    Ref<TextField> squadCountInput;
    Ref<TextField> healthInput;
    Ref<TextField> armorInput;
    Ref<TextField> viewDistanceInput;
    Ref<TextField> moveSpeedInput;
    Ref<Toggle> isBoss;
    Ref<Toggle> isTower;
    Ref<KM_CardEditor_SfxSearchBar> spawnSfxSearchBar;
    Ref<KM_CardEditor_SquadEditorUI_AbilityUI> abilityUI;
};

/// The normal attack of a squad's unit: melee, or ranged with its projectile.
class KM_CardEditor_SquadEditorUI_Attack final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const KM_SO_SquadData& squad);
    std::string CheckIfInputValuesAreCorrect();
    void OnAttackTypeRangedValueChanged(bool enabled);
    void ShowFileIds(const Json& entry);
    void WriteTo(Json& entry) const;

private:
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    Ref<TextField> damageMinInput;
    Ref<TextField> damageMaxInput;
    Ref<TextField> criticalRateInput;
    Ref<TextField> criticalMultiplierInput;
    Ref<TextField> hitsPerAttackInput;
    Ref<TextField> hitsDelayInput;
    Ref<TextField> attackCountBeforeRestInput;
    Ref<TextField> restTimeInput;
    Ref<TextField> attackRangeInput;
    Ref<TextField> attackSpeedInput;
    Ref<Toggle> ignoreArmorToggle;
    Ref<Toggle> targetSelfToggle;
    Ref<KM_DropdownUI> attackAreaDropdown;
    Ref<Toggle> targeting_All_Toggle;
    Ref<Toggle> targeting_Hostiles_Toggle;
    Ref<Toggle> targeting_Friendlies_Toggle;
    Ref<Toggle> attackType_Melee_Toggle;
    Ref<Toggle> attackType_Ranged_Toggle;
    Ref<SceneObject> projectileOnlyGroup;
    Ref<KM_EventEditor_SearchBar> projectileSearchBar;
    Ref<TextField> projectileSpeedInput;
    Ref<Toggle> projectileMotion_Direct_Toggle;
    Ref<Toggle> projectileMotion_Parabolic_Toggle;
};

/// The unit side of a squad card: stats, attack and look, written into the squad's entry.
class KM_CardEditor_SquadEditorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitSquadStats(KM_SO_SquadData* squadData);
    bool CheckIfAllFieldIsAllowed();
    void Save();
    void Revert();
    void Back();

    Action OnExitAction;
    /// The squad as built again from what was written.
    std::function<void(KM_SO_CardData*)> onSaved;
    Ref<KM_JSONManager> jsonManager;

private:
    /// Writes every form of the page into the squad's record.
    void WriteForms(Json& record) const;

    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SquadData* originalSquadData = nullptr;
    /// The record as the file held it, and as the forms wrote it, when they were filled.
    Json m_Written;
    Json m_Shown;
    Ref<KM_CardEditor_SquadEditorUI_Attack> squadAttackEditorUI;
    Ref<KM_CardEditor_SquadEditorUI_Stat> squadStatEditorUI;
    Ref<KM_CardEditor_SquadEditorUI_SquadSprite> squadSpriteEditorUI;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    Ref<Button> exitButton;
    Ref<Label> consoleText;
    KM_SO_Factions* ashenDominionFaction = nullptr;  ///< Its squads lie under "player_squad".
    KM_SO_Factions* lanternAccordFaction = nullptr;
};
