/*
 * Tests the window that shows the enemy before a battle, together with its strip of the run's own
 * squads. A run is begun for each test; the window is then cloned through the windows manager,
 * given squads, relics or a start callback where needed, and shown. Time has to pass after showing
 * and hiding before the result can be read. Input goes through the simulated player, so hovering,
 * tapping and closing take the same path as in play.
 */
#include "battle/flow/battle_data.h"
#include "battle/flow/enemy_army_data.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "campaign/scenarios/scenario.h"
#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/stops/world_map_enemy_info_ui.h"
#include "campaign/stops/world_map_unit_ui.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/squad_data.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/window_type.h"
#include "core/shell/windows_manager.h"
#include "drive/run_steps.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"
#include "support/game_test.h"

namespace {

class Scouting : public GameTest {
protected:
    // The base fixture must be up before a run can begin, and the strip needs a run to have squads
    // to show.
    void SetUp() override {
        GameTest::SetUp();
        Player player = Hands();
        BeginRun(player, "commander_knight", 7);
    }
    Ref<KM_WorldMapEnemyInfoUI> Open() {
        const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_WorldMapEnemyInfoUI>(
            KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
        window->Show();
        // Leaves the window time to open, so that slots and buttons are in place when a test
        // points at them.
        StepSeconds(0.6f);
        return window;
    }
    static Ref<KM_WorldMapUnitUI> StripOf(Ref<KM_WorldMapEnemyInfoUI> window) {
        return window->Object()->GetComponentInChildren<KM_WorldMapUnitUI>();
    }
    // A posted event is not handled until the game steps, so two steps pass before the caller
    // looks.
    void Hover(Vec2 point) {
        Input::Post(InputEvents::MouseMove{point});
        Hands().Step(2);
    }
    static std::string LevelOf(const KM_WorldMapUnitButtonUI& slot) {
        return slot.Object()->Find("Level")->GetComponent<Label>()->Text();
    }
};

TEST_F(Scouting, TheStripShowsTheRunsSquadsAndLightsUpOnlyThoseOfOneKind) {
    const std::vector<KM_SquadSaveData>& deck = KM_SaveDataContainer::Run().GetAllOwnedSquadSaveData();
    const auto strip = StripOf(Open());
    const auto& slots = strip->Buttons();
    ASSERT_EQ(Count(slots), Count(deck));
    // The first slot is emptied further down while the last must keep its squad, which takes at
    // least two.
    ASSERT_GT(Count(slots), 1);
    for (int i = 0; i < Count(slots); ++i) {
        EXPECT_EQ(slots[i]->AssignedSquadData()->CardID(), deck[i].m_CardID);
        EXPECT_EQ(LevelOf(*slots[i]), "Lv. " + std::to_string(slots[i]->AssignedSquadData()->CardLevel()));
    }

    // Taken from the last slot, because the first is about to lose its data.
    KM_SO_UnitArchetype* kind = slots.back()->GetAssignedSquadDataArchetype();
    ASSERT_TRUE(kind);
    // An emptied slot has no kind and must stay dark, which also ensures that not every slot is
    // lit.
    slots.front()->ClearData();
    strip->StartHighlightUnit(kind);
    int lit = 0;
    for (const auto& slot : slots) {
        EXPECT_EQ(slot->IsHighlighted(), slot->AssignedSquadData() && slot->GetAssignedSquadDataArchetype() == kind);
        lit += slot->IsHighlighted();
    }
    EXPECT_GE(lit, 1);
    EXPECT_LT(lit, Count(slots));
    strip->StopHighlightUnit();
    for (const auto& slot : slots) EXPECT_FALSE(slot->IsHighlighted());

    EXPECT_EQ(LevelOf(*slots.front()), "EMPTY");
    EXPECT_FALSE(slots.front()->GetAssignedSquadDataArchetype());
    // Asking for one slot when there are more already must neither add nor remove any.
    strip->CreateButtonSlot(1);
    EXPECT_EQ(Count(strip->Buttons()), Count(deck));
}

TEST_F(Scouting, AHoveredSlotShowsItsSquadJustAboveItAndAnEmptyOneShowsNothing) {
    const auto window = Open();
    const auto& slots = StripOf(window)->Buttons();
    // Searched with true so that the panel is found while it is still hidden.
    const Ref<SceneObject> detail =
        window->Object()->GetComponentInChildren<KM_Inventory_SquadDetailUI>(true)->Object();
    const auto centre = [](const SceneObject& object) { return Vec2(object.Position()); };

    Hover(centre(*slots[1]->Object()));
    ASSERT_TRUE(detail->IsActive());
    // Bottom left, top left, top right, bottom right.
    const auto panel = UiRect::Of(*detail).WorldCorners();
    const auto slot = UiRect::Of(*slots[1]->Object()).WorldCorners();
    // The gap from the slot's top edge to the panel's bottom edge is 10 of the panel's own units,
    // turned into world units by its scale: at a scale of 0.5 it would be 5.
    EXPECT_NEAR(panel[0].y - slot[1].y, 10 * detail->WorldScale().y, 1);
    // Left plus right edge is twice the centre, so a tolerance of 2 lets the centres differ by 1.
    EXPECT_NEAR(panel[0].x + panel[3].x, slot[0].x + slot[3].x, 2);

    // A point in the middle of the screen, off the strip, so the panel has to close before the
    // emptied slot is tried.
    Hover({Screen::Width() / 2.0f, Screen::Height() * 0.6f});
    EXPECT_FALSE(detail->IsActive());
    slots[1]->ClearData();
    Hover(centre(*slots[1]->Object()));
    EXPECT_FALSE(detail->IsActive());
}

TEST_F(Scouting, TheStartButtonLeadsUpToTheRelicsOrElseToTheFirstSquad) {
    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    const std::vector<KM_SO_SquadData*> army = data.battleDatabase->DataList().at(0)->GetRandomArmyData(0)->SquadList();
    const RelicList& relics = data.relicDatabase->enemyRelicListDatabase;
    // Runs once with relics and once without, as the relic row lies between the squads and the
    // start button and the links must close up when it is empty.
    for (const bool withRelics : {true, false}) {
        const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_WorldMapEnemyInfoUI>(
            KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
        window->AssignEnemySquad(army);
        // Relic 0 is listed twice, but only two icons are expected: a repeated relic shares one.
        window->AssignEnemyRelic(withRelics ? RelicList{relics.at(0), relics.at(1), relics.at(0)} : RelicList{});
        window->Show();
        StepSeconds(0.1f);

        const Ref<Selectable> start = window->Object()->Find("Content/Start")->GetComponent<Button>();
        const auto cards = window->Object()->GetComponentsInChildren<KM_SquadInventoryButton>();
        const auto icons = window->Object()->GetComponentsInChildren<KM_RelicIconScript>();
        ASSERT_EQ(Count(cards), Count(army));
        ASSERT_EQ(Count(icons), withRelics ? 2 : 0);
        const Ref<Selectable> firstCard = cards.front()->CardComponents()->SelectableComp();
        // What lies under the first squad is the first relic, or the start button itself when
        // there are none.
        const Ref<Selectable> below = withRelics ? Ref<Selectable>(icons.front()->relicButton) : start;
        EXPECT_EQ(start->navigation.up, withRelics ? below : firstCard);
        EXPECT_EQ(firstCard->navigation.down, below);
        if (withRelics) {
            // The last relic leads up to the first squad as well, not to a card above its own
            // place.
            EXPECT_EQ(icons.back()->relicButton->navigation.up, firstCard);
        }
        // Closed and given time to go before the next round clones its own window.
        window->Hide();
        StepSeconds(0.1f);
    }
}

TEST_F(Scouting, AnEnemyRelicTheGameLacksIsLeftOutOfTheWindowAndNotNamedAgainInBattle) {
    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    KM_SO_RelicData* known = data.relicDatabase->enemyRelicListDatabase.at(0);
    // The unknown relic comes first, so the known one must survive the entry that is skipped.
    data.m_ScenarioDataContainer->ScenarioData()->sectorEnemyRelicList = {
        {1, {{1, "relic_of_a_missing_module"}, {1, known->RelicID()}}}};
    // Clears the warnings logged so far, so the check below sees just those raised by gathering
    // the relics.
    Log::TakeWarnings();
    const RelicList relics =
        KM_WorldMap::Instance()->GetAllEnemyRelicForCurrentBattle(*data.battleDatabase->DataList().at(0));
    EXPECT_EQ(relics, RelicList{known});
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{});  // named once, when its module loads
    const auto window = Open();
    window->AssignEnemyRelic(relics);
    Step();
    EXPECT_EQ(Count(window->Object()->GetComponentsInChildren<KM_RelicIconScript>()), 1);
}

TEST_F(Scouting, TheStartButtonStartsOnceAndLocksOnlyAfterTheOpenerHasRun) {
    const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_WorldMapEnemyInfoUI>(
        KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
    const Ref<Button> start = window->Object()->Find("Content/Start")->GetComponent<Button>();
    std::vector<bool> interactableWhenStarted;
    // Records whether the button could still be pressed at the moment of the callback. The
    // callback is set before the window shows, so it is there for the first tap.
    window->AssignOnStartBattle([&] { interactableWhenStarted.push_back(start->Interactable()); });
    window->Show();
    StepSeconds(0.6f);

    const Vec2 point = Hands().AwaitReachable("Content/Start");
    Hands().TapAt(point);
    StepSeconds(0.1f);
    // The same point again, now on a locked button: a second entry in the list would mean a second
    // start.
    Hands().TapAt(point);
    StepSeconds(0.1f);
    // A single true says both things at once: one start, and the lock set only after the callback.
    EXPECT_EQ(interactableWhenStarted, std::vector<bool>{true});
    EXPECT_FALSE(start->Interactable());
}

TEST_F(Scouting, ClosingTheWindowGivesItsPreviewRigsBackForTheNextScouting) {
    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    const std::vector<KM_SO_SquadData*> army = data.battleDatabase->DataList().at(0)->GetRandomArmyData(0)->SquadList();
    // Holds one list of model viewers for each round, in the order of the cards.
    std::vector<std::vector<Ref<KM_UnitModelViewer>>> rigs;
    for (int scouting = 0; scouting < 2; ++scouting) {
        const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_WorldMapEnemyInfoUI>(
            KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
        window->AssignEnemySquad(army);
        window->Show();
        StepSeconds(0.1f);
        rigs.emplace_back();
        for (const auto& card : window->Object()->GetComponentsInChildren<KM_SquadInventoryButton>())
            rigs.back().push_back(card->UnitModelViewer());
        // Hiding must return the viewers; if they were kept, the second round would be handed
        // different ones.
        window->Hide();
        StepSeconds(0.1f);
    }
    ASSERT_EQ(Count(rigs[0]), Count(army));
    // The same viewers in the same order, so the comparison also catches rigs returned in a
    // different order.
    EXPECT_EQ(rigs[1], rigs[0]);
}

TEST_F(Scouting, EscapeClosesTheWindowEvenWhileTheTutorialHidesBack) {
    // Set before the window opens, so that it comes up with its Back button hidden.
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    const auto window = Open();
    EXPECT_FALSE(window->Object()->Find("Back")->IsActive());
    Hands().PressKey(Key::Escape);
    StepSeconds(0.1f);
    // The test never assigns this handle again, so it turns false only because the window object
    // is gone, not merely hidden.
    EXPECT_FALSE(window);
}

}  // namespace
