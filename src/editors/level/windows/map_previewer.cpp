#include "editors/level/windows/map_previewer.h"

#include "battle/buildings/building.h"
#include "battle/flow/practice_battle.h"
#include "battle/map/map_data.h"
#include "battle/map/map_loader.h"
#include "battle/map/model_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/scene_names.h"
#include "core/shell/windows_manager.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/windows/map_window_ui.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"
#include "frontend/confirmation_ui.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr const char* kEntityDatabase = "AddEntityDatabase";

KM_BuildingType BuildingTypeOf(const KM_SO_BuildingAddEntityDatabase& entities, const std::string& id) {
    const KM_SO_AdditionalEntity* entity = entities.GetBuildingEntityByID(id);
    const Ref<KM_Building> building =
        entity && entity->EntityPrefab() ? entity->EntityPrefab()->GetComponent<KM_Building>() : Ref<KM_Building>();
    return building ? building->BuildingType() : KM_BuildingType::NONE;
}

}  // namespace

void KM_MapPreviewer::Describe(Fields& fields) {
    Base::Describe(fields);
    fields("m_LevelEditorSceneName", m_LevelEditorSceneName);
    fields.Required("m_TestMapButton", m_TestMapButton).Required("m_QuitPreviewButton", m_QuitPreviewButton);
}

void KM_MapPreviewer::OnCreated() {
    Base::OnCreated();
    if (Existing() != this) return;
    KM_MapWindowUI::RegisterButtons({m_TestMapButton, m_QuitPreviewButton});
    m_TestMapButton->onClick.Add(this, &KM_MapPreviewer::TestMap);
    m_QuitPreviewButton->onClick.Add(this, &KM_MapPreviewer::QuitPreview);
    Scenes::Loaded().Add(this, &KM_MapPreviewer::OnSceneLoaded);
}

void KM_MapPreviewer::OnFirstFrame() {
    SetTestSceneUI(false);
}

void KM_MapPreviewer::OnFrame() {
    // Once the battle is over its own window leads out; two ways at once would only puzzle.
    const Ref<KM_GameStateManager> states = KM_GameStateManager::Instance();
    if (!states) return;
    const KM_GameStateManager::State now = states->currentState;
    const bool ended = now == KM_GameStateManager::State::BATTLE_END && m_LastState != now;
    if (m_IsTesting && ended) m_QuitPreviewButton->Object()->SetActive(false);
    m_LastState = now;
}

void KM_MapPreviewer::OnDestroyed() {
    if (Existing() != this) return;
    if (m_IsTesting) RestorePlayersRun();
    MapToTest() = nullptr;
}

std::shared_ptr<const KM_MapData>& KM_MapPreviewer::MapToTest() {
    return KM_MapLoader::MapToTest();
}

std::shared_ptr<const KM_MapData> KM_MapPreviewer::MapUnderTest() {
    const Ref<KM_MapPreviewer> previewer = Existing();
    return previewer && previewer->m_IsTesting ? MapToTest() : nullptr;
}

std::string KM_MapPreviewer::FindMissingBase(const KM_MapData& map) {
    const auto* entities = Assets::Find<KM_SO_BuildingAddEntityDatabase>(kEntityDatabase);
    bool playerBase = false;
    bool enemyBase = false;
    for (const KM_PlacedAddEntityData& placed : map.m_PlacedAddEntities) {
        const KM_BuildingType type = entities ? BuildingTypeOf(*entities, placed.m_ID) : KM_BuildingType::NONE;
        playerBase |= type == KM_BuildingType::PLAYER_BASE;
        enemyBase |= type == KM_BuildingType::ENEMY_BASE;
    }
    if (!playerBase && !enemyBase) return "Place a player base and an enemy base to test this map.";
    if (!playerBase) return "Place a player base to test this map.";
    if (!enemyBase) return "Place an enemy base to test this map.";
    return {};
}

void KM_MapPreviewer::TestMap() {
    const Ref<KM_LevelEditorManager> editor = KM_LevelEditorManager::Instance();
    std::shared_ptr<KM_MapData> map = editor ? editor->GetLatestMapData() : nullptr;
    if (!map) return;
    if (map->m_GridDataList.empty()) return;
    // A map that is damaged or lacks a base has no battle to fight; the modder is told why instead.
    const std::string fault = map->FindFault();
    const std::string problem =
        fault.empty() ? FindMissingBase(*map) : fmt::format("This map cannot be played: {}.", fault);
    if (!problem.empty()) {
        KM_WindowsManager::ConfirmationUI()->Show(
            problem, this, [](bool) { KM_GameStateManager::Return(); }, false);
        return;
    }
    // The player's own run is kept aside, so that a test battle never changes it.
    m_PlayersRun = KM_SaveDataContainer::Instance()->gameData;
    // A stand-in run brings the deck, army, spawn pattern and objectives that the map itself lacks.
    PracticeBattle{}.Prepare();
    MapToTest() = std::move(map);
    m_IsTesting = true;
    SetTestSceneUI(true);
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::BATTLESCENE);
}

void KM_MapPreviewer::QuitPreview() {
    if (!m_IsTesting || KM_ChangeScreen::Instance()->IsChanging()) return;
    SetTestSceneUI(false);
    // The test ends, and the player's run comes back, once the battle has gone: it reads its run to the end.
    KM_ChangeScreen::Instance()->ChangeScreen(m_LevelEditorSceneName);
}

void KM_MapPreviewer::SetTestSceneUI(bool status) {
    m_TestMapButton->Object()->SetActive(!status);
    m_QuitPreviewButton->Object()->SetActive(status);
}

void KM_MapPreviewer::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == KM_SceneNames::BATTLESCENE) return;
    // Leaving the editor for any other scene ends the test, so that later battles are the campaign's own.
    if (sceneName != m_LevelEditorSceneName) return Destroy(Object());
    if (!std::exchange(m_IsTesting, false)) return;
    RestorePlayersRun();
    SetTestSceneUI(false);
}

void KM_MapPreviewer::RestorePlayersRun() {
    KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    if (m_PlayersRun)
        saves.AssignGameData(std::move(m_PlayersRun));
    else
        saves.UnloadGameData();
}

REGISTER_TYPE(KM_MapPreviewer);

}  // namespace Kesh::Qyv::LevelEditor
