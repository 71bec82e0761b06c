#pragma once

#include "campaign/events/event.h"
#include "campaign/events/event_type.h"
#include "editors/common/editor_scene.h"

class EventPool;
class KM_EventEditorUI;
class KM_EventEditor_EventTitleEditor;
class KM_EventUI;

/// The event editor: picks a module, lists its passages by starter kind, and shows one in the game's own event view
/// with the detail editor over it. Its panels write the module's files themselves.
class KM_EventEditor final : public EditorScene {
public:
    enum class State {
        PICKING_MODE = 0,
        PICKING_MOD_FOLDER,
        PICKING_MODULE,
        DETAIL_EVENT,
        EDIT_EVENT,
        BROWSING_SQUAD_INVENTORY,
        BROWSING_SPELL_INVENTORY,
        BROWSING_UTILITY_INVENTORY,
        BROWSING_RELIC_INVENTORY,
        BROWSING_EVENT_TYPE,
        BROWSING_EVENT_TITLE
    };

    /// The passages the editor lists and changes: those the loader put into the run-time pool, which the preview
    /// shows too.
    static EventPool& Pool();
    /// The starter kind's name as shown and as stored, such as "CAMPFIRE_REST".
    static const char* EventTypeName(KM_EventType type);

    void Describe(Fields& fields) override;

    void ChangeState(State state);
    void ShowEventTypeBrowser();
    void ShowEventTitleEditor(KM_EventType eventType);
    void CreateEventTitleButtons(std::vector<std::string> eventTitles);
    /// An id the pool lacks opens nothing.
    void FindAndShowEvent(const std::string& eventName);
    void ShowEvent(const KM_Event& eventData);
    void FinishEvent();
    void StartBattle(const KM_Event::Battle& battle);
    /// Brings the texts of the card or relic grid being browsed into the language shown.
    void ChangeInventoryCardLanguage();
    void _Back() override;

    /// The loader's reader, which also builds single passages.
    static Ref<KM_JSONManager> Reader();
    State CurrentState() const { return currState; }
    KM_EventType BrowsedEventType() const { return browsedEventType; }
    int DrawnSeed() const { return m_Seed; }

protected:
    void Init() override;
    void PickModule() override { ChangeState(State::PICKING_MODULE); }
    void BrowseContent() override { ChangeState(State::BROWSING_EVENT_TYPE); }
    Contents EditedContents() const override { return {.events = true, .scenarios = true, .relics = true}; }
    /// Of the base module only its pictures, so that the module's passages can show them.
    void LoadBaseModule() override;

private:
    void StartThrowAwayRun();
    void ListTitlesAgain() { ShowEventTitleEditor(browsedEventType); }

    Ref<KM_EventUI> eventPreviewUI;
    Ref<KM_EventEditorUI> eventEditorUI;
    Ref<KM_EventEditor_EventTitleEditor> eventTitleEditorUI;
    KM_EventType browsedEventType = KM_EventType::STORY;
    State prevState = State::PICKING_MODE;
    State currState = State::PICKING_MODE;
    int m_Seed = 0;
};
