#pragma once

#include "engine/data/json.h"
#include "engine/engine.h"

class Button;
class KM_CardEditor_CardEffectUI;
class KM_CardEditor_CardEvolutionUI;
class KM_CardEditor_InHandBehaviorGroup;
class KM_CardEditor_PerkDataUIGroup;
class KM_CardEditor_SpellEditorUI;
class KM_CardEditor_SquadEditorUI;
class KM_DropdownUI;
class KM_Editor_UIGroup_TextContent;
class KM_GameEditor_UIGroup_IconContent;
class KM_JSONManager;
class KM_SO_CardData;
class KM_SO_CardDatabase;
class KM_SO_CardEffectsDatabase;
class KM_SO_CommanderDatabase;
class KM_SO_Factions;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;
class KM_SpellInventoryButton;
class KM_SquadInventoryButton;
class KM_UtilityInventoryButton;
class Json;
class Label;
class ModuleEdit;
class TextField;
class Toggle;
enum class KM_CardType;

/// Tier, pool, owner, shop, cost, level and discard of the card in the detail editor.
class KM_CardEditor_UIGroup_CardStatContent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitStat(const KM_SO_CardData& cardData);
    /// The record's costs as written where the loader names them.
    void ShowAsWritten(const Json& record);
    void OnCardUpgradeToggle(bool enabled);
    /// "UNIVERSAL", or the id of the commander whose name is chosen.
    std::string GetCommanderDropdownID() const;
    /// Fills empty numbers with "0"; gives a line for each number that a module could not hold.
    std::string CheckIfInputValuesAreCorrect();
    /// Sets the keys of the record that the group shows.
    void WriteTo(Json& record) const;

    Ref<KM_DropdownUI> tierDropdown;
    Ref<KM_DropdownUI> poolDropdown;
    Ref<KM_DropdownUI> commanderDropdown;
    Ref<TextField> manaCostInputField;
    Ref<Toggle> appearInShopToggle;
    Ref<TextField> shopCostInputField;
    Ref<Toggle> baseCardToggle;
    Ref<Toggle> upgradedCardToggle;
    Ref<Toggle> noDiscardBehavior;
    Ref<Toggle> destroyDiscardBehavior;
    Ref<Toggle> exhaustDiscardBehavior;

private:
    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    Ref<SceneObject> cardEvolutionListGroup;
    KM_SO_CardEffectsDatabase* cardEffectDatabase = nullptr;
};

/// The page of one card: what every card has, with a preview, and the doors to the spell and squad panels.
class KM_CardEditorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowCardGeneralEditor(KM_SO_CardData* cardData);
    void OnExitButtonClicked();
    void Hide();
    void Save();
    void Revert();
    KM_SO_CardData* OriginalCardData() const { return originalCardData; }

    Action OnExitEditorAction;
    Ref<KM_JSONManager> jsonManager;

private:
    void InitTextContent();
    void InitStatsContent();
    void InitEffectContent();
    void InitEvolutionContent();
    void InitImageContent_Icon();
    void InitPreview();

    void ChangeCardName();
    void ChangeCardDesc();
    void ChangeCardTier();
    void ChangeCardUpgradeState(bool upgraded);
    void ChangeCardManaCost(const std::string& manaCostString);
    void ChangeCardPreviewIcon();

    void StartEditCardIcon();
    void ShowSpellEditor();
    void ShowSquadEditor();
    void FinishEditSquad();
    /// A panel has written the card: it was built again, and this page follows it.
    void TakeSavedCard(KM_SO_CardData* saved);

    bool CheckIfAllFieldIsAllowed();
    /// Each of these sets its keys of the card's record; the texts go to the module's text file.
    void SaveTextContent(ModuleEdit& edit, Json& record, const std::string& savetarget,
                         const std::string& content) const;
    void SaveCardIconContent(Json& record, const std::string& cardImageID) const;
    void SaveCardStats(Json& record) const;
    void SaveCardEffects(Json& record) const;
    void SaveCardEvolutionContent(Json& record) const;
    /// Writes every form of the page into the card's record.
    void WriteForms(ModuleEdit& edit, Json& record) const;
    /// Notes the record as the file holds it and as the forms just filled would write it.
    void NoteWhatIsShown();
    KM_SO_CardDatabase& Database() const;
    KM_CardType CardType() const;

    KM_SO_CardData* originalCardData = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    Ref<Button> exitCardEditorButton;
    Ref<KM_Editor_UIGroup_TextContent> nameEditorUI;
    Ref<KM_Editor_UIGroup_TextContent> descEditorUI;
    Ref<KM_GameEditor_UIGroup_IconContent> iconContentEditorUI;
    Ref<KM_CardEditor_UIGroup_CardStatContent> cardStatContentUI;
    Ref<KM_CardEditor_CardEffectUI> cardEffectUI;
    Ref<KM_CardEditor_PerkDataUIGroup> perkDataUI;
    Ref<KM_CardEditor_InHandBehaviorGroup> inHandBehaviorUI;
    Ref<KM_CardEditor_CardEvolutionUI> cardEvolutionUI;
    Ref<KM_CardEditor_SpellEditorUI> spellEditorUI;
    Ref<KM_CardEditor_SquadEditorUI> squadEditorUI;
    Ref<Button> showSpellEditorButton;
    Ref<Button> showSquadEditorButton;
    Ref<KM_UtilityInventoryButton> utilityPreviewCard;
    Ref<KM_SpellInventoryButton> spellPreviewCard;
    Ref<KM_SquadInventoryButton> squadPreviewCard;
    Ref<Label> consoleText;
    KM_SO_Factions* ashenDominionFaction = nullptr;  ///< Its squads lie under "player_squad".
    KM_SO_Factions* lanternAccordFaction = nullptr;

private:
    Json m_Written;
    Json m_Shown;
};
