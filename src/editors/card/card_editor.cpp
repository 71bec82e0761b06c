/*
 * Runs the card editor as three states: picking a module, browsing its cards and editing one card.
 * ChangeState swaps the pages, and the child pages come back to this class through the callbacks
 * that Init sets. A card chosen in the grid first opens the control menu, and editing from there
 * leads to ShowCard. The grid is rebuilt from the three databases whenever it is shown, so it
 * picks up cards added, renamed or deleted meanwhile.
 */
#include "editors/card/card_editor.h"

#include "cards/data/squad_database.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/editor_widgets/player_inventory_ui_editor.h"
#include "content/widgets/browser_ui.h"
#include "editors/card/card_editor_control_menu.h"
#include "editors/card/card_editor_ui.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CardEditor);

void KM_CardEditor::Describe(Fields& fields) {
    fields.Required("cardEditorUI", cardEditorUI).Required("cardEditorControlMenu", cardEditorControlMenu);
    fields.Required("squadDatabase", squadDatabase).Required("spellDatabase", spellDatabase);
    fields.Required("utilityCardDatabase", utilityCardDatabase);
}

void KM_CardEditor::Init() {
    editorControlsUI->backButton->SetActive(false);
    cardEditorUI->jsonManager = jsonManager;
    cardEditorControlMenu->jsonManager = jsonManager;
    cardEditorUI->OnExitEditorAction = [this] { FinishEditCard(); };
    cardEditorControlMenu->_OnEditCardClick = [this](KM_SO_CardData* card) { ShowCard(card); };
    // The menu is opened from the grid, so the state is still BROWSING_CARD when it closes and a
    // fresh grid is enough.
    cardEditorControlMenu->_OnClose = [this] { ShowCardBrowser(); };
}

void KM_CardEditor::BrowseContent() {
    // The names are updated before the change of state, because that builds the grid from these
    // databases.
    spellDatabase->UpdateModCardName();
    squadDatabase->UpdateModCardName();
    utilityCardDatabase->UpdateModCardName();
    ChangeState(State::BROWSING_CARD);
}

void KM_CardEditor::ChangeState(State state) {
    prevState = std::exchange(currState, state);
    switch (state) {
        case State::PICKING_MODULE: ShowModulePicker(); break;
        case State::BROWSING_CARD:
            ShowTopBar(true, false);
            browserUI->HideBrowser();
            ShowCardBrowser();
            break;
        case State::DETAIL_CARD:
            ShowTopBar(true, false);
            CloseInventory();
            break;
    }
}

void KM_CardEditor::ShowCardBrowser() {
    const Ref<KM_PlayerInventoryUI_Editor> browser = OpenInventory();
    if (!browser) return;
    browser->InitCardEditor([this](KM_SO_CardData* card) { cardEditorControlMenu->ShowCardEditor_Edit(card); },
                            [this] { cardEditorControlMenu->ShowCardEditor_Create(); });
    browser->ShowInventoryUI();
    // A local list: the spells and utility cards are appended to it after the squads, and the
    // squad database does not gain them.
    CardList cards = squadDatabase->GetCardDataList_Mod();
    std::ranges::copy(spellDatabase->GetCardDataList_Mod(), std::back_inserter(cards));
    std::ranges::copy(utilityCardDatabase->GetCardDataList_Mod(), std::back_inserter(cards));
    browser->AssignDeck(cards);
    browser->StartCardEditor();
    browser->ShowIDOrName();
}

void KM_CardEditor::ShowCard(KM_SO_CardData* cardData) {
    // The state changes first, which closes the grid before the card's page is shown.
    ChangeState(State::DETAIL_CARD);
    cardEditorUI->SetActive(true);
    cardEditorUI->ShowCardGeneralEditor(cardData);
}

void KM_CardEditor::FinishEditCard() {
    ChangeState(State::BROWSING_CARD);
}

void KM_CardEditor::_Back() {
    // While a module is being picked neither branch applies, and the call does nothing.
    if (currState == State::DETAIL_CARD) {
        // Closed as by its own exit button, so that the page is not left open over the list.
        cardEditorUI->OnExitButtonClicked();
    } else if (currState == State::BROWSING_CARD) {
        ChangeState(State::PICKING_MODULE);
    }
}
