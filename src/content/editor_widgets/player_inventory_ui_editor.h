#pragma once

#include "frontend/inventory/player_inventory_ui.h"

/// The inventory's grid as the browser of a module's cards or relics: a click hands the entry to the editor.
class KM_PlayerInventoryUI_Editor final : public KM_PlayerInventoryUI {
public:
    using CardAction = std::function<void(KM_SO_CardData*)>;
    using RelicAction = std::function<void(KM_SO_RelicData*)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Each of these three also runs `Init`.
    void InitRelicEditor(RelicAction onRelicButtonClickedAction, Action onAddButtonClickedAction);
    void InitCardEditor(CardAction onCardButtonClickedAction, Action onAddButtonClickedAction);
    void InitEditor(CardAction onCardButtonClickedAction, Action onAddCardButtonClickedAction);
    void StartRelicEditor();
    void StartCardEditor();
    /// Labels the widgets of the open tab.
    void ShowIDOrName();
    void ToggleIDOrName();

private:
    bool BacksOnEscape() const override { return false; }
    void OnSquadButtonClicked(const std::string& uniqueID, KM_SO_SquadData* squadData) override;
    void OnSpellButtonClicked(const std::string& uniqueID, KM_SO_SpellData* spellData) override;
    void OnUtilityButtonClicked(const std::string& uniqueID, KM_SO_UtilityCardData* utilityCardData) override;
    void OnRelicButtonClicked(const std::string& uniqueID, KM_SO_RelicData* relicData) override;
    void OnAddRelicButtonClicked();
    void HandOver(KM_SO_CardData* card);
    void SetTabToggles(State tab);

    Ref<Button> addButton;
    CardAction _OnCardButtonClickedAction;
    RelicAction _OnRelicButtonClickedAction;
    Action _OnAddButtonClickedAction;
    Ref<Button> toggleIDOrNameButton;
    Ref<Label> toggleIDOrNameText;
    bool showID = false;
};
