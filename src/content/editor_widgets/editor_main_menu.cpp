/*
 * Connects the buttons of the editors' menu to what they open. The four editor buttons take the
 * same path: each handler passes its scene name to Open, which hands it to the screen changer. The
 * exit button goes through a confirmation instead.
 */
#include "content/editor_widgets/editor_forms.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "engine/application.h"
#include "engine/ui/ui.h"

/// The hub from which the four editors are opened.
class KM_EditorMainMenu final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("eventEditorButton", eventEditorButton).Required("scenarioEditorButton", scenarioEditorButton);
        fields.Required("relicEditorButton", relicEditorButton).Required("cardEditorButton", cardEditorButton);
        fields.Required("exitButton", exitButton);
    }

    // Each button gets its handler here, so a new editor needs a field, a line in Describe, a
    // handler and a line in this method.
    void OnFirstFrame() override {
        eventEditorButton->onClick.Add(this, &KM_EditorMainMenu::OpenEventEditor);
        scenarioEditorButton->onClick.Add(this, &KM_EditorMainMenu::OpenScenarioEditor);
        relicEditorButton->onClick.Add(this, &KM_EditorMainMenu::OpenRelicEditor);
        cardEditorButton->onClick.Add(this, &KM_EditorMainMenu::OpenCardEditor);
        exitButton->onClick.Add(this, &KM_EditorMainMenu::QuitGame);
    }

private:
    static void Open(const char* scene) { KM_ChangeScreen::Instance()->ChangeScreen(scene); }
    void OpenEventEditor() { Open(KM_SceneNames::EVENTEDITOR); }
    void OpenScenarioEditor() { Open(KM_SceneNames::SCENARIOEDITOR); }
    void OpenRelicEditor() { Open(KM_SceneNames::RELICEDITOR); }
    void OpenCardEditor() { Open(KM_SceneNames::CARDEDITOR); }
    // Quit is handed over as the action for a yes and is not called here, so declining leaves the
    // menu open.
    void QuitGame() { EditorForms::Confirm(this, Application::Quit); }

    Ref<Button> eventEditorButton;
    Ref<Button> scenarioEditorButton;
    Ref<Button> relicEditorButton;
    Ref<Button> cardEditorButton;
    Ref<Button> exitButton;
};
REGISTER_TYPE(KM_EditorMainMenu);
