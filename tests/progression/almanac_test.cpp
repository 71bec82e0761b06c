/*
 * Checks the almanac row that shows a card together with its evolutions. The tests put the row on
 * a canvas, hand it a squad or a spell, and read the result back as the cards under the
 * UpgradeChoices object or through the row's own widgets. Spell lines are built on the spot, while
 * the squad line comes from the database. Some tests call one row several times on purpose: its
 * widgets are kept between calls, and nothing of an earlier card may stay visible.
 */
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "cards/data/card_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/test_cards.h"
#include "core/data_holders.h"
#include "engine/data/templates.h"
#include "engine/ui/selectable.h"
#include "progression/almanac/almanac_upgrade_choice_ui.h"
#include "support/game_test.h"

namespace {

class Almanac : public GameTest {
protected:
    Ref<KM_AlmanacUpgradeChoiceUI> MakeRow() {
        const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
        return Instantiate(Templates::Get("almanac/upgrade_choices"), canvas)
            ->GetComponent<KM_AlmanacUpgradeChoiceUI>();
    }
    /// A base spell with so many evolutions, each of which names it as its source.
    KM_SO_SpellData* SpellLine(const std::string& id, int evolutions) {
        KM_SO_SpellData* base = MakeCard(id);
        std::vector<KM_SO_SpellData*> line;
        for (int i = 0; i < evolutions; ++i) {
            KM_SO_SpellData* upgrade = MakeCard(id + "+" + std::to_string(i), 0, 1, 2);
            // The link is needed in both directions: the row finds the base from an upgrade
            // through this one, and the upgrades from the base through the list set below.
            // SpellLine("two", 2) gives "two" with "two+0" and "two+1".
            upgrade->SetSpellUpgradeFrom({base});
            line.push_back(upgrade);
        }
        base->SetSpellUpgradeChoiceData(line);
        return base;
    }
};

CardList ShownCards() {
    CardList cards;
    // The cards come in widget order, and the tests compare them with the base first and its
    // upgrades after it, so a wrong order fails as well as a wrong card.
    for (const auto& widget : Player::Find("UpgradeChoices")->GetComponentsInChildren<KM_CardInventoryButton>()) {
        cards.push_back(widget->AssignedCardData());
    }
    return cards;
}

TEST_F(Almanac, AnUpgradeIsShownAmongItsSiblingsAndACardWithoutAnyHidesTheRow) {
    const auto row = MakeRow();
    auto* base =
        ScripableDataSaver::Instance()->squadDatabase->GetCardDataById<KM_SO_SquadData>("SquadID_AD_T1_002_1_0");
    CardList line = base->GetUpgradeChoices();
    // With two upgrades or more, the last one differs from the first, so showing the last and
    // pressing the first are separate cases.
    ASSERT_GT(line.size(), 1u);
    line.insert(line.begin(), base);

    KM_SO_CardData* pressed = nullptr;
    row->ShowSquadPossibleUpgrades(base, {});
    // Starting from the last upgrade must give the same line as starting from the base. The
    // callback of this second call is the one the tap has to reach.
    row->ShowSquadPossibleUpgrades(base->GetUpgradeChoices<KM_SO_SquadData>().back(),
                                   [&](KM_SO_CardData* card) { pressed = card; });
    EXPECT_EQ(ShownCards(), line);
    Hands().Tap("Choices/Face");
    // line[0] is the base put in front above, so line[1] is the first upgrade.
    EXPECT_EQ(pressed, line[1]);

    // A default squad has neither upgrades nor a source, so there is no line to show.
    KM_SO_SquadData loner;
    row->ShowSquadPossibleUpgrades(&loner, {});
    EXPECT_TRUE(ShownCards().empty());
}

TEST_F(Almanac, ChoicesAreReusedByPlaceAndTheBaseLeadsDownToTheMiddleOfThePool) {
    const auto row = MakeRow();
    KM_SO_SpellData* four = SpellLine("four", 4);
    KM_SO_SpellData* two = SpellLine("two", 2);
    KM_SO_SpellData* three = SpellLine("three", 3);
    const auto active = [&] {
        int shown = 0;
        for (const auto& widget : row->SpellChoices()) shown += widget->IsActiveSelf();
        return shown;
    };
    const auto downFromBase = [&] { return row->ShownBaseCard()->ItemInventoryUI()->cardButton->navigation.down; };
    const auto buttonOf = [&](int i) { return Ref<Selectable>(row->SpellChoices()[i]->ItemInventoryUI()->cardButton); };

    row->ShowSpellPossibleUpgrades(four, {});
    // This is a copy, so the comparison after the next call is between the old widgets and the
    // current ones.
    const auto firstWidgets = row->SpellChoices();
    // Four widgets put the middle at 4 / 2 = 2.
    EXPECT_EQ(downFromBase(), buttonOf(2));

    row->ShowSpellPossibleUpgrades(two->GetUpgradeChoices<KM_SO_SpellData>()[1], {});
    // The pool keeps its four widgets for a line of two; the surplus ones are switched off, not
    // removed.
    EXPECT_EQ(row->SpellChoices(), firstWidgets);
    EXPECT_EQ(active(), 2);
    EXPECT_EQ(row->ShownBaseCard()->GetComponent<KM_SpellInventoryButton>()->AssignedSpellData(), two);
    EXPECT_EQ(buttonOf(1)->navigation.left, buttonOf(0));
    EXPECT_EQ(buttonOf(0)->navigation.up, Ref<Selectable>(row->ShownBaseCard()->ItemInventoryUI()->cardButton));

    // The first row still holds four widgets, which would put the middle at 2. A new row is needed
    // to see an odd line, where 3 / 2 rounds down to 1.
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto fresh =
        Instantiate(Templates::Get("almanac/upgrade_choices"), canvas)->GetComponent<KM_AlmanacUpgradeChoiceUI>();
    fresh->ShowSpellPossibleUpgrades(three, {});
    EXPECT_EQ(fresh->ShownBaseCard()->ItemInventoryUI()->cardButton->navigation.down,
              Ref<Selectable>(fresh->SpellChoices()[1]->ItemInventoryUI()->cardButton));

    KM_SO_SpellData* orphan = MakeCard("orphan", 0, 1, 3);
    row->ShowSpellPossibleUpgrades(orphan, {});
    EXPECT_FALSE(row->IsShown());
}

TEST_F(Almanac, ASpellAfterASquadShowsOnlyTheSpellsLine) {
    const auto row = MakeRow();
    auto* squad =
        ScripableDataSaver::Instance()->squadDatabase->GetCardDataById<KM_SO_SquadData>("SquadID_AD_T1_002_1_0");
    row->ShowSquadPossibleUpgrades(squad, {});
    // Without squad widgets the loop below would check nothing and pass.
    ASSERT_FALSE(row->SquadChoices().empty());
    KM_SO_SpellData* spell = SpellLine("spell", 2);
    row->ShowSpellPossibleUpgrades(spell, {});
    for (const auto& widget : row->SquadChoices()) EXPECT_FALSE(widget->IsActiveSelf());
    CardList line = spell->GetUpgradeChoices();
    line.insert(line.begin(), spell);
    EXPECT_EQ(ShownCards(), line);
}

TEST_F(Almanac, AModuleCardsEvolutionThatNoModuleDefinesIsLeftOut) {
    const auto row = MakeRow();
    KM_SO_CardDatabase& spells = *ScripableDataSaver::Instance()->spellDatabase;
    KM_SO_SpellData* base = MakeCard("mod_base");
    KM_SO_SpellData* upgrade = MakeCard("mod_upgrade", 0, 1, 2);
    for (KM_SO_SpellData* card : {base, upgrade}) {
        card->isMod = true;
        spells.AddCardFromMod(card);
    }
    // Module cards name their evolutions by ID, looked up among the cards added above. The unknown
    // ID stands first to show that it is skipped without cutting off the one after it.
    base->GetUpgradeChoiceModIDList() = {"mod_gone", "mod_upgrade"};
    row->ShowSpellPossibleUpgrades(base, {});
    EXPECT_EQ(ShownCards(), (CardList{base, upgrade}));
}

}  // namespace
