#pragma once

#include "campaign/events/event_type.h"
#include "engine/engine.h"

class Json;
class KM_JSONManager;
class KM_TitleEditorBase;
class Label;
class ModuleEdit;
class Toggle;

/// One starter kind of the window below.
class KM_EventEditor_EventTitleEditor_Toggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(KM_EventType newEventType);

    Ref<Label> toggleNameText;
    Ref<Toggle> toggle;
    KM_EventType eventType = KM_EventType::NONE;
};

/// Creates, renames, files, clones and deletes passages by id. An id is also the passage's key in the content file and
/// the stem of its text keys, so each change is carried through all three files of the module.
class KM_EventEditor_EventTitleEditor final : public Component {
public:
    enum class State { CREATE = 0, EDIT = 1 };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Init(std::function<void(const std::string&)> onEditEventClick);
    void SpawnEventTypeToggleList();
    void ShowTitleEditor_Create(Action onClose);
    void ShowTitleEditor_Edit(const std::string& eventTitle, std::vector<KM_EventType> eventTypeList, Action onClose);

    /// Checks the typed id, then creates or renames. False when the id was refused.
    bool PrepareConfirmChangeTitleAndTag();
    void ShowBiomeEditor();
    void ChangeBiome();
    void CloneEvent();
    void DeleteTitle();
    void Confirm();
    void EditEvent();

    const std::string& OriginalEventTitle() const { return originalEventTitle; }

private:
    void AddNewTitle(const std::string& id);
    void ChangeTitleAndTag(const std::string& id);
    /// Files the typed id under the ticked kinds in place of the old one, in the file only; gives the ticked kinds.
    std::vector<KM_EventType> AddAndRemoveEventIDFromEventTitleJSON(ModuleEdit& edit, const std::string& id) const;
    /// The same for the editor's pool, once the files are written.
    void RefileInPool(const std::string& id, const std::vector<KM_EventType>& kinds) const;
    void ShowKindToggles(bool visible);
    void ShowIn(State mode, const std::string& title, std::vector<KM_EventType> kinds, Action onClose);
    void Close();

    State state = State::CREATE;
    std::string originalEventTitle;
    std::vector<KM_EventType> originalEventTypeList;
    Ref<KM_JSONManager> jsonManager;
    Ref<KM_TitleEditorBase> titleEditorUI;
    Ref<Label> eventTypeText;
    Ref<SceneObject> eventToggleHolder;
    Ref<KM_EventEditor_EventTitleEditor_Toggle> eventTogglePrefab;
    std::vector<Ref<KM_EventEditor_EventTitleEditor_Toggle>> toggleList;
    std::function<void(const std::string&)> OnEditEventClick;
    Action OnClose;
};

/// What renaming or cloning a passage does to its node: its texts follow the new id, its choices are renumbered.
/// `move` moves the texts, else they are copied.
void RekeyPassageNode(Json& node, const std::string& newId, ModuleEdit& edit, bool move);
/// Every reference to a passage id, from choices, battles and shops, is made to the new one.
void ChangeAllChoiceTargetEventID(Json& passages, const std::string& oldEventID, const std::string& newEventID);
