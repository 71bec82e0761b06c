/*
 * Adds relics and perks to the player's persistent assets during a running battle and checks the
 * icon rows that follow from them. Copies of a relic collapse into one icon with a count, while
 * each copy of a perk gets an icon of its own. The battle has to be started before anything is
 * added, and icons are then found by path, using the name given to the relic or perk. Holding an
 * icon opens its tooltip.
 */
#include "battle_ui/hud/perk_ui.h"
#include "battle_ui/hud/relic_ui.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_persistent.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "engine/ui/ui.h"
#include "support/shipped_battle_test.h"

namespace {

using IconRows = ShippedBattleTest;

TEST_F(IconRows, CopiesOfARelicShareOneBadgedIconThatExplainsItself) {
    StartBattle();
    auto* relic = Assets::Create<KM_SO_RelicData>();
    relic->SetRelicID("Grail");
    relic->SetRelicName("Grail");
    relic->SetRelicDesc("Leaks.");
    // Three additions of the same relic must give one icon whose badge reads 3.
    for (int copy = 0; copy < 3; ++copy) Assets::Get<KM_SO_RelicPersistents>("PlayerRelics").AddRelic(relic, true);
    ASSERT_EQ(Player::FindAll("PlayerRelics/Grail").size(), 1u);
    EXPECT_TRUE(Player::Find("Grail/Count/=3"));

    Hands().Press(Hands().AwaitReachable("PlayerRelics/Grail"));
    Step(12);
    EXPECT_TRUE(Player::Find("Tooltips/=Leaks."));
    Hands().Release();
    Step(12);
    EXPECT_FALSE(Player::Find("Tooltips/=Leaks."));

    // An icon that goes away under the finger, as the battle's bars do at its end, takes its tooltip along.
    Hands().Press(Hands().AwaitReachable("PlayerRelics/Grail"));
    Step(12);
    ASSERT_TRUE(Player::Find("Tooltips/=Leaks."));
    // The finger is still down here, so the tooltip has to close because the row was switched off
    // and not because of a release.
    Player::Find("PlayerRelics")->SetActive(false);
    Step(12);
    EXPECT_FALSE(Player::Find("Tooltips/=Leaks."));
    Hands().Release();
}

TEST_F(IconRows, AnIconSwitchedOffWhileLightingUpGreysAtOnceAndThenDims) {
    StartBattle();
    auto* relic = Assets::Create<KM_SO_RelicData>();
    relic->SetRelicID("Lamp");
    relic->SetRelicName("Lamp");
    Assets::Get<KM_SO_RelicPersistents>("PlayerRelics").AddRelic(relic, true);
    StepSeconds(1);
    const Ref<KM_RelicUI> icon = Player::Find("PlayerRelics/Lamp")->GetComponent<KM_RelicUI>();
    const Ref<Image> image = icon->Object()->Find("Icon")->GetComponent<Image>();

    icon->PlayRelicActivationAnim();
    // Stops partway through the activation, while the icon is still enlarged and has not settled.
    StepSeconds(0.3f);
    icon->PlayRelicDeactivationAnim();
    // No step separates these checks from the call, so the grey and the missing outline have to be
    // set immediately, while the scale is still at 1.3.
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(image->Object()->LocalScale().x, 1.3f);
    EXPECT_EQ(image->outlineWidth, 0);

    // By now the icon has dimmed from 0.5 to 0.2 and shrunk to normal size. An activation
    // animation still running in the background would disturb the colour, scale or outline checked
    // here.
    StepSeconds(0.7f);
    EXPECT_EQ(image->color, Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_FLOAT_EQ(image->Object()->LocalScale().x, 1);
    EXPECT_EQ(image->outlineWidth, 0);
}

TEST_F(IconRows, EachCopyOfAPerkHasItsOwnIcon) {
    StartBattle();
    auto* perk = Assets::Create<KM_SO_PerkData>();
    perk->SetPerkName("Drums");
    perk->SetIsStackable(true);
    for (int copy = 0; copy < 2; ++copy) Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").AddPerk(perk);
    EXPECT_EQ(Player::FindAll("PerkRow/Drums").size(), 2u);

    // A reused icon starts its countdown empty, not where the last perk left it.
    const auto timerOf = [](const Ref<SceneObject>& icon) { return icon->Find("Timer")->GetComponent<Image>(); };
    for (const Ref<SceneObject>& icon : Player::FindAll("PerkRow/Drums"))
        icon->GetComponent<KM_PerkUI>()->UpdatePerkTimer(7, 10);
    // Adding a third copy must leave every timer at 0, including those of the two icons that were
    // just given 7 of 10.
    Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").AddPerk(perk);
    for (const Ref<SceneObject>& icon : Player::FindAll("PerkRow/Drums")) EXPECT_EQ(timerOf(icon)->fillAmount, 0);

    Hands().Press(Hands().AwaitReachable("PerkRow/Drums"));
    Step(12);
    EXPECT_TRUE(Player::Find("Tooltips/=Drums[?]"));
}

}  // namespace
