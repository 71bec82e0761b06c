#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "cards/play/cards_manager.h"
#include "core/save/stored_values.h"
#include "engine/data/templates.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "progression/tutorial/battle_tutorial_ui.h"
#include "progression/tutorial/novice_battle_control.h"
#include "support/shipped_battle_test.h"

namespace {

using Tutorial = ShippedBattleTest;

/// The button hints speak of the squad, so none of its units may stand under one; and the hint itself is read whole.
void ExpectSquadInSight(const char* hint) {
    const Rect panel = UiRect::Of(*Player::Find(std::string(hint) + "/Hint")).ScreenRect();
    EXPECT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.Max().x <= Screen::Width() && panel.Max().y <= Screen::Height())
        << hint << " runs off the screen at " << panel.x << "," << panel.y << " " << panel.width << "x" << panel.height;
    const auto& units = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
    ASSERT_GT(units.Count(), 0);
    for (const Ref<KM_Unit>& unit : units.Entities()) {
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
    EXPECT_EQ(Player::Find("Number")->GetComponent<Label>()->Text(), "4 / 4");
    Hands().Tap("Next");
    StepSeconds(0.5f);
    EXPECT_EQ(Player::Find("Number")->GetComponent<Label>()->Text(), "1 / 4");
    EXPECT_EQ(Player::FindAll("Pages/Page").size(), 1u);

    Hands().Tap("Finish");
    EXPECT_FALSE(pages->IsActive());
    StepSeconds(1);
    pages->Show();
    EXPECT_FALSE(pages->Object()->IsActive());
}

TEST_F(Tutorial, EachStepStopsTimeUntilItIsDoneAndTheGuidedSquadCannotFall) {
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    StartBattle({.battleID = "battleID_snow_T0_destroy_000"});
    const Vec2 field(Screen::Width() * 0.5f, Screen::Height() * 0.6f);
    // The guide deals one card at a time, into the slot that the lesson names.
    const auto playTheDealtCard = [&] {
        for (const BattleCardPtr& card : KM_CardsManager::Instance()->InHand()) {
            if (card && card->CardUI()) Hands().Drag(*Player::ReachablePoint(card->CardUI()->Object()), field);
        }
    };

    Hands().AwaitObject("CardHint");
    EXPECT_EQ(Time::Scale(), 0);
    playTheDealtCard();
    EXPECT_EQ(Time::Scale(), 1);
    auto& units = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
    Hands().Await("the squad on the field", [&] { return units.Count() > 0; });
    for (int i = 0; i < units.Count(); ++i) {
        EXPECT_EQ(units.GetObject(i)->GetMaxHealth(), 9999);
        EXPECT_EQ(units.GetObject(i)->GetArmor(), 100);
        EXPECT_EQ(units.GetObject(i)->GetMoveSpeed(), 5);
    }

    Hands().AwaitObject("CardHint");
    EXPECT_EQ(Time::Scale(), 0);
    playTheDealtCard();
    Hands().AwaitObject("ZoomHint");
    EXPECT_EQ(Time::Scale(), 0);
    Step(2);
    ExpectSquadInSight("ZoomHint");
    Hands().Tap("Zoom");
    Hands().AwaitObject("RotateHint");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Step(2);
    ExpectSquadInSight("RotateHint");
    Hands().Tap("Rotate");
    EXPECT_EQ(Time::Scale(), 4);
}

TEST_F(Tutorial, ACardStepWithoutItsCardIsSkippedAndTimeRunsOn) {
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    StartBattle({.battleID = "battleID_snow_T0_destroy_000"});
    const Ref<NoviceBattleControl> guide = NoviceBattleControl::Instance();
    const Ref<KM_CardsManager> cards = KM_CardsManager::Instance();
    Hands().Await("the squad", [&] { return guide->startNoviceCountdown; });
    cards->StartRoutine(cards->DoDiscardCards(cards->GetInHandCards(), true));

    // The spell is dealt into the slot that the squad left, so the second step finds no card either.
    Hands().AwaitObject("ZoomHint");
    EXPECT_EQ(guide->nowStep, NoviceBattleControl::ZOOM_STEP);
    Hands().Tap("Zoom");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
