/*
 * Fills and runs the scouting window that is shown before a battle. The Assign methods put squads,
 * relics and objectives into pooled widgets, and Show then enters the scouting state and links the
 * visible widgets for keys and pads, so the lists have to be assigned before it. From there the
 * player either leaves through Hide, which returns the preview rigs and destroys the window, or
 * starts the battle through the callback given to AssignOnStartBattle.
 */
#include "campaign/stops/world_map_enemy_info_ui.h"

#include "battle/flow/battle_objective.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/objective_list_item.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "campaign/stops/world_map_unit_ui.h"
#include "cards/data/squad_data.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "content/widgets/widget_pool.h"
#include "core/data_holders.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "services/statistics_tracker.h"

REGISTER_TYPE(KM_WorldMapEnemyInfoUI);

namespace {

using Controls = std::vector<Ref<Selectable>>;

KM_TooltipManager& Tooltips() {
    return *KM_TooltipManager::Instance();
}

// Links a row from left to right without wrapping: in a row of three, the first has no left
// neighbour and the last no right one. All members share the same targets up and down. An empty
// row changes nothing.
void LinkRow(const Controls& row, Ref<Selectable> up, Ref<Selectable> down) {
    const auto at = [&](int i) { return i >= 0 && i < Count(row) ? row[i] : Ref<Selectable>(); };
    for (int i = 0; i < Count(row); ++i) row[i]->navigation = Navigation::Explicit(up, down, at(i - 1), at(i + 1));
}

}  // namespace

void KM_WorldMapEnemyInfoUI::Describe(Fields& fields) {
    fields.Required("backButton", backButton).Required("startBattleButton", startBattleButton);
    fields.Required("m_NoRelicText", m_NoRelicText).Required("tween", tween);
    fields.Required("m_EnemySquadGroup", m_EnemySquadGroup).Required("m_EnemySquadcardPrefab", m_EnemySquadcardPrefab);
    fields.Required("m_EnemyRelicGroup", m_EnemyRelicGroup).Required("m_EnemyRelicIconPrefab", m_EnemyRelicIconPrefab);
    fields.Required("m_ObjectiveListGroup", m_ObjectiveListGroup)
        .Required("m_ObjectiveListItemPrefab", m_ObjectiveListItemPrefab);
}

void KM_WorldMapEnemyInfoUI::OnFirstFrame() {
    backButton->onClick.Add(this, &KM_WorldMapEnemyInfoUI::Hide);
    startBattleButton->onClick.Add(this, &KM_WorldMapEnemyInfoUI::StartBattle);
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_WorldMapEnemyInfoUI::OnEscape);
}

/// Also while the tutorial hides the back button.
void KM_WorldMapEnemyInfoUI::OnEscape() {
    // An open confirmation window keeps the key to itself. Otherwise the click event is raised
    // directly, so the key takes the same path as the button.
    if (!KM_WindowsManager::ConfirmationUI()->IsActive()) backButton->onClick.Invoke();
}

void KM_WorldMapEnemyInfoUI::AssignEnemySquad(const std::vector<KM_SO_SquadData*>& squadDataList) {
    // The run's own squads of the same kind light up beside the enemy's.
    const Ref<KM_WorldMapUnitUI> ownSquads = Object()->GetComponentInChildren<KM_WorldMapUnitUI>();
    // Widgets are reused by position: if five squads were shown and three come now, cards 0 to 2
    // are filled again and the last call hides cards 3 and 4.
    for (int i = 0; i < Count(squadDataList); ++i) {
        const auto card = ShowPooledWidget(m_EnemySquadCardList, i, m_EnemySquadcardPrefab, m_EnemySquadGroup);
        // Each card borrows a preview rig here, which Hide has to give back.
        card->Init(squadDataList[i], {}, KM_UnitModelViewerManager::Instance()->GetFreeModelViewer(), true);
        card->UpdateButtonWithAssignedData(0);
        card->SetIndex(i);
        // Captured by value, because the callback runs long after this method has returned. The
        // Ref may be empty when the window has no such child, hence the checks.
        card->_mouseEnterAction = [ownSquads](int, KM_SO_SquadData* squad) {
            Tooltips().ShowTooltipSquad(squad, true, false, true);
            if (ownSquads) ownSquads->StartHighlightUnit(squad->Archetype());
        };
        card->_mouseExitAction = [ownSquads] {
            Tooltips().HideTooltips();
            if (ownSquads) ownSquads->StopHighlightUnit();
        };
    }
    HidePooledWidgetsFrom(m_EnemySquadCardList, Count(squadDataList));
}

void KM_WorldMapEnemyInfoUI::AssignEnemyRelic(const std::vector<KM_SO_RelicData*>& relicDataList) {
    // Without this, a second call would add to the old counts.
    m_EnemyRelicGroupList.clear();
    for (KM_SO_RelicData* relic : relicDataList) AddToRelicGroupList(relic);

    const KM_SO_ImageDatabase& images = *ScripableDataSaver::Instance()->imageDatabase;
    for (int i = 0; i < Count(m_EnemyRelicGroupList); ++i) {
        KM_SO_RelicData* relic = m_EnemyRelicGroupList[i].relicData;
        const auto icon = ShowPooledWidget(m_EnemyRelicIconList, i, m_EnemyRelicIconPrefab, m_EnemyRelicGroup);
        icon->_mouseEnterAction = [icon, relic] {
            // The tooltip manager is told which icon is concerned before it shows the tooltip, and
            // the exit action clears that again.
            Tooltips().SetRelicComponent(icon);
            Tooltips().ShowTooltipRelic(relic, false);
        };
        icon->_mouseExitAction = [] {
            Tooltips().SetRelicComponent({});
            Tooltips().HideTooltips();
        };
        // Relics marked isMod take their picture from the image database by id, the others carry
        // their own sprite.
        Sprite* sprite = relic->isMod ? images.GetRelicSpriteByID(relic->RelicIconSpriteImageID()) : relic->RelicIcon();
        icon->InitRelic(sprite, relic, m_EnemyRelicGroupList[i].relicCount);
    }
    HidePooledWidgetsFrom(m_EnemyRelicIconList, Count(m_EnemyRelicGroupList));
    m_NoRelicText->SetActive(m_EnemyRelicGroupList.empty());
}

void KM_WorldMapEnemyInfoUI::AddToRelicGroupList(KM_SO_RelicData* relicData) {
    for (RelicGroup& group : m_EnemyRelicGroupList) {
        // Compares ids, not pointers, so two objects with the same id share a group and the first
        // one stands for both. A, B, A gives A with 2 and B with 1, in order of first appearance.
        if (group.relicData->RelicID() != relicData->RelicID()) continue;
        ++group.relicCount;
        return;
    }
    m_EnemyRelicGroupList.push_back({relicData, 1});
}

void KM_WorldMapEnemyInfoUI::AssignObjective(const std::vector<KM_SO_BattleObjective*>& objectiveList) {
    for (int i = 0; i < Count(objectiveList); ++i) {
        ShowPooledWidget(m_ObjectiveUIList, i, m_ObjectiveListItemPrefab, m_ObjectiveListGroup)
            ->UpdateText(objectiveList[i]->ObjectiveDesc());
    }
    HidePooledWidgetsFrom(m_ObjectiveUIList, Count(objectiveList));
}

void KM_WorldMapEnemyInfoUI::AssignOnStartBattle(Action onStartBattleButtonClicked) {
    _OnStartBattleButtonClicked = std::move(onStartBattleButtonClicked);
}

void KM_WorldMapEnemyInfoUI::Show() {
    SetActive(true);
    KM_GameStateManager::Enter(KM_GameStateManager::State::SCOUTING);
    // Comes after the lists are filled, since only widgets that are active at this moment are
    // linked.
    SetAllNavigation();
    // The rest is for the tutorial only: it plays the pointer and hides the back button. The
    // escape key still leaves the window.
    if (!GameData::Lables::IsTutorialRunning()) return;
    tween->SetActive(true);
    tween->Play();
    backButton->SetActive(false);
}

void KM_WorldMapEnemyInfoUI::Hide() {
    // Tooltips are shown through the shared manager and not by this window, so they are closed
    // explicitly.
    Tooltips().HideTooltips();
    // The borrowed preview rigs go back to the pool; else every scouting would make and keep a new set.
    for (const auto& card : m_EnemySquadCardList)
        if (const auto rig = card->UnitModelViewer()) rig->SetActive(false);
    KM_GameStateManager::Enter(KM_GameStateManager::State::DIALOGUE);
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_WorldMapEnemyInfoUI::StartBattle() {
    // Runs a copy, so the callback stays intact even if it assigns a new one while it runs. With
    // no callback set, the button is still disabled and the event still sent.
    if (const Action start = _OnStartBattleButtonClicked) start();
    startBattleButton->SetInteractable(false);
    StatisticsTracker::Instance()->SendStatisticsEvent("start_bettle", "进入战斗");
}

void KM_WorldMapEnemyInfoUI::SelectStartBattle() {
    StartRoutine(DoSelectStartBattle());
}

Routine KM_WorldMapEnemyInfoUI::DoSelectStartBattle() {
    // The selection waits for the end of the frame, so a caller cannot count on the button having
    // the focus when SelectStartBattle returns.
    co_await WaitEndOfFrame();
    startBattleButton->Select();
}

void KM_WorldMapEnemyInfoUI::SetAllNavigation() {
    Controls cards, relics;
    for (const auto& card : m_EnemySquadCardList)
        if (card->IsActiveSelf()) cards.push_back(card->CardComponents()->SelectableComp());
    for (const auto& icon : m_EnemyRelicIconList)
        if (icon->IsActiveSelf()) relics.push_back(icon->relicButton);

    const Ref<Selectable> start = startBattleButton;
    const Ref<Selectable> firstCard = cards.empty() ? Ref<Selectable>() : cards.front();
    // The rows are stacked as cards, relics, start button, and an empty row is skipped. Down from
    // any card goes to the first relic, or to the start button if there are none; up from the
    // start button mirrors this. With neither cards nor relics, the start button gets no links at
    // all.
    LinkRow(cards, {}, relics.empty() ? start : relics.front());
    LinkRow(relics, firstCard, start);
    LinkRow({start}, relics.empty() ? firstCard : relics.front(), {});
}
