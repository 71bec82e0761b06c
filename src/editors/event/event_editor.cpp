/*
 * Drives the event editor's scene as a small state machine: pick a module, pick a starter kind,
 * pick a passage, then view and edit it. ChangeState arranges the top bar, the browser and the
 * event view for a step, while ShowEventTypeBrowser and ShowEventTitleEditor fill the browser's
 * list. Opening a passage hands its id to the detail editor, and FinishEvent leads back to the
 * titles. A temporary run has to be in place before the event view is initialised, because the
 * view reads the current run.
 */
#include "editors/event/event_editor.h"

#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_ui.h"
#include "campaign/scenarios/game_mode.h"
#include "cards/data/card_types.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/editor_widgets/player_inventory_ui_editor.h"
#include "content/loading/event_mod_manager.h"
#include "content/widgets/browser_ui.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "editors/event/event_editor_ui.h"
#include "editors/event/event_title_editor.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor);

namespace {

constexpr int kSeedLimit = 10000;
constexpr const char* kThrowAwayCommander = "commander_knight";
constexpr const char* kThrowAwayScenario = "scenario_01";
// Equal to the default target id in choice_editor.h; if one changes alone, the placeholder shows
// up in the title lists.
constexpr const char* kHiddenPassage = "new_event";

// Indexed by the numeric value of KM_EventType, so the entries must keep the enum's order and a
// new kind needs its name at the matching place.
constexpr const char* kEventTypeNames[] = {"STORY",
                                           "BATTLE",
                                           "SHOP",
                                           "RANDOM",
                                           "BOSS",
                                           "CAMPFIRE_REST",
                                           "CAMPFIRE_TRAIN",
                                           "CAMPFIRE_STUDY",
                                           "CAMPFIRE_GATHER",
                                           "CAMPFIRE_SCAVENGE",
                                           "ALL",
                                           "NONE"};

}  // namespace

EventPool& KM_EventEditor::Pool() {
    return *EvenDataManager::Instance();
}

// Finds the editor in the world on each call and dereferences the result, so it may be called just
// while an event editor exists there.
Ref<KM_JSONManager> KM_EventEditor::Reader() {
    return World::FindComponent<KM_EventEditor>()->jsonManager;
}

// The value is not range-checked: it must be one of the kinds that have an entry in the table.
const char* KM_EventEditor::EventTypeName(KM_EventType type) {
    return kEventTypeNames[static_cast<int>(type)];
}

void KM_EventEditor::Describe(Fields& fields) {
    fields.Required("eventPreviewUI", eventPreviewUI).Required("eventEditorUI", eventEditorUI);
    fields.Required("eventTitleEditorUI", eventTitleEditorUI);
}

// The temporary run comes first, since the event view initialised next depends on it. The view
// starts hidden because no passage has been picked yet.
void KM_EventEditor::Init() {
    StartThrowAwayRun();
    eventPreviewUI->Init(true);
    // All three actions end in FinishEvent, so whatever closes the preview, the user lands on the
    // title list.
    eventPreviewUI->DelegateActions([this] { FinishEvent(); }, [this] { FinishEvent(); },
                                    [this](const KM_Event::Battle& battle) { StartBattle(battle); });
    eventPreviewUI->SetActive(false);
    eventTitleEditorUI->Init([this](const std::string& id) { FindAndShowEvent(id); });
    // Despite its name, this button leaves the passage and not the scene.
    eventEditorUI->exitSceneButton->onClick.Add(this, &KM_EventEditor::FinishEvent);
    editorControlsUI->backButton->SetActive(false);
}

// The event view reads the current run, for instance to show its commander.
void KM_EventEditor::StartThrowAwayRun() {
    // Kept in a member as well as in the configuration, so that DrawnSeed can tell which seed the
    // run was made with.
    m_Seed = Random::Range(0, kSeedLimit);
    KM_SaveDataManager::SaveDataConfiguration configuration;
    configuration.saveDataIndex = -1;
    configuration.gameMode = KM_GameMode::CAMPAIGN;
    configuration.scenarioSectorDataCount = 1;
    configuration.initiateGameDataManager = KM_SenceScripableDataSaver::Instance()->initiateGameDataManager;
    configuration.seed = m_Seed;
    configuration.commanderID = kThrowAwayCommander;
    configuration.scenarioID = kThrowAwayScenario;
    configuration.scenarioTitleTextContent = std::make_shared<KM_TextContent>();
    KM_SaveDataContainer::Instance()->AssignGameData(KM_SaveDataManager::CreateNewSaveData(configuration));
}

void KM_EventEditor::LoadBaseModule() {
    eventModManager->LoadBaseModuleImages();
}

// The new state is recorded before the screen changes, so code called from the switch already sees
// it. States without a case of their own are recorded and change nothing on screen. The lists are
// not filled with titles here; ShowEventTitleEditor does that after switching the state.
void KM_EventEditor::ChangeState(State state) {
    prevState = std::exchange(currState, state);
    switch (state) {
        case State::PICKING_MODULE:
            eventPreviewUI->SetActive(false);
            ShowModulePicker();
            return;
        case State::DETAIL_EVENT:
            ShowTopBar(true, false);
            browserUI->HideBrowser();
            return;
        case State::BROWSING_EVENT_TYPE:
            ShowTopBar(false, true);
            browserUI->ShowBrowser("", {});
            browserUI->addNewButton->SetActive(false);
            ShowEventTypeBrowser();
            return;
        case State::BROWSING_EVENT_TITLE:
            ShowTopBar(false, true);
            // The nested callback lists the titles again once the title editor reports back, using
            // the kind being browsed at that moment.
            browserUI->ShowBrowser(
                "Add Title", [this] { eventTitleEditorUI->ShowTitleEditor_Create([this] { ListTitlesAgain(); }); });
            browserUI->addNewButton->SetActive(true);
            eventPreviewUI->SetActive(false);
            return;
        default: return;
    }
}

void KM_EventEditor::ShowEventTypeBrowser() {
    std::vector<std::string> names;
    // NONE serves as the end marker and gets no entry, while ALL comes before it in the table and
    // is offered.
    for (int type = 0; type < static_cast<int>(KM_EventType::NONE); ++type) {
        names.emplace_back(EventTypeName(static_cast<KM_EventType>(type)));
    }
    ListInBrowser("", names, [this](const std::string& name) {
        // Turns the picked name back into its kind by its position: "SHOP" stands at index 2 and
        // so gives the kind with value 2. This works because the names were taken from the same
        // table.
        const auto index = std::ranges::find(kEventTypeNames, name) - std::begin(kEventTypeNames);
        ShowEventTitleEditor(static_cast<KM_EventType>(index));
    });
}

// The kind is remembered first, because ListTitlesAgain calls this method with it after a title
// was created or edited.
void KM_EventEditor::ShowEventTitleEditor(KM_EventType eventType) {
    browsedEventType = eventType;
    ChangeState(State::BROWSING_EVENT_TITLE);
    EventPool& pool = Pool();
    using Campfire = EventPool::CampfireEventType;
    // Gives the list of the first group of the wanted kind, or an empty list if the pool has no
    // such group.
    const auto campfire = [&](Campfire kind) -> std::vector<std::string>& {
        for (auto& group : pool.campfireEventStarterPassagesGroupList) {
            if (group._campfireEventType == kind) return group._passagesIDList;
        }
        // Static, because the lambda returns a reference that must outlive the call. It is cleared
        // on each use since callers get it as a changeable list.
        static std::vector<std::string> none;
        none.clear();
        return none;
    };
    switch (eventType) {
        case KM_EventType::STORY: return CreateEventTitleButtons(pool.storyEventStarterPassagesID);
        case KM_EventType::BATTLE: return CreateEventTitleButtons(pool.GetAllBattleEventPassagesID());
        case KM_EventType::SHOP: return CreateEventTitleButtons(pool.GetAllShopEventPassagesID());
        case KM_EventType::RANDOM: return CreateEventTitleButtons(pool.GetAllRandomEventPassagesID());
        case KM_EventType::BOSS: return CreateEventTitleButtons(pool.bossEventStarterPassagesID);
        case KM_EventType::CAMPFIRE_REST: return CreateEventTitleButtons(campfire(Campfire::REST));
        case KM_EventType::CAMPFIRE_TRAIN: return CreateEventTitleButtons(campfire(Campfire::TRAIN));
        case KM_EventType::CAMPFIRE_STUDY: return CreateEventTitleButtons(campfire(Campfire::STUDY));
        case KM_EventType::CAMPFIRE_GATHER: return CreateEventTitleButtons(campfire(Campfire::GATHER));
        case KM_EventType::CAMPFIRE_SCAVENGE: return CreateEventTitleButtons(campfire(Campfire::SCAVENGE));
        case KM_EventType::ALL: return CreateEventTitleButtons(pool.GetAllEventPassagesID());
        case KM_EventType::NONE: return CreateEventTitleButtons({});
    }
}

// The passage every new choice leads to stays out of the lists: it is the module's placeholder.
// The ids come as a copy, so that browsing a kind never takes the placeholder out of the module's own starter lists.
void KM_EventEditor::CreateEventTitleButtons(std::vector<std::string> eventTitles) {
    // With the titles "a", "new_event" and "b", the browser lists "a" and "b". The test against
    // end is needed because erasing the end iterator is not allowed.
    if (const auto hidden = std::ranges::find(eventTitles, kHiddenPassage); hidden != eventTitles.end())
        eventTitles.erase(hidden);
    ListInBrowser("Editors/no_events", eventTitles, [this](const std::string& id) {
        // The passage's kinds are looked up on the click, not when the list is built, so the title
        // editor gets them as they are then.
        eventTitleEditorUI->ShowTitleEditor_Edit(id, Pool().GetEventTypesFromEventTitle(id),
                                                 [this] { ListTitlesAgain(); });
    });
}

void KM_EventEditor::FindAndShowEvent(const std::string& eventName) {
    if (const std::shared_ptr<KM_Event> passage = Pool().GetEventWithIDFromPool_All(eventName)) ShowEvent(*passage);
}

// Just the id travels on; the detail editor fetches the passage from the pool itself. The browser
// is hidden and the view activated before the passage starts in it.
void KM_EventEditor::ShowEvent(const KM_Event& eventData) {
    ChangeState(State::DETAIL_EVENT);
    eventPreviewUI->SetActive(true);
    eventEditorUI->PreviewEvent(eventData.event_id);
}

// Used by the exit button, the preview's end actions and _Back, so that each way out also closes
// the open windows.
void KM_EventEditor::FinishEvent() {
    ChangeState(State::BROWSING_EVENT_TITLE);
    eventPreviewUI->SetActive(false);
    // The command window lies outside the event view and would otherwise stay open over the list.
    eventEditorUI->HidePanels();
}

// No battle is fought in the editor: picking one in the preview closes the passage, whichever
// battle it names.
void KM_EventEditor::StartBattle(const KM_Event::Battle& /*battle*/) {
    FinishEvent();
}

void KM_EventEditor::ChangeInventoryCardLanguage() {
    // The inventory view is optional; without it there are no texts to refresh.
    if (!playerInventoryUI_Editor) return;
    switch (currState) {
        case State::BROWSING_SQUAD_INVENTORY: return playerInventoryUI_Editor->ChangeCardLanguage(KM_CardType::SQUAD);
        case State::BROWSING_SPELL_INVENTORY: return playerInventoryUI_Editor->ChangeCardLanguage(KM_CardType::SPELL);
        case State::BROWSING_UTILITY_INVENTORY:
            return playerInventoryUI_Editor->ChangeCardLanguage(KM_CardType::UTILITY);
        case State::BROWSING_RELIC_INVENTORY: return playerInventoryUI_Editor->ChangeRelicLanguage();
        default: return;
    }
}

// Goes one step up: from a passage to the titles, from there to the kinds, and from there to the
// module picker. In other states it does nothing.
void KM_EventEditor::_Back() {
    switch (currState) {
        case State::DETAIL_EVENT: return FinishEvent();
        case State::BROWSING_EVENT_TYPE: return ChangeState(State::PICKING_MODULE);
        case State::BROWSING_EVENT_TITLE: return ChangeState(State::BROWSING_EVENT_TYPE);
        default: return;
    }
}
