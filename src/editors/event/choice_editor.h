/*
 * Declares the interface for editing the choices of one event passage, together with its optional
 * battle and shop. The group for the whole passage holds its choices as shared pointers and opens
 * one panel that edits a single choice at a time. That panel keeps a working copy by value beside
 * the shared choice and leaves the text, the requirements and the weighted outcomes to further
 * components. Callbacks handed in through the Init and Assign methods carry changes back up,
 * ending in the save action supplied by the detail editor. The detail editor collects the result
 * through GetEventChoiceList, GetEventBattle and GetEventShop when it writes the passage.
 */
#pragma once

#include "campaign/events/event.h"
#include "content/editor_widgets/ui_group.h"

// These types appear here just inside Ref, in references and in function signatures, so their
// names are enough. A source file that calls their members has to include the full headers itself.
class KM_EventChoiceButton;
class KM_EventEditor_ChoiceEditor;
class KM_EventEditor_EventTagEditor;
class KM_EventEditor_RequirementListElement;
class KM_EventEditor_SearchBar;

using ChoicePointer = std::shared_ptr<KM_Event::EventChoice>;

/// The choice's text, and whether the requirements and what the choice gives are written into it.
class KM_EventEditor_ChoiceEditor_TextContentEditor final : public Component {
public:
    static constexpr const char* REQUIRE_MARK = "[REQUIRE]";
    static constexpr const char* COMMAND_MARK = "[COMMAND]";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitEditorContent(const std::string& contentString);
    std::string GetChoiceStringResult() const;
    void AssignOnToggleValueChanged(Action action) { _OnToggleValueChangedAction = std::move(action); }

    Ref<KM_Editor_UIGroup_TextContent> textContentEditor;
    Ref<Toggle> commandTagToggle;
    Ref<Toggle> requireTagToggle;

private:
    Action _OnToggleValueChangedAction;
    bool isInitializing = false;
};

/// One outcome of a choice: the passage it leads to, with its weight.
class KM_EventEditor_ChoiceEditor_TargetEventsEditorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The row works on an outcome it does not own, so the outcome must stay in place for as long
    // as the row is bound to it. The list of target ids is taken by value and is the row's own.
    void Init(KM_Event::TargetEvent* targetEvent, std::vector<std::string> targetEventList, Action onInputValueChanged);
    void AssignOnChanceInputValueChanged(Action action);
    // The callback receives the row itself, which matches DeleteTargetEvent of the manager: one
    // handler can serve every row and still tell which outcome is meant.
    void AssignOnDeleteButtonClicked(std::function<void(Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>)> action);
    void Delete();
    bool IsInputValid() const;
    void OnSearchInputValueChanged(const std::string& value);
    void OnChanceInputValueChanged(const std::string& value);
    /// The total is summed wide, so that large weights cannot overflow it.
    void ChangeChanceResult(int64_t totalChance);

    Ref<KM_EventEditor_SearchBar> searchBar;
    Ref<TextField> eventChanceInput;
    Ref<Label> chanceResult;
    Ref<Button> deleteButton;
    // Null until a passage's outcome is bound. It is a plain pointer and does not keep the outcome
    // alive, so removing or moving the outcome calls for a new binding.
    KM_Event::TargetEvent* currentTargetEvent = nullptr;

private:
    std::function<void(Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>)> _OnDeleteButtonClick;
    Event<> _OnChanceInputChanged;
    Action _OnEndEdit;
    bool m_IsBoundToSearchBar = false;
};

/// The outcomes of the choice being edited.
class KM_EventEditor_ChoiceEditor_TargetEventsManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Takes the choice by plain pointer: the caller keeps ownership and must keep the choice alive
    // while its outcomes are shown.
    void Init(KM_Event::EventChoice* eventChoice, Action OnInputValueChangedAction);
    void AddTargetEvent();
    void DeleteTargetEvent(Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI> row);
    Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI> AssignTargetEventsToEditor(
        int buttonIndex, KM_Event::TargetEvent* targetEvent);
    // The total belongs to the list as a whole, which is why ChangeChanceResult on a row takes it
    // as an argument. Weights of 1 and 3, for example, make a total of 4.
    void CountAllEventChances();
    bool IsAllTargetEventsInputValid() const;
    /// What the load would name in the weights shown, one line each; the faulty ones turn red.
    std::string ChanceProblems() const;
    void ShowTargetEventEditorUIByIndex(int index);
    void HideTargetEventEditorUIByIndex(int index);

private:
    void Reassign();
    void Changed();

    Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI> targetEventsPrefab;
    Ref<SceneObject> targetEventsHolder;
    Ref<Button> addTargetEventsButton;
    std::vector<Ref<KM_EventEditor_ChoiceEditor_TargetEventsEditorUI>> targetEventEditorUIList;
    KM_Event::EventChoice* currentEventChoice = nullptr;
    // The same id is held back from the title lists by kHiddenPassage in event_editor.cpp, so the
    // two have to be changed together.
    std::string defaultTargetEventId = "new_event";
    Action _OnInputValueChangedAction;
};

/// The panel of one choice: its text, its requirements and its outcomes, with a preview of the text as shown.
class KM_EventEditor_ChoiceEditor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The delete action is given the button of the choice, the same argument that DeleteChoice of
    // the passage's group takes.
    void Init(Action onSaveChoiceAction, std::function<void(Ref<KM_EventChoiceButton>)> onDeleteChoiceAction);
    // Both the passage and the choice come as shared pointers, so they stay alive while the panel
    // holds them, even if the lists they came from are rebuilt.
    void ShowEditor(std::shared_ptr<KM_Event> targetEvent, ChoicePointer targetEventChoice,
                    Ref<KM_EventChoiceButton> targetEventChoiceButton);
    void HideEditor();
    void SaveChoice();
    void DeleteChoice();
    void ShowRequirementList(const std::vector<std::string>& requirementTags);
    Ref<KM_EventEditor_RequirementListElement> AssignRequirements(int buttonIndex,
                                                                  const std::string& requirementString);
    void ShowRequirementListElementByIndex(int index);
    void HideRequirementListElementByIndex(int index);
    void ChangeChoiceTextByTextContent();
    void ChangeChoiceTextByEventTag(Ref<Label> targetText, const std::string& contentString);

    // Gives a reference to the panel's own copy, not a snapshot: its content moves on with later
    // edits, and a caller that needs a fixed state must copy it.
    const KM_Event::EventChoice& WorkingCopy() const { return tempEventChoice; }

private:
    std::string Rendered(const std::string& text) const;

    Ref<KM_EventChoiceButton> currentEventChoiceButton;
    std::shared_ptr<KM_Event> currentEvent;
    ChoicePointer currentEventChoice;
    // Held by value, so a change made here does not touch currentEventChoice until it is copied
    // over.
    KM_Event::EventChoice tempEventChoice;
    Ref<KM_EventEditor_EventTagEditor> requirementEditor;
    Ref<KM_EventEditor_ChoiceEditor_TextContentEditor> choiceTextContentEditor;
    Ref<KM_EventEditor_ChoiceEditor_TargetEventsManager> targetEventsManager;
    Ref<Button> deleteChoiceButton;
    Ref<Button> saveChoiceButton;
    Ref<Button> backButton;
    Ref<Label> previewText;
    Ref<KM_EventEditor_RequirementListElement> requirementListElementPrefab;
    Ref<SceneObject> requirementListHolder;
    std::vector<Ref<KM_EventEditor_RequirementListElement>> requirementListElementObjectList;
    Ref<Button> editRequirementsButton;
    Action _onSaveChoiceAction;
    std::function<void(Ref<KM_EventChoiceButton>)> _onDeleteChoiceAction;
};

/// The choices of the passage being edited, with its battle and its shop.
class KM_EventEditor_UIGroup_Choice final : public KM_Editor_UIGroup {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    virtual void TogglePreviewVisibility(bool visible);
    void Init(std::shared_ptr<KM_Event> newEvent, Action onSaveChoiceAction);
    // Also called by the detail editor when the language changes, with the passage's data as it
    // stands in memory. An empty optional means the passage has no battle or no shop.
    void AddCurrentEventChoicesToEditor(const std::vector<KM_Event::EventChoice>& eventChoices,
                                        const std::optional<KM_Event::Battle>& eventBattle,
                                        const std::optional<KM_Event::Shop>& eventShop);
    // The detail editor switches these on just for the choices' own page and off for the preview
    // and the overview of all fields.
    void ToggleChoiceEditorButtons(bool visible);
    Ref<KM_EventChoiceButton> AssignChoiceToButton(int buttonIndex, ChoicePointer eventChoice);
    void HideChoiceButtonByIndex(int index);
    void AddNewBlankChoice();
    void AddNewBattle();
    void AddNewShop();
    void RemoveBattle();
    void RemoveShop();
    void DeleteChoice(Ref<KM_EventChoiceButton> eventChoiceButton);
    void RestructureChoiceOrder();
    void StartEditBattle();
    /// Shows the choice's text as the game will, in the current language.
    void ShowChoiceOn(KM_EventChoiceButton& button, const KM_Event::EventChoice& choice) const;

    // Returns the choices by value, so the caller's list is unaffected by later edits. Saving
    // relies on this to write one and the same list to the file and to the passage in memory.
    std::vector<KM_Event::EventChoice> GetEventChoiceList() const;
    // Refers to the member itself. When it is empty, saving removes the battle from the stored
    // passage; the shop below is handled the same way.
    const std::optional<KM_Event::Battle>& GetEventBattle() const { return currentEventBattle; }
    const std::optional<KM_Event::Shop>& GetEventShop() const { return currentEventShop; }

    // Public because the detail editor hides this panel directly when it closes its windows.
    Ref<KM_EventEditor_ChoiceEditor> choiceEditor;

private:
    void MoveControlsToEnd();
    std::string ChoiceIdAt(int index) const;

    std::shared_ptr<KM_Event> currentEvent;
    // Shared pointers let the list, a button and the open panel refer to the same choice object.
    std::vector<ChoicePointer> currentEventChoiceList;
    std::vector<Ref<KM_EventChoiceButton>> eventChoiceButtonList;
    std::optional<KM_Event::Shop> currentEventShop;
    std::optional<KM_Event::Battle> currentEventBattle;
    Ref<KM_EventChoiceButton> eventChoiceButtonPrefab;
    Ref<SceneObject> eventChoiceButtonHolder;
    Ref<SceneObject> eventChoice_ControlsButtonHolder;
    Ref<Button> addChoiceButton;
    Ref<Button> addBattleButton;
    Ref<Button> addShopButton;
    Ref<Button> eventShopButton;
    Ref<Button> eventBattleButton;
    std::string defaultTargetEventId = "new_event";
    std::string defaultChoiceText = "This is a new choice";
};

/// The text of a choice in the current language, or in English; empty when there is none.
std::string ChoiceText(const KM_Event::EventChoice& choice);
