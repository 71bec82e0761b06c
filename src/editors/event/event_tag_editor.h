#pragma once

#include "campaign/events/event.h"
#include "campaign/events/event_tag_list.h"

class Button;
class KM_EventEditor_SearchBar;
class Label;
class TextField;
class Toggle;
class ToggleGroup;

/// One tag of the list.
class KM_EventEditor_EventTagEditorButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<KM_EventTagStringContainer> container, const std::string& description,
              Action onClickAction);
    void ChangeCurrentEventTag(const std::string& eventTag, const std::string& description, bool isValidString);
    void Invoke();

    Ref<Label> eventTagText;
    Ref<Button> button;
    std::shared_ptr<KM_EventTagStringContainer> eventTagStringContainer;
};

/// One part of a tag: a type such as GET, a target such as Souls, or an option such as RandomFlat, which may show
/// value controls while it is on.
class KM_EventEditor_EventTagEditor_Toggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const std::string& commandTag, bool showXInput, bool showYInput, bool showSearchBar,
              Action OnToggleClick);
    void OnToggle(bool isOn);
    void SetInputValue(const std::string& xValue, const std::string& yValue);
    void SetSearchBarValue(const std::string& value);

    Ref<Label> toggleNameText;
    std::string _eventTag;
    bool _showXInput = false;
    bool _showYInput = false;
    bool _showSearchBar = false;
    Ref<SceneObject> xInputObject;
    Ref<TextField> xInput;
    Ref<SceneObject> yInputObject;
    Ref<TextField> yInput;
    Ref<KM_EventEditor_SearchBar> searchBar;
    Ref<Toggle> toggle;
    Action _OnToggleClick;
};

/// One row of toggles, of which at most one visible toggle is on.
class KM_EventEditor_EventTagEditor_ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<KM_EventEditor_EventTagEditor_Toggle> AddEventTagToggle(const std::string& command, bool showXInput,
                                                                bool showYInput, bool showSearchBar,
                                                                Action OnToggleClick);
    Ref<KM_EventEditor_EventTagEditor_Toggle> GetActiveToggle() const;
    void ShowToggleByTags(const std::vector<std::string>& tags, bool hideAllOtherToggle);
    void SelectFirstToggle();
    /// Also a hidden one. False when the row has no such toggle.
    bool SelectToggleByEventTag(const std::string& tag);

    Ref<SceneObject> toggleHolder;
    Ref<KM_EventEditor_EventTagEditor_Toggle> togglePrefab;
    Ref<ToggleGroup> toggleGroup;
    Ref<KM_EventEditor_EventTagEditor_ToggleGroup> prevToggleGroup;
    Ref<KM_EventEditor_EventTagEditor_ToggleGroup> nextToggleGroup;
    std::vector<Ref<KM_EventEditor_EventTagEditor_Toggle>> toggleList;
};

/// The three rows of each kind of tag, and the value controls that their options share.
class KM_EventEditor_EventTagEditor_ToggleManager final : public Component {
public:
    /// The rows and value controls of one kind of tag.
    struct Rows {
        void Describe(Fields& fields);

        Ref<SceneObject> tagsGroup;
        Ref<KM_EventEditor_EventTagEditor_ToggleGroup> typeGroup;
        Ref<KM_EventEditor_EventTagEditor_ToggleGroup> targetGroup;
        Ref<KM_EventEditor_EventTagEditor_ToggleGroup> optionGroup;
        Ref<SceneObject> xInputObject;
        Ref<TextField> xInput;
        Ref<SceneObject> yInputObject;
        Ref<TextField> yInput;
        Ref<KM_EventEditor_SearchBar> searchBar;
    };

    void Describe(Fields& fields) override;

    void Init(Action OnCommandChangedAction);
    void AssignEventTagList(const std::vector<std::string>& eventTagList, Rows& rows);
    void OnEventTagToggleClicked(Ref<KM_EventEditor_EventTagEditor_Toggle> toggle,
                                 Ref<KM_EventEditor_EventTagEditor_ToggleGroup> group,
                                 const std::vector<std::string>& eventTagsList);
    static std::vector<std::string> GetNextEventTagsByStringStartWith(
        const std::string& startWith, const std::vector<std::string>& eventTagStringList);
    void ApplyCommand(const std::string& commandString) { Apply(commandRows, commandString); }
    void ApplyRequirements(const std::string& requirementString) { Apply(requirementRows, requirementString); }
    void ToggleCommandGroupVisibility(bool visible);
    void ToggleRequirementGroupVisibility(bool visible);

    Rows commandRows;
    Rows requirementRows;
    Action _OnEventTagChanged;

private:
    void Apply(Rows& rows, const std::string& tag);
    void Changed();
};

/// Edits the command tags of a passage, or the requirement tags of one choice.
class KM_EventEditor_EventTagEditor final : public Component {
public:
    enum class State { COMMAND = 0, REQUIRE = 1 };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init();
    void ShowCommandEditor(std::shared_ptr<KM_Event> targetEvent, Action backAction);
    /// The choice is the choice editor's working copy.
    void ShowRequirementEditor(std::shared_ptr<KM_Event> targetEvent, KM_Event::EventChoice* targetEventChoice,
                               Action backAction);
    void HideEditor();
    void AddEventTag();
    void SelectEventTag(Ref<KM_EventEditor_EventTagEditorButton> button);
    void DeleteEventTagInCurrentEvent();
    void Save();
    void OnEventTagValueChanged();
    void OnCommandTagChanged(const std::string& tag) { ShowTag(tag); }
    void OnRequirementTagChanged(const std::string& tag) { ShowTag(tag); }
    Ref<KM_EventEditor_EventTagEditorButton> AssignEventTagToButton(
        int buttonIndex, std::shared_ptr<KM_EventTagStringContainer> container);
    void ShowEventTagButtonByIndex(int index);
    void HideEventTagButtonByIndex(int index);

    /// The tags as listed, in order.
    std::vector<std::string> ListedTags() const;

private:
    void Open(State mode, std::shared_ptr<KM_Event> targetEvent, const std::vector<std::string>& tags,
              Action backAction);
    void ShowRows(bool visible);
    std::string DescribeTag(const std::string& tag) const;
    void ShowTag(const std::string& tag);
    KM_EventEditor_EventTagEditor_ToggleManager::Rows& CurrentRows();

    State state = State::COMMAND;
    Ref<KM_EventEditor_EventTagEditor_ToggleManager> toggleManager;
    Ref<Label> eventTagInfo;
    Ref<Label> consoleText;
    Ref<Button> backButton;
    Ref<Button> addButton;
    Ref<Button> saveButton;
    Ref<Button> deleteButton;
    Ref<KM_EventEditor_EventTagEditorButton> eventTagEditorButtonPrefab;
    Ref<SceneObject> eventTagEditorListTransform;
    /// What the list says while it is empty, which differs for commands and needs.
    Ref<Label> emptyNote;
    std::vector<Ref<KM_EventEditor_EventTagEditorButton>> eventTagEditorButtonList;
    Ref<KM_EventEditor_EventTagEditorButton> currentEventTagEditorButton;
    std::vector<std::shared_ptr<KM_EventTagStringContainer>> eventTagContainerList;
    std::shared_ptr<KM_Event> currentEvent;
    KM_Event::EventChoice* currentEventChoice = nullptr;
    std::string defaultCommand = "GET_Souls_Flat_0";
    std::string defaultRequire = "HAVE_Souls_More_100";
    bool isChangingButton = false;
    Action onBackButtonClicked;
};

/// The labels that the preset search bar offers for cards or relics of a kind ("Squad", "Spell", "Utility" or
/// "Relic"), and the ids they stand for. A module's own content is offered by its English name.
namespace PresetLabels {
std::vector<std::string> Offered(const std::string& kind);
/// Empty when no such label is offered.
std::string IdOf(const std::string& kind, const std::string& label);
/// Empty when no such id exists.
std::string LabelOf(const std::string& kind, const std::string& id);
}  // namespace PresetLabels
