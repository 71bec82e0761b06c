/*
 * Plays the battle tutorial as a new player would and checks that its hints stay on the screen and
 * cover nothing they speak of. The helpers project the player's base and units into screen
 * rectangles and points and compare them with the hint panels. The guided test follows a fixed
 * chain of two cards, zoom and rotate, watching the time scale at each step, and runs once per
 * screen shape. Others cover the tutorial pages and a card step whose card is gone.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_ui.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "cards/play/cards_manager.h"
#include "core/save/stored_values.h"
#include "engine/data/templates.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "progression/tutorial/battle_tutorial_ui.h"
#include "progression/tutorial/novice_battle_control.h"
#include "support/shipped_battle_test.h"

namespace {

using Tutorial = ShippedBattleTest;

bool OnScreen(const Rect& rect) {
    // The borders count as inside, so a panel flush with the edge passes.
    return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= Screen::Width() && rect.Max().y <= Screen::Height();
}

/// The player's base as it is seen: the box round its models, and its bar with the badge.
std::vector<Rect> PlayerBaseOnScreen() {
    const auto bases =
        Assets::Get<KM_SO_BuildingRuntimeSets>("PlayerBuildings").GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
    std::vector<Rect> parts;
    // Without a base the list stays empty, which ExpectBaseInSight catches by asking for two
    // parts.
    if (bases.empty()) return parts;
    // Starting from reversed extremes lets the first projected point replace both.
    Vec2 low(1e9f), high(-1e9f);
    for (const Ref<MeshRenderer>& model : bases.at(0)->Object()->GetComponentsInChildren<MeshRenderer>()) {
        if (!model->IsEnabled()) continue;
        const Bounds box = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter choose the near or far side on each axis: corner 5 is
            // binary 101 and gives (1, 0, 1), so maximum x, minimum y, maximum z. All eight are
            // projected, since the view decides which of them lies outermost on the screen.
            const Vec3 point = box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const Vec2 seen(Camera::Main()->WorldToScreenPoint(point));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    parts.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    parts.push_back(UiRect::Of(*bases.at(0)->BuildingUI()->MainPanel()).ScreenRect());
    return parts;
}

/// A hint is read whole, and leaves the player's base in sight.
void ExpectBaseInSight(const std::string& hint) {
    // The hint is dereferenced unchecked, so callers wait for it to appear first.
    const Rect panel = UiRect::Of(*Player::Find(hint)).ScreenRect();
    EXPECT_TRUE(OnScreen(panel)) << hint << " runs off the screen at " << panel.x << "," << panel.y << " "
                                 << panel.width << "x" << panel.height;
    const std::vector<Rect> base = PlayerBaseOnScreen();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(base.size(), 2u);
    for (const Rect& part : base) EXPECT_FALSE(panel.Overlaps(part)) << hint << " hides the player's base";
}

/// The card hint stands clear of the rage counter too.
void ExpectCardHintInPlace() {
    ExpectBaseInSight("CardHint");
    EXPECT_FALSE(UiRect::Of(*Player::Find("CardHint"))
                     .ScreenRect()
                     .Overlaps(UiRect::Of(*Player::Find("Clock/TimerUI")).ScreenRect()))
        << "the card hint hides the rage counter";
}

/// The button hints speak of the squad, so none of its units may stand under one.
void ExpectSquadInSight(const char* hint) {
    ExpectBaseInSight(std::string(hint) + "/Hint");
    const Rect panel = UiRect::Of(*Player::Find(std::string(hint) + "/Hint")).ScreenRect();
    const auto& units = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
    // With no units the loop below would pass without checking anything.
    ASSERT_GT(units.Count(), 0);
    for (const Ref<KM_Unit>& unit : units.Entities()) {
        // Each unit is tested at two points, its foot and the top of its hitbox.
        for (const Vec3& point : {unit->Position(), unit->Position() + Vec3(0, unit->GetHitboxHeight(), 0)}) {
            const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(point));
            EXPECT_FALSE(panel.Contains(onScreen)) << hint << " hides a unit at " << onScreen.x << "," << onScreen.y;
        }
    }
}

TEST_F(Tutorial, PagesWrapBothWaysAndStayAwayOnceFinished) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto pages = Instantiate(Templates::Get("tutorial/pages"), canvas)->GetComponent<KM_BattleTutorialUI>();
    pages->Show();
    Hands().Tap("Previous");
    // Going back from the first page wraps round to the last of four, and Next then wraps forward
    // to the first.
    EXPECT_EQ(Player::Find("Number")->GetComponent<Label>()->Text(), "4 / 4");
    Hands().Tap("Next");
    // Gives the page change time to finish, so that only one page is left to be counted below.
    StepSeconds(0.5f);
    EXPECT_EQ(Player::Find("Number")->GetComponent<Label>()->Text(), "1 / 4");
    EXPECT_EQ(Player::FindAll("Pages/Page").size(), 1u);

    Hands().Tap("Finish");
    EXPECT_FALSE(pages->IsActive());
    StepSeconds(1);
    pages->Show();
    // Finishing is remembered: a later Show must not bring the pages back.
    EXPECT_FALSE(pages->Object()->IsActive());
}

/// On the narrowest, the usual and the widest shape of screen.
class TutorialOnScreen : public Tutorial, public testing::WithParamInterface<IVec2> {};

TEST_P(TutorialOnScreen, EachStepStopsTimeUntilItIsDoneHidesNothingItSpeaksOfAndTheGuidedSquadCannotFall) {
    // The shape is set before the battle starts, so the whole lesson is laid out for it.
    Screen::SetResolution(GetParam().x, GetParam().y, false);
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    StartBattle({.battleID = "battleID_snow_T0_destroy_000"});
    // Given as shares of the screen, so that the drop point fits every shape: 1440 x 1080 gives
    // (720, 648).
    const Vec2 field(Screen::Width() * 0.5f, Screen::Height() * 0.6f);
    // The guide deals one card at a time, into the slot that the lesson names.
    const auto playTheDealtCard = [&] {
        // Slots may be empty and a card may have no view yet, so both are checked before the drag.
        for (const BattleCardPtr& card : KM_CardsManager::Instance()->InHand()) {
            if (card && card->CardUI()) Hands().Drag(*Player::ReachablePoint(card->CardUI()->Object()), field);
        }
    };

    Hands().AwaitObject("CardHint");
    EXPECT_EQ(Time::Scale(), 0);
    // Frames still run while the time scale is 0, so the hint can settle before it is measured.
    Step(2);
    ExpectCardHintInPlace();
    playTheDealtCard();
    EXPECT_EQ(Time::Scale(), 1);
    auto& units = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
    // Waiting for a first unit also keeps the loop below from passing on an empty field.
    Hands().Await("the squad on the field", [&] { return units.Count() > 0; });
    for (int i = 0; i < units.Count(); ++i) {
        // These raised values are what keeps the guided squad from falling during the lesson.
        EXPECT_EQ(units.GetObject(i)->GetMaxHealth(), 9999);
        EXPECT_EQ(units.GetObject(i)->GetArmor(), 100);
        EXPECT_EQ(units.GetObject(i)->GetMoveSpeed(), 5);
    }

    // The second lesson repeats the first with a newly dealt card: the hint stops time again until
    // it is played.
    Hands().AwaitObject("CardHint");
    EXPECT_EQ(Time::Scale(), 0);
    Step(2);
    ExpectCardHintInPlace();
    playTheDealtCard();
    Hands().AwaitObject("ZoomHint");
    EXPECT_EQ(Time::Scale(), 0);
    Step(2);
    ExpectSquadInSight("ZoomHint");
    Hands().Tap("Zoom");
    Hands().AwaitObject("RotateHint");
    // This step slows time to a tenth and does not stop it, unlike those before.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Step(2);
    ExpectSquadInSight("RotateHint");
    Hands().Tap("Rotate");
    // Doing the last step lets the battle run on at four times the normal speed.
    EXPECT_EQ(Time::Scale(), 4);
}
// The shapes are 4:3, 16:9 and 21:9, and the size becomes part of the test's name, such as
// 1440x1080.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnScreen,
                         testing::Values(IVec2(1440, 1080), IVec2(1920, 1080), IVec2(2520, 1080)),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.x, row.param.y); });

TEST_F(Tutorial, ACardStepWithoutItsCardIsSkippedAndTimeRunsOn) {
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    StartBattle({.battleID = "battleID_snow_T0_destroy_000"});
    const Ref<NoviceBattleControl> guide = NoviceBattleControl::Instance();
    const Ref<KM_CardsManager> cards = KM_CardsManager::Instance();
    Hands().Await("the squad", [&] { return guide->startNoviceCountdown; });
    // Empties the hand before the guide can point at the squad's card, so its first step has
    // nothing to show.
    cards->StartRoutine(cards->DoDiscardCards(cards->GetInHandCards(), true));

    // The spell is dealt into the slot that the squad left, so the second step finds no card either.
    Hands().AwaitObject("ZoomHint");
    EXPECT_EQ(guide->nowStep, NoviceBattleControl::ZOOM_STEP);
    Hands().Tap("Zoom");
    // Time is back at normal speed, so the skipped card steps have left no stop behind.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
