/*
 * Builds card, relic, tooltip and unit preview widgets, mostly from short JSON scene snippets, and
 * checks what they show and how they react to input and time. The fixture's helpers build on each
 * other: one clones a shipped squad, the next puts it on a canvas with a rig borrowed from the
 * viewer manager. The tooltip and viewer managers are shared instances, so several tests also
 * check that boxes and rigs are given back. Holds and fades are driven by stepping time, which
 * makes the step counts and durations part of the expectations.
 */
#include "battle/units/ability.h"
#include "battle/units/unit_data.h"
#include "battle_ui/previews/squad_model_viewer.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/tooltips/tooltip_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_drafting_vfx.h"
#include "battle_ui/widgets/card_face.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/play/discard_behavior.h"
#include "core/shell/languages.h"
#include "core/shell/localizer.h"
#include "engine/data/terms.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"
#include "support/game_test.h"

namespace {

class MenuCards : public GameTest {
protected:
    // Works on a clone, so setting the member count and cost leaves the shipped squad as it was.
    // The fixed cost of 150 is the base for the price test's numbers.
    static KM_SO_SquadData* Squad(int members) {
        auto* squad = Assets::Clone(Assets::All<KM_SO_SquadData>().front());
        squad->SetMemberCount(members);
        squad->SetShopCost(150);
        return squad;
    }
    // Each call makes a new canvas and asks the manager for another rig, so a caller that loops
    // has to destroy the canvas itself. The closing update with discount 0 fills the labels in
    // before the widget is handed back.
    static Ref<KM_SquadInventoryButton> Show(KM_SO_SquadData* squad) {
        const auto widget = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "cards/squad_card" }] })")
                                ->GetComponentInChildren<KM_SquadInventoryButton>();
        widget->Init(squad, std::nullopt, Rigs()->GetFreeModelViewer(), true);
        widget->UpdateButtonWithAssignedData(0);
        return widget;
    }
    static Ref<KM_UnitModelViewerManager> Rigs() { return KM_UnitModelViewerManager::Instance(); }
    // Counts the viewers found under the manager. The tests rely on a rig that was given back no
    // longer being found there.
    static int RigsLentOut() { return Count(Rigs()->GetComponentsInChildren<KM_UnitModelViewer>()); }
    static Ref<KM_TooltipManager> Tooltips() { return KM_TooltipManager::Instance(); }
};

TEST_F(MenuCards, HoldingHoversAndReleasingClicksAlsoInAPausedBattle) {
    const auto widget = Show(Squad(3));
    std::string heard;
    widget->_mouseEnterAction = [&](int, KM_SO_SquadData*) { heard += "enter "; };
    widget->_mouseExitAction = [&] { heard += "exit "; };
    widget->_mouseClickAction = [&](int, KM_SO_SquadData*) { heard += "click "; };

    // The second pass runs at time scale 0, so the hold has to be measured on a clock that the
    // pause doesn't stop. Clearing the log keeps the first pass's events out of the second
    // comparison.
    for (const float timeScale : {1.0f, 0.0f}) {
        Time::SetScale(timeScale);
        heard.clear();
        Hands().Press(Hands().AwaitReachable("Face"));
        // The press alone reports nothing. The hover arrives within 0.3 seconds of holding, and
        // the release then ends the hover before it clicks, in that order.
        EXPECT_EQ(heard, "");
        StepSeconds(0.3f);
        EXPECT_EQ(heard, "enter ") << timeScale;
        Hands().Release();
        EXPECT_EQ(heard, "enter exit click ") << timeScale;
    }
    Time::SetScale(1);
}

TEST_F(MenuCards, APressOutlastsTheWidgetBeingSwitchedOffAndOn) {
    const auto widget = Show(Squad(3));
    int entered = 0;
    widget->_mouseEnterAction = [&](int, KM_SO_SquadData*) { ++entered; };
    Hands().Press(Hands().AwaitReachable("Face"));
    // The widget is off for one step in the middle of the hold, yet the hover must still arrive,
    // and exactly once: neither lost by switching off nor started twice by switching on.
    widget->SetActive(false);
    Step();
    widget->SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(entered, 1);
    Hands().Release();
}

TEST_F(MenuCards, TheWidgetPrintsTheCardsOwnNameTextAndIconEvenWhenEmpty) {
    struct Unnamed : KM_SO_DiscardBehavior {
        void Activate(const std::shared_ptr<KM_BattleCard>&) override {}
    } unnamed;
    auto* spell = Assets::Clone(Assets::All<KM_SO_SpellData>().front());
    spell->SetCardID("spell_without_terms");
    spell->SetCardName("Kept out of sight");
    spell->SetCardIcon(nullptr);
    spell->SetDiscardBehavior(&unnamed);
    // Guards the premise: with an id that has no term, the name reads as empty even though one was
    // set just above. Without this, the empty label checked below could have another cause.
    ASSERT_EQ(spell->GetCardName(), "");
    const auto widget = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "cards/spell_card" }] })")
                            ->GetComponentInChildren<KM_SpellInventoryButton>();
    widget->Init(spell, std::nullopt);
    widget->UpdateButtonWithAssignedData(0);
    const KM_CardComponents& face = *widget->CardComponents();
    EXPECT_EQ(face.NameText()->Text(), "");
    EXPECT_EQ(face.DescText()->Text(), "<b>" + KM_Localizer::GetCardEffectTooltipName("") + "</b>");
    // A missing icon clears the picture but leaves the image component enabled, so the two are
    // checked separately.
    EXPECT_EQ(face.CardIcon()->sprite, nullptr);
    EXPECT_TRUE(face.CardIcon()->IsEnabled());
}

// The badge is hidden for a count of 1 and appears with its number from 2. The same icon is
// initialised twice, so the second call also has to bring back what the first one hid.
TEST_F(MenuCards, AMenuRelicIconTakesEvenAMissingPictureAndCountsFromTwoUp) {
    const auto icon = Make(R"({ "extends": "cards/relic_icon" })")->GetComponent<KM_RelicIconScript>();
    icon->InitRelic(nullptr, nullptr, 1);
    EXPECT_EQ(icon->relicIcon->sprite, nullptr);
    EXPECT_TRUE(icon->relicIcon->IsEnabled());
    EXPECT_FALSE(icon->relicCountObject->IsActive());
    icon->InitRelic(nullptr, nullptr, 2);
    EXPECT_TRUE(icon->relicCountObject->IsActive());
    EXPECT_EQ(icon->relicCountText->Text(), "2");
}

TEST_F(MenuCards, PriceFollowsBothSidesModifiersAndTheDiscount) {
    const auto widget = Show(Squad(3));
    Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod").SetCardSquad_ShopPriceMod(-0.25f);
    Assets::Get<KM_SO_GlobalStatsMod>("EnemyStatsMod").SetCardSquad_ShopPriceMod(0.5f);
    // The two modifiers are added before they are applied: 150 * (1 - 0.25 + 0.5) = 187.5, where
    // multiplying them one after the other would give 168.75. A discount of 80 leaves 80 percent
    // to pay, 187.5 * 0.8 = 150, while 0 means no discount rather than a free card.
    for (const auto& [discount, price] : {std::pair{0, "187.5"}, {80, "150"}}) {
        widget->UpdateButtonWithAssignedData(discount);
        EXPECT_EQ(widget->ItemInventoryUI()->buyPriceText->Text(), price);
    }
}

TEST_F(MenuCards, ASquadWithoutMembersShowsZeroes) {
    EXPECT_EQ(Show(Squad(0))->Object()->FindDeep("Damage/Label")->GetComponent<Label>()->Text(), "0");
    EXPECT_TRUE(Player::Find("=0x0"));
}

TEST_F(MenuCards, EverySquadsTextFitsItsCardInEveryLanguage) {
    for (const KM_Languages::LanguageGroup& group : KM_Languages::availableLanguages) {
        const std::string& language = group.LangCode();
        Terms::SetLanguage(language);
        for (KM_SO_SquadData* squad : Assets::All<KM_SO_SquadData>()) {
            const auto widget = Show(squad);
            Step();
            const Ref<Label> text = widget->Object()->FindDeep("Face/Text")->GetComponent<Label>();
            EXPECT_FALSE(text->Overflows()) << language << " " << squad->CardID() << ": " << text->Text();
            // The parent is the canvas made by Show, so destroying it removes the card with it and
            // keeps them from piling up across every squad and language.
            Destroy(widget->Object()->Parent());
        }
    }
}

TEST_F(MenuCards, TooltipsShowLastFirstWithoutRepeatsEvenWhilePaused) {
    Time::SetScale(0);
    using Text = KM_TooltipTextContent;
    // Five entries give three boxes. The later "A" replaces the earlier one and the empty card
    // entry adds none, so read from last to first the boxes are A with "late", then C, then B.
    Tooltips()->ShowTooltips(
        {Text{"A", "early"}, Text{"B", "b"}, Text{"C", "c"}, Text{"A", "late"}, KM_TooltipCardContent{}});
    const auto boxes = Tooltips()->GetComponentsInChildren<KM_TooltipUI>();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(Player::Find("=late"));
    EXPECT_EQ(boxes[1].As<KM_TooltipTextUI>()->GetTitleString(), "C");
    // The boxes start transparent and are opaque twelve steps later, although the time scale is 0,
    // so the fade can't depend on scaled time.
    EXPECT_EQ(boxes[0]->GetComponent<UiGroup>()->alpha, 0);
    Step(12);
    EXPECT_EQ(boxes[0]->GetComponent<UiGroup>()->alpha, 1);

    Tooltips()->HideTooltips();
    EXPECT_TRUE(Tooltips()->GetComponentsInChildren<KM_TooltipUI>().empty());
}

TEST_F(MenuCards, TooltipsOpenTowardsTheMiddleAndStayOnScreen) {
    // The four points cover both halves of the screen at different heights. They are fractions,
    // turned into pixels by the screen size.
    for (const Vec2& corner : {Vec2(0.1f, 0.45f), Vec2(0.9f, 0.1f), Vec2(0.9f, 0.55f), Vec2(0.1f, 0.9f)}) {
        const Vec2 pointer = corner * Screen::Size();
        Input::Post(InputEvents::MouseMove{pointer});
        for (const char* title : {"A", "B", "C", "D", "E"})
            Tooltips()->ShowTooltips({KM_TooltipTextContent{title, "1\n2"}});
        Step(12);
        const auto corners = UiRect::Of(*Tooltips()->TextTooltipsHolder()).WorldCorners();
        // In the left half the holder's left edge sits 50 to the right of the pointer, and in the
        // right half its right edge sits 50 to the left. Corner 0 supplies the lower x and y,
        // corner 2 the upper ones.
        EXPECT_NEAR(corner.x < 0.5f ? corners[0].x - pointer.x : pointer.x - corners[2].x, 50, 1);
        EXPECT_GE(corners[0].y, -1);
        EXPECT_LE(corners[2].y, Screen::Size().y + 1);
        Tooltips()->HideTooltips();
    }
}

// The second squad is shown without hiding the first, so the tooltip has to give back the first
// rig itself or the count would be 2.
TEST_F(MenuCards, TheTooltipPictureNeverHoldsMoreThanOneRig) {
    Tooltips()->ShowTooltipSquad(Squad(2), false, true, false);
    Tooltips()->ShowTooltipSquad(Squad(3), false, true, false);
    EXPECT_EQ(RigsLentOut(), 1);
    Tooltips()->HideTooltips();
    EXPECT_EQ(RigsLentOut(), 0);
}

TEST_F(MenuCards, PreviewsShowEveryMemberAndAreTakenBackWithTheScene) {
    const auto rigs = Rigs()->GetListOfFreeModelViewer(2);
    EXPECT_NE(rigs[0]->Position(), rigs[1]->Position());
    const auto preview = KM_SquadModelViewerManager::Instance()->GetFreeSquadModelViewer();
    // Counting down on one preview makes each Init follow a larger squad, so rigs left over from
    // the previous one would show up as a count that is too high.
    for (const int members : {7, 6, 5, 4, 3, 2, 1}) {
        // A copy of the generator taken before Init predicts the next shared draw. If Init used up
        // even one shared random number, the two values compared below would differ.
        RandomGenerator expected = Random::State();
        preview->Init(Squad(members));
        EXPECT_EQ(Count(preview->GetComponentsInChildren<KM_UnitModelViewer>()), members);
        EXPECT_EQ(Random::Value(), expected.Value()) << "a crowd's places leave the run's draws alone";
    }

    // Loading another scene must return the rigs without anyone releasing the preview. The preview
    // object is still queried afterwards, so it has to outlive the scene and merely be inactive.
    Scenes::Load("Empty");
    Step(2);
    EXPECT_EQ(RigsLentOut(), 0);
    EXPECT_FALSE(preview->IsActive());
}

TEST_F(MenuCards, CardTextsNameEachAbilityOnceAndJoinOnlyThePartsThatArePresent) {
    // Clones the unit before clearing its abilities, because the list would otherwise be emptied
    // on the shipped asset that other code reads.
    const auto unitWith = [](std::vector<const char*> abilities) {
        auto* unit = Assets::Clone(Assets::All<KM_SO_UnitData>().front());
        unit->Abilities().clear();
        for (const char* id : abilities) unit->Abilities().push_back(&Assets::Get<KM_SO_Ability>(id));
        return unit;
    };
    KM_SO_SquadData* skilled = Squad(1);
    KM_SquadMember stealthy, tough, bare;
    stealthy.m_UnitData = unitWith({"Ability_Stealth", "Ability_IronSkin"});
    tough.m_UnitData = unitWith({"Ability_IronSkin"});
    bare.m_UnitData = unitWith({});
    stealthy.m_Count = tough.m_Count = bare.m_Count = 1;
    // Both members have Iron Skin, but the expected text names it once, in order of first
    // appearance: Stealth, then Iron Skin.
    skilled->SetSquadMembers({stealthy, tough});
    KM_SO_SquadData* plain = Squad(1);
    plain->SetSquadMembers({bare});
    KM_SO_CardData* spell = Assets::All<KM_SO_SpellData>().front();

    const std::string abilities = "<b>Stealth</b>, <b>Iron Skin</b>";
    // A squad's rule is followed by a line break, with or without abilities. Before the discard
    // effect, text without closing punctuation gets ". ", so "Burns" becomes "Burns. "; text
    // already closed, even by a quotation mark, gets only a space; and full-width closing marks
    // get nothing. Absent parts leave no separator behind.
    const struct {
        KM_SO_CardData* card;
        std::string rule, discard, shown;
    } cases[] = {
        {skilled, "Holds.", "", "Holds.\n" + abilities},
        {skilled, "", "", abilities},
        {skilled, "", "CardEffect_Exhaust", abilities + ". <b>Exhaust</b>"},
        {plain, "Holds.", "CardEffect_Exhaust", "Holds.\n<b>Exhaust</b>"},
        {plain, "", "", ""},
        {spell, "Burns", "CardEffect_Exhaust", "Burns. <b>Exhaust</b>"},
        {spell, "Burns.", "CardEffect_Exhaust", "Burns. <b>Exhaust</b>"},
        {spell, "Burns?", "CardEffect_Exhaust", "Burns? <b>Exhaust</b>"},
        {spell, "\"Back soon.\"", "CardEffect_Exhaust", "\"Back soon.\" <b>Exhaust</b>"},
        {spell, "« Je reviens. »", "CardEffect_Exhaust", "« Je reviens. » <b>Exhaust</b>"},
        {spell, "燃燒。", "CardEffect_Exhaust", "燃燒。<b>Exhaust</b>"},
        {spell, "「馬上回來。」", "CardEffect_Exhaust", "「馬上回來。」<b>Exhaust</b>"},
        {spell, "燃燒？", "CardEffect_Exhaust", "燃燒？<b>Exhaust</b>"},
        {spell, "燃燒", "CardEffect_Exhaust", "燃燒. <b>Exhaust</b>"},
        {spell, "", "CardEffect_Exhaust", "<b>Exhaust</b>"},
    };
    for (const auto& [card, rule, discard, shown] : cases) {
        EXPECT_EQ(CardFace::Description(card, rule, discard), shown) << rule << " / " << discard;
    }
}

TEST_F(MenuCards, AModuleSquadShowsItsOwnTextAsABuiltInOneShowsItsTerm) {
    KM_SO_SquadData* builtIn = Squad(1);
    builtIn->SetSquadMembers({});
    // Makes sure the comparison below isn't between two empty strings. Removing the members keeps
    // ability names out of the description.
    ASSERT_FALSE(KM_Localizer::GetSquadCardEffectDesc(builtIn->CardID()).empty());
    EXPECT_EQ(CardFace::Description(*builtIn), KM_Localizer::GetSquadCardEffectDesc(builtIn->CardID()));

    KM_Localizer::textContentNodeGroupList().push_back(
        {"m", *Json::Parse(R"({"data": {"jugglers_desc": {"en": "They throw things."}}})")});
    // The pool has to be filled after the new group is appended, or the module's text couldn't be
    // looked up from it.
    KM_Localizer::PopulateTextContentPool();
    KM_SO_SquadData* module = Squad(1);
    module->SetSquadMembers({});
    module->isMod = true;
    module->SetCardID("jugglers");
    module->cardDescTextContent_Mod = {KM_TextContentIdentifier::MOD, "jugglers_desc"};
    EXPECT_EQ(CardFace::Description(*module), "They throw things.");
}

TEST_F(MenuCards, TheLargestBossesArePreviewedAtAQuarterOfTheirSize) {
    const auto rig = Rigs()->GetFreeModelViewer();
    const Ref<SceneObject> doll = rig->Object()->FindDeep("Doll");
    rig->Init(&Assets::Get<KM_SO_UnitData>("Unit_LA_T10_002_1_0"), true);
    EXPECT_EQ(doll->LocalScale(), Vec3(0.25f, 0.25f, 1));
    // The same rig is used again for an ordinary unit, so Init has to set the full scale back and
    // not only shrink for large ones.
    rig->Init(Assets::All<KM_SO_UnitData>().front(), true);
    EXPECT_EQ(doll->LocalScale(), Vec3(1));
}

TEST_F(MenuCards, AFlightWaitsToBePlayedAndLandsBeforeItsCardVanishes) {
    Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "cards/drafting_vfx" }] })");
    int flyingAtLanding = 0;
    const auto countFlying = [] { return Count(Player::FindAll("FlyingCard")); };
    // Creating the sequence already puts a flying card in the scene, but nothing moves it until
    // Play is called.
    const Sequence waiting = KM_CardDraftingVfx::insetace()->MoveCardSeq({}, Vec3(0), Vec3(9), Vec3(1), Vec3(1));
    KM_CardDraftingVfx::insetace()->PlayDraftCardVfx(Vec3(1), Vec3(0), 2, [&] { flyingAtLanding = countFlying(); });
    StepSeconds(0.35f);
    // The landing callback sees two cards: the waiting one and the one that has just landed, which
    // is not yet removed. As the counter starts at 0, this also proves that the callback ran.
    EXPECT_EQ(flyingAtLanding, 2);
    StepSeconds(1);
    // Only the waiting card is left after a further second, so time alone doesn't start or remove
    // it. Once played, it is gone within 0.7 seconds.
    EXPECT_EQ(countFlying(), 1);
    waiting.Play();
    StepSeconds(0.7f);
    EXPECT_EQ(countFlying(), 0);
}

}  // namespace
