#include "battle_ui/hud/perk_ui.h"
#include "battle_ui/hud/relic_ui.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_persistent.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "support/shipped_battle_test.h"

namespace {

using IconRows = ShippedBattleTest;

TEST_F(IconRows, CopiesOfARelicShareOneBadgedIconThatExplainsItself) {
    StartBattle();
    auto* relic = Assets::Create<KM_SO_RelicData>();
    relic->SetRelicID("Grail");
    relic->SetRelicName("Grail");
    relic->SetRelicDesc("Leaks.");
    for (int copy = 0; copy < 3; ++copy) Assets::Get<KM_SO_RelicPersistents>("PlayerRelics").AddRelic(relic, true);
    ASSERT_EQ(Player::FindAll("PlayerRelics/Grail").size(), 1u);
    EXPECT_TRUE(Player::Find("Grail/Count/=3"));

    Hands().Press(Hands().AwaitReachable("PlayerRelics/Grail"));
    Step(12);
    EXPECT_TRUE(Player::Find("Tooltips/=Leaks."));
    Hands().Release();
    Step(12);
    EXPECT_FALSE(Player::Find("Tooltips/=Leaks."));
}

TEST_F(IconRows, EachCopyOfAPerkHasItsOwnIcon) {
    StartBattle();
    auto* perk = Assets::Create<KM_SO_PerkData>();
    perk->SetPerkName("Drums");
    perk->SetIsStackable(true);
    for (int copy = 0; copy < 2; ++copy) Assets::Get<KM_SO_PerkPersistent>("PerkPersistent").AddPerk(perk);
    EXPECT_EQ(Player::FindAll("PerkRow/Drums").size(), 2u);

    Hands().Press(Hands().AwaitReachable("PerkRow/Drums"));
    Step(12);
    EXPECT_TRUE(Player::Find("Tooltips/=Drums[?]"));
}

}  // namespace
