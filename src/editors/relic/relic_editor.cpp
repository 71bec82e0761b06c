/*
 * Moves the relic editor between three states: module picker, relic browser and detail page. A
 * relic picked in the browser goes to the control menu, whose edit callback comes back to
 * ShowRelic and opens the detail page. Leaving that page returns to the browser, which is filled
 * again from the database.
 */
#include "editors/relic/relic_editor.h"

#include "cards/relics/relic_database.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/editor_widgets/player_inventory_ui_editor.h"
#include "content/widgets/browser_ui.h"
#include "editors/relic/relic_editor_control_menu.h"
#include "editors/relic/relic_editor_ui.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_InGameRelicEditor);

void KM_InGameRelicEditor::Describe(Fields& fields) {
    fields.Required("inGameRelicEditorUI", inGameRelicEditorUI)
        .Required("relicEditorControlMenu", relicEditorControlMenu)
        .Required("relicDatabase", relicDatabase);
}

void KM_InGameRelicEditor::Init() {
    inGameRelicEditorUI->exitRelicEditorButton->onClick.Add(this, &KM_InGameRelicEditor::FinishEditRelic);
    // Both get the scene's loader before a relic can be shown, since each uses it to turn a
    // written entry back into a relic.
    inGameRelicEditorUI->jsonManager = relicEditorControlMenu->jsonManager = jsonManager;
    // The second callback runs after the menu has changed, copied or deleted a relic; it rebuilds
    // the list without touching the state.
    relicEditorControlMenu->Init([this](KM_SO_RelicData* relic) { ShowRelic(relic); }, [this] { ShowRelicBrowser(); });
}

void KM_InGameRelicEditor::ChangeState(State state) {
    prevState = currState;
    currState = state;
    switch (state) {
        case State::PICKING_MODULE: ShowModulePicker(); break;
        case State::BROWSING_RELIC:
            ShowTopBar(true, false);
            browserUI->HideBrowser();
            ShowRelicBrowser();
            break;
        case State::DETAIL_RELIC:
            editorControlsUI->ShowLanguagePicker();
            CloseInventory();
            break;
    }
}

void KM_InGameRelicEditor::ShowRelicBrowser() {
    const Ref<KM_PlayerInventoryUI_Editor> browser = OpenInventory();
    if (!browser) return;
    browser->InitRelicEditor([this](KM_SO_RelicData* relic) { relicEditorControlMenu->ShowRelicEditor_Edit(relic); },
                             [this] { relicEditorControlMenu->ShowRelicEditor_Create(); });
    browser->ShowInventoryUI();
    browser->AssignRelic(relicDatabase->GetRelicDataList_All(false, true));
    browser->StartRelicEditor();
    browser->ShowIDOrName();
}

void KM_InGameRelicEditor::ShowRelic(KM_SO_RelicData* relic) {
    ChangeState(State::DETAIL_RELIC);
    inGameRelicEditorUI->SetActive(true);
    inGameRelicEditorUI->ShowRelicEditor(relic);
}

void KM_InGameRelicEditor::FinishEditRelic() {
    ChangeState(State::BROWSING_RELIC);
    inGameRelicEditorUI->SetActive(false);
}

void KM_InGameRelicEditor::_Back() {
    // Left as by the page's own exit button, so that the page is not left open over the list.
    if (currState == State::DETAIL_RELIC) return FinishEditRelic();
    // The return above matters: FinishEditRelic sets BROWSING_RELIC, which this test would
    // otherwise take for a second step back. In PICKING_MODULE neither test matches and nothing
    // happens.
    if (currState == State::BROWSING_RELIC) ChangeState(State::PICKING_MODULE);
}
