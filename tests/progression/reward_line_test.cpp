/*
 * Checks the text and colour of the souls preview on a reward line. Each case writes the modifiers
 * into the shared stats objects, refills the same line and reads its label, so the modifiers must
 * be set before AssignDataToButton.
 */
#include "cards/data/global_stats_mod.h"
#include "core/data_holders.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "progression/rewards/reward_button.h"
#include "support/game_test.h"

namespace {

using RewardLine = GameTest;

TEST_F(RewardLine, TheSoulsPreviewIsColouredByWhatTheModifiersDo) {
    enum Look { Unchanged, Better, Worse };
    struct Case {
        int base;
        float increase, multiply;
        bool canGain;
        std::string text;
        Look look;
    };
    // The increase is added and the multiplier applied as 1 + multiply. 9000 x 1.5 = 13500 shows
    // as 10000, the upper bound, and 100 x (1 - 2) = -100 shows as 0. The look compares result
    // with base, so 0 souls with gaining forbidden is still Unchanged.
    const std::vector<Case> cases{
        {100, 0, 0, true, "+100 souls", Unchanged},    {0, 5, 0, true, "+5 souls", Better},
        {9000, 0, 0.5f, true, "+10000 souls", Better}, {100, 0, -2, true, "+0 souls", Worse},
        {100, 0, 0, false, "+0 souls", Worse},         {0, 0, 0, false, "+0 souls", Unchanged},
    };
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto line = Instantiate(Templates::Get("rewards/reward_line"), canvas)->GetComponent<KM_RewardButton>();
    const Ref<Label> preview = line->Object()->Find("Souls")->GetComponent<Label>();
    KM_SO_GlobalStatsMod& hub = *ScripableDataSaver::Instance()->PlayerStatsMod;

    std::vector<std::optional<Color>> seen(3);
    for (const Case& c : cases) {
        hub.SetSoulGainIncreaseMod(c.increase);
        hub.SetSoulGainMultiplyMod(c.multiply);
        hub.SetCanGainSoul(c.canGain);
        line->AssignDataToButton("Souls", nullptr, c.base, {}, {}, {});
        EXPECT_EQ(preview->Text(), c.text) << c.base;
        // The first case of a look supplies its colour and later ones must match it, so no colour
        // value is written down here.
        if (!seen[c.look]) seen[c.look] = preview->color;
        EXPECT_EQ(preview->color, *seen[c.look]) << c.base;
    }
    // Without these, one colour for all looks would pass the loop.
    EXPECT_NE(*seen[Better], *seen[Unchanged]);
    EXPECT_NE(*seen[Worse], *seen[Unchanged]);
    EXPECT_NE(*seen[Better], *seen[Worse]);

    // As the grant sums it, base first: 1 + 0.3 - 0.3 falls just short of 1.
    hub.SetSoulGainIncreaseMod(0.3f);
    hub.SetSoulGainMultiplyMod(0);
    hub.SetCanGainSoul(true);
    ScripableDataSaver::Instance()->EnemyStatsMod->SetSoulGainIncreaseMod(-0.3f);
    line->AssignDataToButton("Souls", nullptr, 1, {}, {}, {});
    // The float sum lands just under 1 and is cut to 0. Adding the two modifiers together first
    // would cancel them and show 1.
    EXPECT_EQ(preview->Text(), "+0 souls");
}

}  // namespace
