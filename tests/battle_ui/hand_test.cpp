/*
 * Plays the battle's hand with simulated finger and controller input and checks where cards, mana,
 * battle speed and spell aim end up. The Hand fixture starts a battle, waits until cards can be
 * played, and fixes the mana so that costs can be compared exactly. Its tests then lift, wait and
 * drop through Hands(), and read the outcome from the card, spell and time singletons and from
 * each card's own widget. HandCard needs no running battle: it shows one card at a time on a
 * canvas and measures its text in each available language.
 */
#include "battle/flow/battle_resources.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/hand/card_area_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_ui_settings.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/play/cards_manager.h"
#include "cards/spells/spell_manager.h"
#include "cards/test_cards.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/languages.h"
#include "engine/audio/audio.h"
#include "engine/data/terms.h"
#include "engine/platform/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "progression/buffs/buff_bonus_control.h"
#include "support/shipped_battle_test.h"

namespace {

class Hand : public ShippedBattleTest {
protected:
    void SetUp() override {
        ShippedBattleTest::SetUp();
        StartBattle();
        // Cards in the hand are not enough, since the manager may not accept plays yet. The
        // further second lets the cards settle, so that positions read as resting places are
        // final.
        Hands().Await("the opening hand", [] { return Cards().GetInHandCardsCount() > 0 && Cards().CanPlayCards(); });
        Hands().Wait(1);
        // With the generator off, waiting does not add to the mana, which lets the tests compare
        // it exactly after a play.
        Battle().SetBuildingManaGenerator(false);
        SetMana(Mana().GetMaxMana());
    }

    static KM_CardsManager& Cards() { return *KM_CardsManager::Instance(); }
    static KM_SO_BattleResources& Mana() { return *KM_SenceScripableDataSaver::Instance()->m_PlayerResource; }
    // AddMana takes a change, not a target, so the difference is passed: going from 70 to 10 adds
    // -60.
    static void SetMana(float amount) { Mana().AddMana(amount - Mana().GetCurrentMana()); }
    // A slot names a place in the hand at this moment. After a play the same slot can hold the
    // replacement, so a test that follows one card must keep its BattleCardPtr.
    static BattleCardPtr Card(int slot) { return Cards().InHand().at(slot); }
    static Ref<SceneObject> Face(int slot) { return Card(slot)->CardUI()->CardComponents()->MainPanel(); }
    // The same image covers a card that is too dear and one that is silenced; its sprite tells the
    // two apart.
    static Ref<Image> Overlay(int slot) { return Card(slot)->CardUI()->CardComponents()->DisabledImage(); }
    static Vec2 Field() { return Screen::Size() * Vec2(0.5f, 0.6f); }
    static int Played() { return Cards().GetCardsPlayed(KM_CardType::ALL); }

    // Sends a new card through the manager's own draw routine and returns it once it has had a
    // second to reach the hand. It comes on top of the cards already held, so the hand grows by
    // one.
    BattleCardPtr Deal(KM_SO_CardData* definition) {
        const BattleCards cards = Cards().GenerateCards({definition}, nullptr, nullptr);
        Cards().StartRoutine(Cards().DoDrawCards(cards));
        Hands().Wait(1);
        return cards.front();
    }
    // Leaves the finger down on the field, so whatever follows happens in mid-drag until Drop or a
    // release.
    void Lift(int slot) {
        Hands().Press(Card(slot)->CardUI()->Position());
        Hands().MoveTo(Field());
    }
    // The wait after the release gives the play and the draw that replaces the card time to finish
    // before anything is checked.
    void Drop() {
        Hands().Release();
        Hands().Wait(1);
    }
    // Checks everything a drag takes over: battle speed, the dragging flag, camera control and the
    // game state. It expects speed 1 and a running battle, so it does not suit tests that end
    // paused or at another speed.
    static void ExpectNothingHeld() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Cards().IsDraggingCard());
        EXPECT_TRUE(KM_IsometricCameraController::Instance()->IsMouseControlEnabled());
        EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::NORMAL_IN_GAME);
    }
};

TEST_F(Hand, ATapPreviewsACardWithoutPlayingIt) {
    const Vec3 rest = Face(1)->Position();
    Hands().Press(rest);
    Hands().Wait(0.3f);
    // Holding without moving brings the card to half the screen's height, with one unit of
    // tolerance.
    EXPECT_NEAR(Face(1)->Position().y, Screen::Size().y / 2, 1);
    Drop();
    EXPECT_NEAR(glm::distance(Face(1)->Position(), rest), 0, 0.01f);
    EXPECT_EQ(Played(), 0);
    ExpectNothingHeld();
}

TEST_F(Hand, ALiftedCardSlowsTheBattleAndIsPlayedAndReplacedOnRelease) {
    const BattleCardPtr card = Card(1);
    const float slotX = card->CardUI()->Position().x;
    // Worked out before the lift, while the card still belongs to the hand: 100 mana and a cost of
    // 30 must leave 70.
    const float manaLeft = Mana().GetCurrentMana() - static_cast<float>(card->GetUsageCost());
    Lift(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    EXPECT_NEAR(glm::distance(Vec2(Face(1)->Position()), Field()), 0, 0.01f);
    Drop();

    ExpectNothingHeld();
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Mana().GetCurrentMana(), manaLeft);
    // The replacement is another card but takes over the same slot and the same horizontal place.
    EXPECT_NE(Card(1), card);
    EXPECT_NEAR(Card(1)->CardUI()->Position().x, slotX, 0.01f);
}

TEST_F(Hand, ADropDuringAPauseLeavesTheBattlePaused) {
    Lift(0);
    // The pause starts while the drag is slowing the battle. Ending the drag would normally
    // restore speed and state, and here it must not undo the pause.
    Battle().TogglePause(true, KM_PauseStates::PAUSED);
    Hands().Wait(0.5f);
    Drop();
    EXPECT_TRUE(Battle().IsPaused());
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::PAUSE_IN_GAME);
    EXPECT_EQ(Time::Scale(), 0);
    const MixerSnapshot* paused = KM_AudioManager::Instance()->BattlePausedSnapshot();
    EXPECT_EQ(paused->mixer->Snapshot(), paused) << "the pause keeps its muffled sound";
    Battle().TogglePause(false, KM_PauseStates::NONE);
    Hands().Wait(0.5f);
    // Back to full speed, not to the 0.3 that applied when the pause began.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hand, ASpeedPickedJustBeforeALiftIsTheSpeedTheDropGivesBack) {
    // This option doubles the speed. The drop must return to 2, so a drag that simply reset the
    // scale to 1 would fail here.
    KM_TimeControlManager::Instance()->SpeedOptions1();
    Lift(0);
    Hands().Wait(0.3f);
    Drop();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Hand, ADrawDoesNotTakeTheCardFromTheFinger) {
    const BattleCardPtr held = Card(0);
    Lift(0);
    // Drawing lays the hand out again while the first card is held. That card must stay
    // highlighted and more than 100 units above its place in the fan.
    Deal(MakeCard("Spark", 10));
    const Ref<KM_BattleCardUI> card = held->CardUI();
    EXPECT_TRUE(card->CardComponents()->Highlighter()->IsActiveSelf());
    EXPECT_GT(card->CardComponents()->MainPanel()->LocalPosition().y - card->DefCardPosition().y, 100);
    Drop();
}

TEST_F(Hand, ACardDraggedBackIsNotPlayed) {
    const Vec2 rest = Face(0)->Position();
    Lift(0);
    Hands().MoveTo(rest);
    Drop();
    EXPECT_EQ(Played(), 0);
    ExpectNothingHeld();
}

TEST_F(Hand, ACardThatBecomesTooDearMidDragGivesTheBattleBack) {
    Lift(0);
    // The card was affordable when lifted, so the refusal has to come later and still release
    // everything the drag had taken.
    SetMana(0);
    Drop();
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(Overlay(0)->IsActive());
    ExpectNothingHeld();
}

TEST_F(Hand, PullingAtACardThatIsTooDearDoesNotPanTheField) {
    SetMana(0);
    const Vec3 view = Battle().IsometricCamera()->Position();
    Lift(0);
    EXPECT_EQ(Battle().IsometricCamera()->Position(), view);
    // The finger is still down here: a card that cannot be paid for is never picked up, so there
    // is nothing to give back.
    ExpectNothingHeld();
}

TEST_F(Hand, QueuedPlaysKeepTheirOrderAndCannotSpendTheSameManaTwice) {
    const BattleCards queued{Card(2), Card(0), Card(1)};
    // The mana covers exactly the first two cards. All three routines start together, so if each
    // looked at the mana only at its start, all would pass. With costs of 20, 30 and 25 there are
    // 50 mana, and the third must find 0 left.
    SetMana(static_cast<float>(queued[0]->GetUsageCost() + queued[1]->GetUsageCost()));
    for (const BattleCardPtr& card : queued) card->CardUI()->StartRoutine(card->CardUI()->DoPlayCard({}));
    Hands().Wait(2);

    // The discard pile must hold the first two in the order they were queued, slot 2 before slot
    // 0, while the third card stays in its slot.
    EXPECT_EQ(Cards().DiscardPile(), BattleCards(queued.begin(), queued.begin() + 2));
    EXPECT_EQ(Card(1), queued[2]);
    EXPECT_TRUE(Face(1)->IsActive());
    EXPECT_TRUE(Overlay(0)->IsActive()) << "a newly drawn card shows that it cannot be paid for";
}

TEST_F(Hand, ACardThatLeavesUnplayedFliesFromWhereItStandsNow) {
    const Ref<KM_BattleCardUI> card = Card(1)->CardUI();
    Face(1)->SetPosition(Face(1)->Position() + Vec3(120, 0, 0));  // the hand has moved on since it was drawn
    const Vec3 standing = Face(1)->Position();
    card->Vanish();
    EXPECT_EQ(card->GetCardVisualPosition(), standing);
}

TEST_F(Hand, AControllerPlayThatIsCancelledLateDoesNotBringTheCardBack) {
    const Ref<KM_BattleCardUI> card = Card(0)->CardUI();
    const float tilt = Face(0)->Euler().z;
    ASSERT_GT(std::abs(tilt), 1) << "the first card of the fan leans";
    card->BeginControllerDrag();
    EXPECT_FLOAT_EQ(Face(0)->Euler().z, tilt) << "it stands up only once it has reached the middle";
    Hands().Wait(0.3f);
    EXPECT_NEAR(Face(0)->Euler().z, 0, 1e-3f);
    ASSERT_TRUE(Cards().IsDraggingCard());
    // Lifts the card's face 400 units above its resting place, far enough for letting go to count
    // as a play.
    Face(0)->SetLocalPosition(card->DefCardPosition() + Vec3(0, 400, 0));
    // The first call plays the card. The second is the cancel that arrives too late and must not
    // switch the face on again.
    card->StopCardDragController(false);
    card->StopCardDragController(true);
    EXPECT_FALSE(card->CardComponents()->MainPanel()->IsActiveSelf());
    Hands().Wait(1);
    EXPECT_EQ(Played(), 1);
    ExpectNothingHeld();
}

TEST_F(Hand, ASilenceLandsInRealTimeAndTakesTheCardFromTheFinger) {
    Lift(0);
    Card(0)->SetCardSilence(true, false, Vec3(0));
    // The held card slows the battle to 0.3, so a sequence running on battle time would need more
    // than three times its duration and would not be over after this wait.
    Hands().Wait(KM_SenceScripableDataSaver::Instance()->gameParameters->SilenceSeqDuration() + 0.1f);
    ExpectNothingHeld();
    Drop();
    EXPECT_EQ(Played(), 0);
    EXPECT_EQ(Overlay(0)->sprite, Card(0)->CardUI()->CardSprites()->Silence());

    // Once the silence is taken away the card must work as before, so the same lift and drop now
    // count as a play.
    Card(0)->SetCardSilence(false, false);
    Lift(0);
    Drop();
    EXPECT_EQ(Played(), 1);
}

TEST_F(Hand, ASilenceLiftedWhileItStillBlinksLeavesTheCardPlayable) {
    const float blink = KM_SenceScripableDataSaver::Instance()->gameParameters->SilenceSeqDuration();
    Card(0)->SetCardSilence(true, false, Vec3(0));
    // The silence is withdrawn halfway through its sequence. The full duration waited afterwards
    // outlasts the remaining half, so a sequence that was not stopped would have put the overlay
    // back by then.
    Hands().Wait(blink / 2);
    Card(0)->SetCardSilence(false, false);
    Hands().Wait(blink);
    EXPECT_FALSE(Overlay(0)->IsActiveSelf());
    Lift(0);
    Drop();
    EXPECT_EQ(Played(), 1);
}

TEST_F(Hand, ACardDrawnWhileTheHandIsHiddenCanBeSilenced) {
    const Ref<SceneObject> hand = Card(0)->CardUI()->Object()->Parent();
    // Switching off the parent makes the new card's widget inactive while it is dealt and
    // silenced. The silence must still show once the hand is visible again.
    hand->SetActive(false);
    const BattleCardPtr card = Deal(MakeCard("Spark", 10));
    card->SetCardSilence(true, false, Vec3(0));
    hand->SetActive(true);
    Hands().Wait(KM_SenceScripableDataSaver::Instance()->gameParameters->SilenceSeqDuration() + 0.1f);
    EXPECT_EQ(card->CardUI()->CardComponents()->DisabledImage()->sprite, card->CardUI()->CardSprites()->Silence());
}

TEST_F(Hand, PilesAndFanStayRightThroughARestockAndAMulligan) {
    // Plays slots 0, 1, 2, 0, 1, 2, 0, refilling the mana each time so that cost never stops a
    // play.
    for (int play = 0; play < 7; ++play) {
        SetMana(Mana().GetMaxMana());
        Lift(play % 3);
        Drop();
    }
    Cards().Mulligan(0);
    Hands().Wait(4);

    EXPECT_EQ(Played(), 7);
    EXPECT_EQ(std::stoul(Player::TextOf(Player::Find("DrawPile"))), Cards().DrawPile().size());
    EXPECT_EQ(std::stoul(Player::TextOf(Player::Find("DiscardPile"))), Cards().DiscardPile().size());
    const int count = Cards().GetHandSize();
    ASSERT_EQ(std::ssize(Cards().CardAreaUI()->ActiveCards()), count);
    // Strictly rising positions show that no two neighbours have swapped places or landed on top
    // of each other.
    for (int slot = 1; slot < count; ++slot) EXPECT_GT(Face(slot)->Position().x, Face(slot - 1)->Position().x);
    // The fan is symmetrical, so its two ends stand at the same height.
    EXPECT_FLOAT_EQ(Face(0)->Position().y, Face(count - 1)->Position().y);
}

TEST_F(Hand, ASpellIsAimedAtTheGroundAndComesBackFreeFromAButton) {
    const int slot = Cards().GetHandSize();
    Deal(MakeCard("Spark", 10));
    const float mana = Mana().GetCurrentMana();
    Lift(slot);
    EXPECT_TRUE(KM_SpellManager::Instance()->IsAnySpellSelected());
    // While the spell is aimed, its card is fully transparent and only the aim is left to see.
    EXPECT_EQ(Face(slot)->GetComponent<UiGroup>()->alpha, 0);

    // Over a button there is no ground to aim at, so the aim is dropped, and releasing there
    // returns the card without charge.
    Hands().MoveTo(Player::Find("CameraButtons/Zoom")->Position() - Vec3(0, 20, 0));
    EXPECT_FALSE(KM_SpellManager::Instance()->IsAnySpellSelected());
    Drop();
    EXPECT_EQ(Mana().GetCurrentMana(), mana);
    EXPECT_EQ(Face(slot)->GetComponent<UiGroup>()->alpha, 1);

    Lift(slot);
    Drop();
    EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SPELL), 1);
    EXPECT_EQ(Mana().GetCurrentMana(), mana - 10);
    EXPECT_FALSE(KM_SpellManager::Instance()->IsAnySpellSelected());
    ExpectNothingHeld();
}

TEST_F(Hand, AReleasedSpellKeepsItsAimUntilItLandsAndARefusedOneLetsItGo) {
    KM_SpellManager& spells = *KM_SpellManager::Instance();
    Vec3 ground{0};
    // Turns the release point on the screen into a place on the ground, so that an enemy can be
    // put exactly where the spell is aimed.
    spells.IsOnCorrectTargetArea(ground, Vec3(Field(), 0), true);
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "cast");
        const BattleCardPtr spell = Deal(Assets::Clone(&Assets::Get<KM_SO_SpellData>("SpellID_004_1_0")));
        SummonAtBase("SquadID_LA_T3_061_1_0", false);
        // The unit just summoned is taken to be the last entry of the set.
        const Ref<KM_Unit> enemy = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits").Entities().back();
        enemy->SetPosition(ground);
        const int played = Cards().GetCardsPlayed(KM_CardType::SPELL);
        if (refused) {  // it waits for a card that is still at work, and by its turn it can no longer be paid for
            const BattleCardPtr busy = Card(0);
            busy->SetUsageCount(3);
            busy->CardUI()->StartRoutine(busy->CardUI()->DoPlayCard({}));
            Hands().Await("the first card at work", [] { return Cards().CanPlayCards(); });
        }
        // Looked up by card rather than by a fixed slot, because the hand changes between the
        // passes and the busy card may have left it.
        Lift(static_cast<int>(std::ranges::find(Cards().InHand(), spell) - Cards().InHand().begin()));
        // A bare release instead of Drop, whose wait would let the spell land before the aim can
        // be checked.
        Hands().Release();
        // The mana goes after the release, so the spell is accepted into the queue and refused
        // only when its turn comes.
        if (refused) SetMana(0);
        EXPECT_TRUE(spells.IsAnySpellSelected()) << "the circle shows where the spell will land";
        EXPECT_EQ(std::ranges::count(spells.SelectedUnits(), enemy), 1);
        Hands().Wait(1);
        EXPECT_EQ(Cards().GetCardsPlayed(KM_CardType::SPELL), played + (refused ? 0 : 1));
        EXPECT_FALSE(spells.IsAnySpellSelected());
        EXPECT_TRUE(spells.SelectedUnits().empty());
        ExpectNothingHeld();
        // The refused pass leaves the mana empty, so it is filled up again at the end of each
        // pass.
        SetMana(Mana().GetMaxMana());
    }
}

TEST_F(Hand, AFullerHandFansWiderAndStandsCloser) {
    // The battle's hand: a fan of 14 degrees whose middle card stands 14 high, and no spacing below six cards.
    KM_SO_CardData* squad = Cards().GetInHandCards(KM_CardType::SQUAD).at(0)->CardData();
    const Ref<RowLayout> row = Cards().CardAreaUI()->Object()->FindDeep("Hand")->GetComponent<RowLayout>();
    for (const int count : {5, 6, 8}) {
        while (Cards().GetInHandCardsCount() < count) Deal(squad);
        Hands().Wait(1);
        SCOPED_TRACE(count);
        const std::vector<Ref<KM_BattleCardUI>> cards = Cards().CardAreaUI()->ActiveCards();
        ASSERT_EQ(std::ssize(cards), count);
        // An even hand has its middle between two cards: 2 for five cards, 2.5 for six.
        const float middle = static_cast<float>(count - 1) / 2;
        for (const Ref<KM_BattleCardUI>& card : cards) {
            const float fromMiddle = static_cast<float>(card->Object()->SiblingIndex()) - middle;
            // In a hand of five the outermost cards are 2 from the middle and stand at 14 * (1 -
            // 1.5) = -7; in a hand of six they are 2.5 away and stand at -12.25.
            EXPECT_NEAR(card->DefCardPosition().y, 14 * (1 - 0.75f * std::abs(fromMiddle)), 1e-4f);
            // The 14 degrees are shared among the cards: with five, an outermost card leans 14 / 5
            // * 2 = 5.6 degrees.
            const Quat tilt = FromEuler({0, 0, -14.f / static_cast<float>(count) * fromMiddle});
            // A quaternion and its negative describe the same rotation, so the dot product may be
            // 1 or -1 when the tilt matches.
            EXPECT_NEAR(std::abs(glm::dot(card->DefCardRotation(), tilt)), 1, 1e-6f) << fromMiddle;
        }
        // Five cards have spacing 0, six have -30 and eight have -40; negative spacing makes them
        // overlap.
        EXPECT_FLOAT_EQ(row->Spacing(), count < 6 ? 0.f : -5.f * static_cast<float>(count));
    }
}

TEST_F(Hand, ASpellLiftedByTheControllerIsNeverCastAndComesBackWhenLetGo) {
    const BattleCardPtr spell = Deal(MakeCard("Spark", 10));
    const Ref<KM_BattleCardUI> card = spell->CardUI();
    card->BeginControllerDrag();
    Hands().Wait(0.3f);
    card->CardComponents()->MainPanel()->SetLocalPosition(card->DefCardPosition() + Vec3(0, 400, 0));
    // The step lets the card notice that its face has been moved, which is what selects the spell.
    Step();
    ASSERT_TRUE(KM_SpellManager::Instance()->IsAnySpellSelected());
    // The same call plays other kinds of card when they are lifted this high; a spell must return
    // to its place instead.
    card->StopCardDragController(false);
    Hands().Wait(1);
    EXPECT_EQ(Played(), 0);
    EXPECT_FALSE(KM_SpellManager::Instance()->IsAnySpellSelected());
    EXPECT_TRUE(card->CardComponents()->MainPanel()->IsActiveSelf());
    EXPECT_EQ(card->CardComponents()->MainPanel()->LocalPosition(), card->DefCardPosition());
    ExpectNothingHeld();
}

TEST_F(Hand, ACardThatIsUsedTwiceIsPaidForOnce) {
    const BattleCardPtr card = Deal(MakeCard<KM_SO_UtilityCardData>("Echo", 10));
    card->SetUsageCount(2);
    const float mana = Mana().GetCurrentMana();
    // The dealt card sits just behind the usual hand. GetHandSize does not count it even after the
    // deal, so with a usual hand of five the card is at slot 5.
    Lift(Cards().GetHandSize());
    Drop();
    // Both uses count as plays, but the cost is taken once: 100 mana would end at 90, not 80.
    EXPECT_EQ(Played(), 2);
    EXPECT_EQ(Mana().GetCurrentMana(), mana - 10);
}

TEST_F(Hand, TheChosenBuffGivesManaBackOnlyForItsOwnSpells) {
    constexpr int kRefund = 5;
    KM_BuffBonusControl::Instance()->BuffBonusItemDescription = {
        ._buffBonusType = KM_SO_BuffBonusType::MoreEnergyRecovery, ._buffBonusValue = kRefund};
    // The last id is the beginning of the second, so a match on part of an id would wrongly give
    // it a refund. A refunded spell ends at 100 - 10 + 5 = 95 mana, the others at 90.
    const std::vector<std::pair<std::string, int>> cases{
        {"SpellID_205_2_1", kRefund}, {"SpellID_201", kRefund}, {"SpellID_206_1_0", 0}, {"SpellID_20", 0}};
    for (const auto& [id, refund] : cases) {
        SCOPED_TRACE(id);
        const BattleCardPtr card = Deal(MakeCard(id, 10));
        SetMana(100);
        Lift(static_cast<int>(std::ranges::find(Cards().InHand(), card) - Cards().InHand().begin()));
        Drop();
        EXPECT_EQ(Mana().GetCurrentMana(), 100 - 10 + refund);
    }
}

TEST_F(Hand, ACostCutOrAStrongerSquadFlashesAsABuffAndAnythingElseAsADebuff) {
    const Ref<SceneObject> widget = Card(0)->CardUI()->Object();
    // Joins the names of both effects, so two running at once read "buffdebuff" and none reads as
    // empty; neither matches an expected value.
    const auto flashes = [&] {
        return std::string(widget->FindDeep("Buff")->IsActiveSelf() ? "buff" : "") +
               (widget->FindDeep("Debuff")->IsActiveSelf() ? "debuff" : "");
    };
    // In the hand list a cost change of zero or less is good and a use count must be above zero.
    // In the squad list only the sign matters, so even a cost of -1 shows as a debuff there.
    const struct {
        bool squadList;
        float value;
        KM_StatsType kind;
        const char* shown;
    } cases[] = {
        {false, 1, KM_StatsType::USAGE_COST, "debuff"},  {false, -1, KM_StatsType::USAGE_COST, "buff"},
        {false, 0, KM_StatsType::USAGE_COST, "buff"},    {false, 1, KM_StatsType::USAGE_COUNT, "buff"},
        {false, 0, KM_StatsType::USAGE_COUNT, "debuff"}, {true, 1, KM_StatsType::DAMAGE, "buff"},
        {true, 0, KM_StatsType::DAMAGE, "debuff"},       {true, -1, KM_StatsType::USAGE_COST, "debuff"},
    };
    for (const auto& [squadList, value, kind, shown] : cases) {
        // Gives the flash of the previous case time to go out, since all cases share one widget.
        StepSeconds(1);
        squadList ? Card(0)->SaveSquadIncreaseStatMod(value, kind) : Card(0)->SaveInHand_IncreaseStatMod(value, kind);
        EXPECT_EQ(flashes(), shown) << squadList << " " << value << " " << static_cast<int>(kind);
    }
}

TEST_F(Hand, AnEmptySquadShowsZeroes) {
    // Works on a clone, so that the emptied squad does not change the card data the other cards
    // use.
    KM_SO_CardData* empty = Assets::Clone(Cards().GetInHandCards(KM_CardType::SQUAD).at(0)->CardData());
    static_cast<KM_SO_SquadData*>(empty)->SetMemberCount(0);
    const Ref<SceneObject> widget = Deal(empty)->CardUI()->Object();
    EXPECT_EQ(widget->FindDeep("Health/Label")->GetComponent<Label>()->Text(), "0x0");
    EXPECT_EQ(widget->FindDeep("Damage/Label")->GetComponent<Label>()->Text(), "0");
}

TEST_F(Hand, TheNextCardOfAFullHandLeavesTheNameRibbonClear) {
    KM_SO_CardData* squad = Cards().GetInHandCards(KM_CardType::SQUAD).at(0)->CardData();
    // The largest hand is packed most tightly, which makes it the hardest case for the names.
    while (Cards().GetInHandCardsCount() < Assets::Get<KM_SO_GameParameters>("GameParameters").CARD_HAND_SIZE_MAX())
        Deal(squad);
    Hands().Wait(1);

    std::vector<Ref<KM_BattleCardUI>> cards = Cards().CardAreaUI()->ActiveCards();
    // Sorted from left to right as they stand, so that the card at i + 1 is the right-hand
    // neighbour.
    std::ranges::sort(cards, {}, [](const Ref<KM_BattleCardUI>& card) { return card->Position().x; });
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        const auto name = UiRect::Of(*cards[i]->CardComponents()->NameText()->Object()).WorldCorners();
        const auto next = UiRect::Of(*cards[i + 1]->CardComponents()->MainPanel()).WorldCorners();
        // The next card's left edge, tilted with the fan, at the height of a corner of the name.
        const auto edgeAt = [&](float y) {
            // Interpolates along the tilted edge: from (100, 0) to (110, 200), the edge at height
            // 50 lies at x = 102.5.
            return glm::mix(next[0].x, next[1].x, (y - next[0].y) / (next[1].y - next[0].y));
        };
        // Corners 2 and 3 are the right-hand end of the name, the part a neighbour would cover
        // first.
        for (const Vec3& corner : {name[2], name[3]}) EXPECT_LE(corner.x, edgeAt(corner.y)) << "card " << i;
    }
}

// Fixture for looking at a card's widget alone, without a battle or a card manager.
class HandCard : public GameTest {
protected:
    /// The card as the hand shows it, on a canvas of its own.
    Ref<KM_BattleCardUI> Show(KM_SO_CardData* card, const char* widget) {
        // The doubled braces are how fmt writes a literal brace; the single pair takes the
        // widget's name.
        const std::string json =
            fmt::format(R"({{ "extends": "ui/canvas", "children": [{{ "extends": "{}" }}] }})", widget);
        const auto shown = Make(json.c_str())->GetComponentInChildren<KM_BattleCardUI>();
        shown->DisplayDataOnCard(KM_BattleCard(card, &Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod")));
        return shown;
    }
};

TEST_F(HandCard, EveryCardsTextFitsTheHandInEveryLanguageAndASquadsStaysReadable) {
    // No smaller than a spell's rule in the hand.
    constexpr float READABLE_SQUAD_TEXT = 20;
    constexpr float READABLE_NAME = 20;
    for (const KM_Languages::LanguageGroup& group : KM_Languages::availableLanguages) {
        // The language has to be set before a card is shown, because its text is filled in by
        // Show.
        Terms::SetLanguage(group.LangCode());
        const auto check = [&](KM_SO_CardData* card, const char* widget) {
            const Ref<KM_BattleCardUI> shown = Show(card, widget);
            const Ref<Label> text = shown->CardComponents()->DescText();
            const std::string where = group.LangCode() + " " + card->CardID() + ": " + text->Text();
            EXPECT_FALSE(text->Overflows()) << where;
            // Every description must fit, but only a squad's is also held to a minimum size; names
            // must meet theirs on all cards.
            if (card->CardType() == KM_CardType::SQUAD) {
                EXPECT_GE(text->Layout().fontSize, READABLE_SQUAD_TEXT) << where;
            }
            const Ref<Label> name = shown->CardComponents()->NameText();
            const std::string named = group.LangCode() + " " + card->CardID() + ": " + name->Text();
            EXPECT_FALSE(name->Overflows()) << named;
            EXPECT_GE(name->Layout().fontSize, READABLE_NAME) << named;
            // Show returns the card inside its canvas, so the parent is destroyed to keep canvases
            // from piling up over all cards and languages.
            Destroy(shown->Object()->Parent());
        };
        for (KM_SO_SquadData* squad : Assets::All<KM_SO_SquadData>()) check(squad, "battle/hud/squad_card");
        for (KM_SO_SpellData* spell : Assets::All<KM_SO_SpellData>()) check(spell, "battle/hud/spell_card");
        for (KM_SO_UtilityCardData* utility : Assets::All<KM_SO_UtilityCardData>())
            check(utility, "battle/hud/utility_card");
    }
}

}  // namespace
