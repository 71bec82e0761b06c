/*
 * Plays battles in the shipped scene and checks how they are won, lost, refused, paused, sped up
 * and fed with enemy waves. Tests with special conditions write them into the hand-off object, the
 * run's save or a shared asset before entering, because the battle takes them up as it starts.
 * They then act through the running managers, step frames so that these can react, and read the
 * outcome from the hand-off or the save. The stats hubs outlast a battle, so several tests check
 * that they return to their old values or reset them by hand.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_ui.h"
#include "battle/flow/battle_objective.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/enemies_manager.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/state.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/grid_helper.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/map_data.h"
#include "battle/map/map_database.h"
#include "battle/map/map_loader.h"
#include "battle/units/runtime_sets.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_runtime_sets.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "cards/spells/spell_manager.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/scene_names.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "support/shipped_battle_test.h"

namespace {

using BattleResult = KM_BattlePersistents::BattleResult;

class BattleScene : public ShippedBattleTest {
protected:
    static KM_BattlePersistents& HandOff() { return PersistentsDataManager::Instance()->battlePersistents; }
    static KM_TimeControlManager& Speed() { return *KM_TimeControlManager::Instance(); }
    // The blow is far beyond the 600 health given to a run here, and it comes from NEUTRAL, so the
    // same call fells either side's base.
    static void Raze(Ref<KM_Building> building) { building->TakeDamage(1000000, KM_Allegiance::NEUTRAL, false, true); }
    // The frames stepped here let the request take effect, so a caller can check the state
    // straight after the call.
    void Pause(KM_PauseStates kind) {
        Battle().TogglePause(true, kind);
        Step(2);
    }
    // Ends one layer of pause, not all of them: with SETTING opened over PAUSED, the first call
    // leads back to PAUSED and the second resumes the battle.
    void Close() {
        Battle().TogglePause(false, KM_PauseStates::NONE);
        Step(3);
    }
};

TEST_F(BattleScene, RazingTheEnemyBaseWinsAndCarriesTheBasesHealthIntoTheRun) {
    PracticeBattle{}.Prepare();
    // Must come before EnterBattle, as the base starts with the run's health: 600 less the 50
    // damage below leaves the 550 checked at the end.
    KM_SaveDataContainer::Run().SetHealth(600);
    EnterBattle();
    Battle().PlayerBase()->TakeDamage(50, KM_Allegiance::ENEMY, false, true);
    Step(2);
    EXPECT_FALSE(HandOff().haveDoneBattle);

    Raze(Battle().EnemyBase());
    Step();
    EXPECT_EQ(HandOff().lastBattleResult, BattleResult::WIN);
    EXPECT_EQ(KM_SaveDataContainer::Run().Health(), 550);
    EXPECT_TRUE(StepUntil([] { return Battle().CurrentState()->Name() == "BattleVictoryState"; }));
}

// No frame runs between the two blows, so both bases are already down when the outcome is judged.
// The loss takes precedence even though the enemy's base was hit first.
TEST_F(BattleScene, WhenBothBasesFallTogetherItIsLost) {
    StartBattle();
    Raze(Battle().EnemyBase());
    Raze(Battle().PlayerBase());
    Step();
    EXPECT_EQ(HandOff().lastBattleResult, BattleResult::LOSE);
    EXPECT_EQ(KM_SaveDataContainer::Run().Health(), 0);
}

// The survival objective joins the usual one of razing the base, so the fall of the enemy's base
// at the start must not decide the battle yet.
TEST_F(BattleScene, EveryObjectiveMustHoldAndPausedTimeDoesNotCount) {
    PracticeBattle{}.Prepare();
    auto& survive = Assets::Get<KM_SO_BO_SurviveForPeriod>("BO_SP_00");
    HandOff().battleObjectives.push_back(&survive);
    EnterBattle();
    Raze(Battle().EnemyBase());
    // Leaves one second to survive. The two paused seconds would overrun it if they counted; since
    // they do not, the battle is still open after Close, and the next 1.1 s complete the period.
    KM_PlayerBaseManager::Instance()->SetBattleElapsedTime(survive.SurvivePeriod() - 1);
    Pause(KM_PauseStates::PAUSED);
    StepSeconds(2);
    Close();
    EXPECT_FALSE(HandOff().haveDoneBattle);
    StepSeconds(1.1f);
    EXPECT_EQ(HandOff().lastBattleResult, BattleResult::WIN);
}

// Option 2 stands for a scale of 4, which is what the battle must return to, not the 0.3 set
// directly before the pause. The half second spent paused gives a delayed change time to strike,
// and RestoreChosenSpeed is then called outright; neither may lift the scale from 0.
TEST_F(BattleScene, APauseHoldsAgainstAPendingSpeedChangeAndEndsAtTheChosenSpeed) {
    StartBattle();
    Speed().SpeedOptions2();
    Speed().SetTimeScale(0.3f);
    Pause(KM_PauseStates::PAUSED);
    StepSeconds(0.5f);
    Speed().RestoreChosenSpeed();
    EXPECT_EQ(Time::Scale(), 0);

    // Settings now lie over the pause menu. The first Close uncovers the pause at scale 0, the
    // second resumes at 4, and the third finds nothing open and must leave the battle running.
    Pause(KM_PauseStates::SETTING);
    Close();
    EXPECT_EQ(Battle().CurrentPauseState(), KM_PauseStates::PAUSED);
    EXPECT_EQ(Time::Scale(), 0);
    Close();
    EXPECT_EQ(Time::Scale(), 4);
    Close();
    EXPECT_TRUE(Battle().IsBattling());
}

// Picking a speed also ends the pause. The battle first resumes at 2, the scale of option 1 that
// it had before, and reaches the 4 of option 2 about a tenth of a second later, so a check made
// right after the choice sees the old speed.
TEST_F(BattleScene, ASpeedChosenInThePauseFollowsTheSpeedTheBattleHadBefore) {
    StartBattle();
    Speed().SpeedOptions1();
    StepSeconds(0.2f);
    Pause(KM_PauseStates::PAUSED);
    Speed().SpeedOptions2();
    Step(2);
    EXPECT_FALSE(Battle().IsPaused());
    EXPECT_EQ(Time::Scale(), 2);
    StepSeconds(0.1f);
    EXPECT_EQ(Time::Scale(), 4);
}

// PrepareSurrender merely asks; the Yes button carries it out. Two layers of pause are open at
// that moment, and the loss must come through both without either being closed first.
TEST_F(BattleScene, SurrenderingFromThePauseMenusSettingsLosesAtOnce) {
    StartBattle();
    Pause(KM_PauseStates::PAUSED);
    Pause(KM_PauseStates::SETTING);
    Battle().PrepareSurrender();
    KM_WindowsManager::ConfirmationUI()->YesButtonOnClick();
    Step(4);
    EXPECT_EQ(HandOff().lastBattleResult, BattleResult::LOSE);
    EXPECT_TRUE(KM_SaveDataContainer::Run().isSurrendered);
}

// The countdown is called directly instead of waiting for it in battle time. Each time the
// modifier differs from its last value, the rounded distance from calm is kept: 1 above, back to
// 0, 2 above, back, and 2 again, so the second enrage is stronger than the first and the third no
// stronger than the second. The fifth change leaves the modifier raised, which makes the win below
// a real test of the clean-up.
TEST_F(BattleScene, EnrageQuickensTheWavesLoopsAndDoesNotOutliveTheBattle) {
    StartBattle();
    const auto& hub = Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod");
    const float calm = hub.MultiplyChunkTimeMod();
    std::vector<float> changes;
    for (float last = calm; changes.size() < 5; Battle().CountdownEnrageTimer())
        if (const float now = hub.MultiplyChunkTimeMod(); std::exchange(last, now) != now)
            changes.push_back(std::round(now - calm));
    EXPECT_EQ(changes, (std::vector<float>{1, 0, 2, 0, 2}));

    Battle().InstantWin();
    Step();
    EXPECT_NEAR(hub.MultiplyChunkTimeMod(), calm, 1e-4f);
}

TEST_F(BattleScene, TheEnemysRelicsThatWorkOnThePlayersSideDoNotOutliveTheBattle) {
    PracticeBattle{}.Prepare();
    // One slows the player's units for 8 s after every 25 s of rest; the other taxes the redraw for the whole battle.
    for (const char* id : {"RelicID_ENEMY_RANK004", "RelicID_ENEMY_RANK103"})
        Assets::Get<KM_SO_RelicPersistents>("EnemyRelics").AddRelic(&Assets::Get<KM_SO_RelicData>(id), true);
    EnterBattle();
    const auto& hub = Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod");
    // The hub has no MOVE_SPEED entry while nothing changes the speed, so a null result is read as
    // a change of 0. This lets the same lambda serve before, during and after the slowing.
    const auto speedChange = [&] {
        const KM_Stat* change = KM_Stat::GetStatsModByType(hub.Unit_MultiplyStatsMods(), KM_StatsType::MOVE_SPEED);
        return change ? change->Value() : 0.f;
    };
    ASSERT_TRUE(StepUntil([&] { return speedChange() < 0; }));
    EXPECT_FLOAT_EQ(hub.MulliganCostIncreaseMod(), 5);

    // The battle is won as soon as the slowing has been seen, so it ends with both relics at work.
    // The values are read only after the change to the world map has finished and a further second
    // has passed, to catch an effect that is left behind or comes back.
    Battle().InstantWin();
    Step();
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP, false, false);
    ASSERT_TRUE(StepUntil([] { return KM_WorldMap::Instance() && !KM_ChangeScreen::Instance()->IsChanging(); }));
    StepSeconds(1);
    EXPECT_NEAR(speedChange(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(hub.MulliganCostIncreaseMod(), 0);
}

// The opening chunk sends nothing for 2 s, and the second sends 2 squads over 4 s, one every 2 s.
// Squads thus leave at about 4 and 6 s, and the loop returns to the second chunk for the next at 8
// s. Counts taken at 3.5, 5.5, 7.5 and 9.5 s are 0, 1, 2 and 3; a repeated opening would leave the
// last at 2.
TEST_F(BattleScene, WavesLeaveAtEvenIntervalsAndLoopPastTheOpening) {
    PracticeBattle{}.Prepare();
    HandOff().enemySpawnPattern = Assets::Create<KM_SO_EnemySpawnPattern>();
    HandOff().enemySpawnPattern->InitializeData("test", "", 1, {{0, 2, {1}}, {2, 4, {1}}});
    EnterBattle();
    auto& hub = Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod");
    // A modifier of -1 brings the pace to nothing, and the timer then answers with a fixed 9999.
    // The hub must be reset before the waves are timed, or that pace would hold them back.
    hub.SetMultiplyChunkTimeMod(-1);
    EXPECT_EQ(Battle().EnemiesManager()->GetChunkTimer(), 9999);
    hub.ResetData();

    const auto& squads = Assets::Get<KM_SO_SquadRuntimeSets>("Squads");
    StepSeconds(3.5f);
    for (int sent = 0; sent < 4; ++sent, StepSeconds(2)) EXPECT_EQ(squads.Count(), sent);
}

TEST_F(BattleScene, TheRunsSeedDrawsTheWavesAndTheLastRedrawFallsBackToTheFirstSquad) {
    PracticeBattle{}.Prepare();
    auto* army = Assets::Create<KM_SO_EnemyArmyData>();
    std::vector<KM_SO_SquadData*> squads;
    for (const char* id : {"SquadID_LA_T1_005_1_0", "SquadID_LA_T1_055_1_0"})
        squads.push_back(&Assets::Get<KM_SO_SquadData>(id));
    army->InitData("test", "", nullptr, squads);
    HandOff().enemyArmyData = army;
    HandOff().enemySpawnPattern = Assets::Create<KM_SO_EnemySpawnPattern>();
    HandOff().enemySpawnPattern->InitializeData("test", "", 0, {{3, 30, {1, 1, 1}}});
    EnterBattle();
    KM_EnemiesManager& spawner = *Battle().EnemiesManager();

    // The weights cover a third squad that this army lacks, so a draw of 2 is drawn again.
    const auto sent = [&](int seed, int count) {
        // Seeding the shared generator for each list makes the picks depend on the seed alone, not
        // on what the running battle has drawn so far.
        Random::Seed(seed);
        std::vector<KM_SO_SquadData*> picks;
        for (int i = 0; i < count; ++i) picks.push_back(spawner.GetSquadToSpawn());
        return picks;
    };
    // Predicts the spawner's rolls on a separate generator with the same seed, so the shared one
    // is left alone. With three equal weights, a roll from 0 to 2 is the squad's index.
    const auto draws = [](int seed, int count) {
        RandomGenerator generator(seed);
        std::vector<int> rolls;
        for (int i = 0; i < count; ++i) rolls.push_back(generator.Range(0, 3));
        return rolls;
    };
    EXPECT_EQ(sent(11, 30), sent(11, 30));
    // Looks for a seed whose first four rolls avoid 2. No redraw occurs then, so the picks must
    // match the rolls one for one.
    int seed = 1;
    while (draws(seed, 4) != std::vector{0, 1, 1, 0}) ++seed;
    EXPECT_EQ(sent(seed, 4), (std::vector{squads[0], squads[1], squads[1], squads[0]})) << "seed " << seed;

    // Here the first draw and four redraws all give 2, and the fifth redraw gives 1. Taking that
    // roll would yield squads[1], so getting squads[0] shows that the limit overrules it. A sixth
    // roll of 0 could not tell the two apart.
    seed = 1;
    while (draws(seed, 6) != std::vector{2, 2, 2, 2, 2, 1}) ++seed;
    EXPECT_EQ(sent(seed, 1), std::vector{squads[0]}) << "the fifth redraw is overruled, seed " << seed;

    HandOff().enemySpawnPattern->InitializeData("test", "", 0, {{3, 0, {1}}});
    Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod").SetMultiplyChunkTimeMod(-1);
    EXPECT_FLOAT_EQ(spawner.GetChunkTimer(), 0.02f) << "no time at no pace is the shortest chunk";
    Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod").ResetData();
}

TEST_F(BattleScene, AMapWithoutABaseIsRefused) {
    PracticeBattle{}.Prepare();
    // The base is removed from a copy, so the map held by the hand-off keeps its buildings.
    auto map = std::make_shared<KM_MapData>(*HandOff().currentMapData->MapData());
    std::erase_if(map->m_PlacedAddEntities, [](const auto& entity) { return entity.m_ID == "BuildingID_001"; });
    KM_MapLoader::MapToTest() = map;
    Scenes::Load("KM_BattleScene");
    Step();
    EXPECT_TRUE(StepUntil([] { return Battle().CurrentState()->Name() == "BattleRefusedState"; }));
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"Player Base Not Found!"});
    // A refused battle counts as neither won nor lost.
    EXPECT_FALSE(HandOff().haveDoneBattle);
}

TEST_F(BattleScene, ManaStaysWithinItsPoolAndTheTutorialSpendsItSilently) {
    PracticeBattle{}.Prepare();
    auto& mana = Assets::Get<KM_SO_BattleResources>("PlayerResource");
    int notices = 0;
    // The address of the counter serves as the key under which the listener is later removed.
    mana.OnManaChanged.Add(&notices, [&] { ++notices; });
    mana.Init();
    mana.AddMana(-1000);
    EXPECT_EQ(mana.GetCurrentMana(), 0);
    // From 0 this stops half a point short of the maximum, which must not yet count as full.
    // Adding 7 then overshoots by 6.5, and the excess is dropped.
    mana.AddMana(mana.GetMaxMana() - 0.5f);
    EXPECT_FALSE(mana.MaxManaReached());
    mana.AddMana(7);
    EXPECT_TRUE(mana.MaxManaReached());
    EXPECT_EQ(mana.GetCurrentMana(), mana.GetMaxMana());

    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    mana.Init();
    mana.AddMana(-10);
    EXPECT_EQ(mana.GetCurrentMana(), mana.GetMaxMana() - 10);
    // Three equals the number of AddMana calls made before the tutorial label was set; the
    // spending of 10 after it adds no notice.
    EXPECT_EQ(notices, 3);
    // The listener refers to a local variable while the asset is shared, so it must be gone before
    // this test returns.
    mana.OnManaChanged.RemoveAll(&notices);
}

TEST_F(BattleScene, TheFallenDieOnceAndDecayWhileTheBattleEnds) {
    StartBattle();
    const auto& enemies = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits");
    ASSERT_TRUE(StepUntil([&] { return enemies.Count() > 0; }));
    Step(10);
    const int fallen = enemies.Count();
    // Walks over a copy, because a death can take a unit out of the set while the loop is running.
    for (const Ref<KM_Unit>& unit : std::vector(enemies.Entities()))
        unit->TakeDamage(unit->GetMaxHealth(), KM_Allegiance::NEUTRAL, false, true);
    Step(2);
    // Ends the battle while the corpses still lie there. Their decay has to go on regardless, and
    // the counter must match the number felled, with none counted twice.
    Battle().InstantLose();
    StepSeconds(8);
    EXPECT_EQ(KM_SquadManager::Instance()->EnemyUnit_DeadCounter(), fallen);
    EXPECT_EQ(enemies.Count(), 0) << "the corpses have decayed";
}

TEST_F(BattleScene, ATowerHoldsTheCellUnderItAndOneRaisedOffTheMapHoldsNone) {
    StartBattle();
    const KM_MapData& map = *KM_GridHelper::CurrentMapData();
    KM_SO_UnitData* tower = Assets::Get<KM_SO_SquadData>("SquadID_AD_T1_001_1_0").SquadMembers().at(0).m_UnitData;
    tower->SetIsTower(true);
    auto* card = Assets::Create<KM_SO_SquadData>();
    card->SetSquadMembers({{tower, 1}});
    const float size = static_cast<float>(map.m_GridSize);
    // Cells are numbered row by row as x + z * width. The first place gives width + 2, the second
    // gives -1 + width, and the third gives at least width * m_MapWidthZ, which is past the end of
    // the grid and so must mark nothing.
    const int width = map.m_MapWidthX, cells = width * map.m_MapWidthZ;
    // On the map; left of its second row, which counts as the end of the first; beyond its last row.
    for (const Vec2& cell : {Vec2(2.5f, 1.5f), Vec2(-0.5f, 1.5f), Vec2(2.5f, map.m_MapWidthZ + 0.5f)})
        KM_SquadManager::Instance()->SpawnSummonedSquad_Free(card, Vec3(cell.x * size, 0, cell.y * size), true);
    StepSeconds(2);
    const std::vector<bool>& free = KM_SpellManager::Instance()->GridForTowerAvailability();
    ASSERT_EQ(Count(free), cells);
    EXPECT_FALSE(free[width + 2]);
    EXPECT_FALSE(free[width - 1]);
    EXPECT_EQ(std::ranges::count(free, false), 2);
}

// Both buttons are clicked while the camera flight runs. Besides opening nothing, they must leave
// the game state at NORMAL_IN_GAME, since a state changed by a refused click would keep Escape
// from pausing afterwards. The last click shows that the same button works once the flight is
// over.
TEST_F(BattleScene, ASettingsButtonRefusedDuringTheCameraLeavesTheBackKeyToPause) {
    using State = KM_GameStateManager::State;
    StartBattle();
    Battle().IsometricCamera()->PlayCinematicCamera_HighlightPositions({Battle().EnemyBase()->Position()});
    Step();
    for (const Ref<Button>& button : {Battle().SettingButton(), Battle().InventoryButton()}) button->onClick.Invoke();
    Step(2);
    EXPECT_FALSE(Battle().IsPaused());
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, State::NORMAL_IN_GAME);

    Battle().IsometricCamera()->SkipCinematicCamera();
    Step();
    Hands().PressKey(Key::Escape);
    Step(2);
    EXPECT_TRUE(Battle().IsPaused());
    Close();
    Battle().SettingButton()->onClick.Invoke();
    Step(2);
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, State::SETTINGS_IN_GAME);
}

TEST_F(BattleScene, EachBaseWearsItsBarLiftedOverItsBody) {
    StartBattle();
    for (const Ref<KM_Building>& base : {Battle().PlayerBase(), Battle().EnemyBase()}) {
        // Seen from afar in the middle of the view, where no top bar pushes a bar down.
        Battle().IsometricCamera()->SetCameraZoomIndex(0, false, 0);
        Battle().IsometricCamera()->MoveCameraTo(base->Position(), false, 0);
        Step(2);
        const Ref<KM_BuildingUI> bar = base->BuildingUI();
        // Read before UpdatePosition, which moves this same bar to the unlifted place used for
        // comparison.
        const float worn = bar->Object()->Position().y;
        bar->UpdatePosition(base->Position(), 1);
        EXPECT_GT(worn, bar->Object()->Position().y + 20) << base->Object()->Name();
    }
}

}  // namespace
