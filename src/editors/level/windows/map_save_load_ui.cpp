/*
 * Connects the level editor's save and load windows to the stored maps. Manual saves, named saves
 * and autosaves all pass through Save, which fetches the latest map from the editor and refuses an
 * empty one. Loading goes the other way: a pooled button for each stored name hands its map to the
 * editor. The editor must exist before any of this runs, since its instance is used without a
 * test.
 */
#include "editors/level/windows/map_save_load_ui.h"

#include "battle/map/map_data.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/map_save_load.h"
#include "editors/level/windows/map_notification_ui.h"
#include "editors/level/windows/map_window_ui.h"
#include "engine/ui/ui.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

Ref<KM_LevelEditorManager> Editor() {
    return KM_LevelEditorManager::Instance();
}

void Notify(const std::string& text) {
    // Without a notification component the message is dropped, and the save or load still stands.
    if (const Ref<KM_MapNotificationUI> notification = Editor()->MapNotificationUI())
        notification->ShowNotification(text);
}

}  // namespace

void KM_MapDataButton::Describe(Fields& fields) {
    fields.Required("m_Button", m_Button).Required("m_Text", m_Text);
}

void KM_MapDataButton::Init(Action action, const std::string& mapName) {
    // Entries are pooled and used again for other maps, so the action of the previous map must go
    // first.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(this, std::move(action));
    m_Text->SetText(mapName);
}

void KM_MapSaveLoadUI::Describe(Fields& fields) {
    fields("m_AutoSaveTime", m_AutoSaveTime);
    fields.Required("m_LoadButton", m_LoadButton).Required("m_SaveButton", m_SaveButton);
    fields.Required("m_SaveAsButton", m_SaveAsButton).Required("m_AutoSaveToggle", m_AutoSaveToggle);
    fields.Required("m_SaveWindow", m_SaveWindow).Required("m_SaveMapNameField", m_SaveMapNameField);
    fields.Required("m_SaveConfirmButton", m_SaveConfirmButton).Required("m_SaveCancelButton", m_SaveCancelButton);
    fields.Required("m_LoadWindow", m_LoadWindow).Required("m_LoadCancelButton", m_LoadCancelButton);
    fields("m_LoadDeleteButton", m_LoadDeleteButton);
    fields.Required("m_MapDataButtonPrefab", m_MapDataButtonPrefab).Required("m_DataButtonHolder", m_DataButtonHolder);
}

void KM_MapSaveLoadUI::Init() {
    // Clears before adding, so that a button runs one handler however often Init is called.
    const auto wire = [this](const Ref<Button>& button, void (KM_MapSaveLoadUI::*handler)()) {
        button->onClick.Clear();
        button->onClick.Add(this, handler);
    };
    wire(m_LoadButton, &KM_MapSaveLoadUI::OpenLoadWindow);
    wire(m_SaveButton, &KM_MapSaveLoadUI::SaveMap);
    wire(m_SaveAsButton, &KM_MapSaveLoadUI::OpenSaveWindow);
    wire(m_SaveCancelButton, &KM_MapSaveLoadUI::CloseWindow);
    wire(m_LoadCancelButton, &KM_MapSaveLoadUI::CloseWindow);
    // This button is optional, unlike the others, so it is tested before use.
    if (m_LoadDeleteButton) wire(m_LoadDeleteButton, &KM_MapSaveLoadUI::DeleteSelectedData);
    m_SaveConfirmButton->onClick.Clear();
    // Wrapped in a lambda because SaveMapAs takes an argument, which the wiring helper cannot
    // pass.
    m_SaveConfirmButton->onClick.Add(this, [this] { SaveMapAs(false); });
    m_AutoSaveToggle->onValueChanged.Add(this, &KM_MapSaveLoadUI::ToggleAutoSave);
    m_DataButtonPooler.PoolObject(m_MapDataButtonPrefab, m_DataButtonHolder, kPooledEntries);
    KM_MapWindowUI::RegisterButtons({m_SaveButton, m_LoadButton});
}

// Counts time only while autosave is on. With an interval of 60, calls add up frame times until
// the counter reaches 60, and the next call saves.
void KM_MapSaveLoadUI::UpdateDefault() {
    if (!m_IsAutoSaveOn) return;
    if (m_AutoSaveTime > m_AutoSaveTimeCounter) {
        m_AutoSaveTimeCounter += Time::Delta();
        return;
    }
    SaveMapAs(true);
    // Reset whether or not the save succeeded, so a refused save is tried again only after a full
    // interval.
    m_AutoSaveTimeCounter = 0;
    Log::Info("Auto Save!");
}

bool KM_MapSaveLoadUI::Save(const std::string& mapName) {
    const std::shared_ptr<KM_MapData> map = Editor()->GetLatestMapData();
    // A record from before the first grid holds no map, and no loader would take it back.
    if (!map || map->m_GridDataList.empty()) return false;
    return KM_MapSaveLoad::SaveMap(*map, mapName);
}

void KM_MapSaveLoadUI::SaveMap() {
    const std::string name = Editor()->LastMapName();
    // A map that has no name yet goes through the naming window instead.
    if (name.empty()) return OpenSaveWindow();
    if (Save(name)) Notify("Data saved!");
}

void KM_MapSaveLoadUI::SaveMapAs(bool isAutoSave) {
    const std::string name = isAutoSave ? kAutoSaveName : m_SaveMapNameField->Text();
    // A failed save keeps the last map name and shows no message.
    if (!Save(name)) return;
    // From here on SaveMap writes to this name, which after an autosave is the autosave name.
    Editor()->SetLastMapName(name);
    Notify("Data saved!");
}

void KM_MapSaveLoadUI::OpenSaveWindow() {
    KM_MapWindowUI::OpenWindow(m_SaveWindow);
    // The field starts blank at each opening, so a name typed earlier is not offered again.
    m_SaveMapNameField->SetText("");
}

void KM_MapSaveLoadUI::OpenLoadWindow() {
    // The list is rebuilt at each opening, so maps saved since the last one appear.
    SpawnDatasToLoad();
    KM_MapWindowUI::OpenWindow(m_LoadWindow);
}

void KM_MapSaveLoadUI::SpawnDatasToLoad() {
    // Old entries are switched off rather than destroyed, since they belong to the pool.
    for (const Ref<SceneObject>& entry : m_ActiveDataButtonList)
        if (entry) entry->SetActive(false);
    m_ActiveDataButtonList.clear();
    for (const std::string& name : KM_MapSaveLoad::GetAllSavedMapNames()) {
        const Ref<SceneObject> entry = m_DataButtonPooler.GetPooledObject();
        // The name is captured by value because the loop's string is gone by the time of the
        // click.
        entry->GetComponent<KM_MapDataButton>()->Init([this, name] { LoadMap(name); }, name);
        entry->SetActive(true);
        m_ActiveDataButtonList.push_back(entry);
    }
}

void KM_MapSaveLoadUI::LoadMap(const std::string& mapName) {
    const std::shared_ptr<KM_MapData> map = KM_MapSaveLoad::LoadMap(mapName);
    // A map that could not be loaded leaves the current one in the editor, without a message.
    if (!map) return;
    Editor()->LoadMap(map);
    Notify("Data Loaded!");
}

void KM_MapSaveLoadUI::DeleteSelectedData() {
    Log::Info("Data Deleted!");
}

void KM_MapSaveLoadUI::ToggleAutoSave(bool value) {
    m_IsAutoSaveOn = value;
    // Turning autosave on saves at once; the counter then starts from zero, so the next save is a
    // full interval away.
    if (value) SaveMapAs(true);
    m_AutoSaveTimeCounter = 0;
}

void KM_MapSaveLoadUI::CloseWindow() {
    KM_MapWindowUI::CloseWindow();
}

REGISTER_TYPE(KM_MapDataButton);
REGISTER_TYPE(KM_MapSaveLoadUI);

}  // namespace Kesh::Qyv::LevelEditor
