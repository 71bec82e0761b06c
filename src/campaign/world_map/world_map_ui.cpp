/*
 * Creates the map's windows from templates, keeps their order on screen and ties their buttons to
 * KM_WorldMap. Init builds the bars at once but holds its action back until OnFrame. Later windows
 * go through OpenWindowObject, and PlaceUnderBars puts those that must not cover the bars just
 * below the reward window. That window's sibling index is the reference point for the whole order.
 */
#include "campaign/world_map/world_map_ui.h"

#include "battle_ui/widgets/card_drafting_vfx.h"
#include "campaign/events/event_ui.h"
#include "campaign/world_map/navigation_menu_ui.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_overlay_ui.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_vfx.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/settings.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/settings/settings_ui.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/buffs/buff_bonus_ui.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/rewards/drafting_ui.h"

using Windows = KM_WindowType::WorldMapPrefab;

REGISTER_TYPE(KM_WorldMapUI);

void KM_WorldMapUI::Describe(Fields& fields) {
    fields.Required("draftingUI", draftingUI).Required("rewardUI", rewardUI).Required("worldMapVfx", worldMapVfx);
}

void KM_WorldMapUI::Init(Action act) {
    onWindowsReady = std::move(act);
    CreateBars();
    rewardUI->Init();
}

void KM_WorldMapUI::OnFrame() {
    // The member is emptied before the action is called, so the action runs once and may itself
    // set a new one.
    if (onWindowsReady) std::exchange(onWindowsReady, {})();
}

// Both bars are inserted just above the reward window, the second one below the first. With the
// rewards at index 3, the overlay goes to 4; the navigation menu then takes 4 and pushes the
// overlay to 5.
void KM_WorldMapUI::CreateBars() {
    const KM_GameData& run = KM_SaveDataContainer::Run();
    const auto assets = ScripableDataSaver::Instance();
    const int aboveRewards = rewardUI->Object()->SiblingIndex() + 1;

    worldMapOverlayUI = OpenWindow<KM_WorldMapOverlayUI>(Windows::WorldMapOverlay);
    worldMapOverlayUI->Object()->SetSiblingIndex(aboveRewards);
    worldMapOverlayUI->Init();
    // The sector number is read at each call, not captured, so the same action serves a new sector
    // and a change of language.
    ChangeSectorName = [this] { worldMapOverlayUI->ModifySectorNumText(KM_SaveDataContainer::Run().currentSectorNum); };
    ChangeSectorName();
    assets->Settings->m_ChangeLanguageCallback.Add(this, ChangeSectorName);

    m_navigationMenuUI = OpenWindow<KM_NavigationMenuUI>(Windows::NavigationMenuUI);
    m_navigationMenuUI->Object()->SetSiblingIndex(aboveRewards);
    m_navigationMenuUI->Init();
    m_navigationMenuUI->ModifyHealthText(run.Health(), run.MaxHealth());
    m_navigationMenuUI->ModifySoulsText(run.souls);
    m_navigationMenuUI->ModifyCommanderIcon(
        assets->commanderSkinDatabase->GetHeadIconForSkin(run.commanderID, run.GetCommanderSkinID()));
    if (const auto flights = KM_CardDraftingVfx::insetace())
        flights->SetEndPoint(m_navigationMenuUI->inventoryButton->Object());
}

Ref<SceneObject> KM_WorldMapUI::OpenWindowObject(const std::string& name) {
    const Ref<SceneObject> window = KM_WindowsManager::Instance()->CloneWindowPrefab(name, Object());
    if (window) KM_UiManager::SetEdge(window);
    return window;
}

// The window goes last first, so that taking it out of its old place cannot shift the rewards
// afterwards. With the window at 1 and the rewards at 3, setting index 3 directly would leave it
// above them. From the end, the rewards are at 2, the window takes 2 and the rewards move to 3.
void KM_WorldMapUI::PlaceUnderBars(Ref<SceneObject> window) {
    window->SetAsLastSibling();
    window->SetSiblingIndex(rewardUI->Object()->SiblingIndex());
}

Ref<KM_SettingsUI> KM_WorldMapUI::SettingsWindow() {
    // A window already marked for destruction counts as gone, and a new one replaces it.
    if (m_settingUI && !m_settingUI->Object()->IsDoomed()) return m_settingUI;
    m_settingUI = OpenWindow<KM_SettingsUI>(KM_WindowType::MainMenuPrefab::SettingsUI);
    if (!m_settingUI) return nullptr;
    m_settingUI->SetActive(false);
    m_settingUI->AssignOnSettingClose([] { KM_WorldMap::Instance()->CloseSettingMenu(); });
    m_settingUI->AssignOnSurrenderAction([] { KM_WorldMap::Instance()->PrepareSurrender(); });
    return m_settingUI;
}

// The action must run before this method returns: KM_WorldMap::ShowPassage passes a lambda that
// refers to its own argument, so it cannot be stored for a later frame. It also needs m_eventUI to
// be set, because it starts the passage on that window.
void KM_WorldMapUI::ShowEvenUI(Action act) {
    // No loading screen is raised for a passage: one with a still portrait would never take it down.
    if (m_eventUI) m_eventUI->HideUI();
    m_eventUI = OpenWindow<KM_EventUI>(Windows::EventUI);
    if (!m_eventUI) return;
    PlaceUnderBars(m_eventUI->Object());
    m_eventUI->Init(false);
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    m_eventUI->DelegateActions([map] { map->EndEvent(); }, [map] { map->OpenShop(); },
                               [map](const KM_Event::Battle& battle) { map->ScoutBattle(battle); });
    if (act) act();
}

// Shows nothing while the tutorial is unfinished, when the bonus is disabled or when there is no
// bonus control.
void KM_WorldMapUI::ShowBuffBonus() {
    const auto buffs = KM_BuffBonusControl::Instance();
    if (!buffs || buffs->BuffBonusItemDescription.IsDisableBuff()) return;
    if (GameData::Lables::NoviciateLable() != GameData::Lables::TUTORIAL_OVER) return;
    if (const auto window = OpenWindow<KM_BuffBonusUI>(Windows::BuffBonusUI)) window->ShowBuffBonusUI();
}
