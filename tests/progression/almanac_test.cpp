#include "battle_ui/widgets/card_inventory_buttons.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "core/data_holders.h"
#include "engine/data/templates.h"
#include "progression/almanac/almanac_upgrade_choice_ui.h"
#include "support/game_test.h"

namespace {

using Almanac = GameTest;

CardList ShownCards() {
    CardList cards;
    for (const auto& widget : Player::Find("UpgradeChoices")->GetComponentsInChildren<KM_CardInventoryButton>()) {
        cards.push_back(widget->AssignedCardData());
    }
    return cards;
}

TEST_F(Almanac, AnUpgradeIsShownAmongItsSiblingsAndACardWithoutAnyHidesTheRow) {
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto row =
        Instantiate(Templates::Get("almanac/upgrade_choices"), canvas)->GetComponent<KM_AlmanacUpgradeChoiceUI>();
    auto* base =
        ScripableDataSaver::Instance()->squadDatabase->GetCardDataById<KM_SO_SquadData>("SquadID_AD_T1_002_1_0");
    CardList line = base->GetUpgradeChoices();
    ASSERT_GT(line.size(), 1u);
    line.insert(line.begin(), base);

    KM_SO_CardData* pressed = nullptr;
    row->ShowSquadPossibleUpgrades(base, {});
    row->ShowSquadPossibleUpgrades(base->GetUpgradeChoices<KM_SO_SquadData>().back(),
                                   [&](KM_SO_CardData* card) { pressed = card; });
    EXPECT_EQ(ShownCards(), line);
    Hands().Tap("Choices/Face");
    EXPECT_EQ(pressed, line[1]);

    KM_SO_SquadData loner;
    row->ShowSquadPossibleUpgrades(&loner, {});
    EXPECT_TRUE(ShownCards().empty());
}

}  // namespace
