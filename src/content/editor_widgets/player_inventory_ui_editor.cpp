/*
 * Turns the inventory grid into a picker for an editor: clicks on cards and relics go to callbacks
 * instead of the inventory's own handling. An Init method stores the callbacks and runs the base
 * class's Init, and a Start method then opens the relic or the card tab. Squad, spell and utility
 * cards all end in HandOver, which passes them on as plain card data. A separate switch relabels
 * the open tab's widgets with ids or names.
 */
#include "content/editor_widgets/player_inventory_ui_editor.h"

#include "battle_ui/widgets/relic_inventory_button.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_PlayerInventoryUI_Editor);

// The base class describes its own fields first; without that call the inherited controls used
// below would not be described.
void KM_PlayerInventoryUI_Editor::Describe(Fields& fields) {
    KM_PlayerInventoryUI::Describe(fields);
    fields.Required("addButton", addButton).Required("toggleIDOrNameButton", toggleIDOrNameButton);
    fields.Required("toggleIDOrNameText", toggleIDOrNameText);
}

void KM_PlayerInventoryUI_Editor::OnCreated() {
    KM_PlayerInventoryUI::OnCreated();
    addButton->onClick.Add(this, &KM_PlayerInventoryUI_Editor::OnAddRelicButtonClicked);
    toggleIDOrNameButton->onClick.Add(this, &KM_PlayerInventoryUI_Editor::ToggleIDOrName);
}

// The callbacks are stored before Init runs, so they are already in place for whatever it sets up.
void KM_PlayerInventoryUI_Editor::InitRelicEditor(RelicAction onRelicButtonClickedAction,
                                                  Action onAddButtonClickedAction) {
    _OnRelicButtonClickedAction = std::move(onRelicButtonClickedAction);
    _OnAddButtonClickedAction = std::move(onAddButtonClickedAction);
    Init();
}

// The add callback has one slot for cards and relics. If both kinds are initialised on one object,
// the later call decides what the add button does.
void KM_PlayerInventoryUI_Editor::InitCardEditor(CardAction onCardButtonClickedAction,
                                                 Action onAddButtonClickedAction) {
    _OnCardButtonClickedAction = std::move(onCardButtonClickedAction);
    _OnAddButtonClickedAction = std::move(onAddButtonClickedAction);
    Init();
}

void KM_PlayerInventoryUI_Editor::InitEditor(CardAction onCardButtonClickedAction,
                                             Action onAddCardButtonClickedAction) {
    InitCardEditor(std::move(onCardButtonClickedAction), std::move(onAddCardButtonClickedAction));
}

// The filters belong to the cards, so they are hidden here and shown again by StartCardEditor.
void KM_PlayerInventoryUI_Editor::StartRelicEditor() {
    SetFilterButtonVisibility(false);
    SetTabToggles(State::RELIC);
    ShowGroupOf(State::RELIC);
    ScrollToTop();
}

void KM_PlayerInventoryUI_Editor::StartCardEditor() {
    m_FactionFilterGroup->SetActive(true);
    m_AllFactionFilter->SetIsOn(true);
    SetFilterButtonVisibility(true);
    SetTabToggles(State::DECK);
    ShowGroupOf(State::DECK);
    isPreview = true;
    ScrollToTop();
}

// Sets all three toggles from one value, so the relic tab never ends up switched on together with
// the deck tab. ShowIDOrName later reads these toggles to find the open tab.
void KM_PlayerInventoryUI_Editor::SetTabToggles(State tab) {
    const bool showsCards = tab == State::DECK;
    m_RelicTabButton->SetIsOn(!showsCards);
    m_AllCardFilter->SetIsOn(showsCards);
    m_DeckTabButton->SetIsOn(showsCards);
}

void KM_PlayerInventoryUI_Editor::ToggleIDOrName() {
    showID = !showID;
    // The caption names what is shown now, not what a click would bring. The flag starts as false,
    // so the first click shows ids and the caption "ID".
    toggleIDOrNameText->SetText(showID ? "ID" : "NAME");
    ShowIDOrName();
}

void KM_PlayerInventoryUI_Editor::ShowIDOrName() {
    // The lambda is generic because the two lists are separate members, and it needs only the two
    // relabelling methods from their widgets.
    const auto relabel = [this](const auto& widgets) {
        for (const auto& widget : widgets) showID ? widget->UpdateButtonNameToID() : widget->UpdateButtonNameToName();
    };
    // Only the open tab is relabelled; widgets of the other one keep their labels until this runs
    // with that tab open.
    if (m_RelicTabButton->IsOn()) {
        relabel(relicButtonList);
    } else if (m_DeckTabButton->IsOn()) {
        relabel(itemButtonList);
    }
}

void KM_PlayerInventoryUI_Editor::OnSquadButtonClicked(const std::string&, KM_SO_SquadData* squadData) {
    HandOver(squadData);
}

void KM_PlayerInventoryUI_Editor::OnSpellButtonClicked(const std::string&, KM_SO_SpellData* spellData) {
    HandOver(spellData);
}

void KM_PlayerInventoryUI_Editor::OnUtilityButtonClicked(const std::string&, KM_SO_UtilityCardData* utilityCardData) {
    HandOver(utilityCardData);
}

// Without a callback a click has no effect, so the grid can be shown before any is set.
void KM_PlayerInventoryUI_Editor::HandOver(KM_SO_CardData* card) {
    if (_OnCardButtonClickedAction) _OnCardButtonClickedAction(card);
}

void KM_PlayerInventoryUI_Editor::OnRelicButtonClicked(const std::string&, KM_SO_RelicData* relicData) {
    if (_OnRelicButtonClickedAction) _OnRelicButtonClickedAction(relicData);
}

// Despite the name, this serves the card editor as well, through the shared add callback.
void KM_PlayerInventoryUI_Editor::OnAddRelicButtonClicked() {
    if (_OnAddButtonClickedAction) _OnAddButtonClickedAction();
}
