#include "drive/soul_loops.h"
#include "campaign/events/event.h"
#include "engine/data/strings.h"
#include "support/game_test.h"

namespace {

using Passages = std::vector<std::shared_ptr<KM_Event>>;
using SoulLoops = GameTest;

/// A passage whose choices lead on, each asking for so many souls (none for 0).
std::shared_ptr<KM_Event> Passage(const std::string& id, std::vector<std::string> commands,
                                  const std::vector<std::pair<std::string, int>>& ways = {}) {
    auto passage = std::make_shared<KM_Event>();
    passage->event_id = id;
    passage->eventCommands = std::move(commands);
    for (const auto& [target, souls] : ways) {
        KM_Event::EventChoice choice;
        if (souls > 0) choice.requirementTags = {"HAVE_Souls_More_" + std::to_string(souls)};
        choice.targetEvents = {{target, 1}};
        passage->eventChoices.push_back(choice);
    }
    return passage;
}

/// A way in that asks for `souls`, and the passage behind it.
std::vector<std::string> LoopsBehind(int souls, std::vector<std::string> commands) {
    return FindSoulLoops({Passage("gate", {}, {{"paid", souls}}), Passage("paid", std::move(commands))});
}

}  // namespace

TEST_F(SoulLoops, APriceIsWeighedAgainstTheMostThatItsRewardsGiveBack) {
    struct Case {
        int asked;
        std::vector<std::string> commands;
        bool loops;
    };
    const Case cases[] = {
        // No spell is so cheap that skipping it gives nothing, nor so dear that it gives a thousand.
        {1, {"GETFORCED_Souls_Flat_-1", "GET_Spell_Random"}, true},
        {1000, {"GETFORCED_Souls_Flat_-1000", "GET_Spell_Random"}, false},
        {1000, {"GET_Souls_Flat_-1000", "GET_Relic_Random_Tier_4"}, false},
        // A forced card cannot be skipped, and a grant that costs nothing is no loop.
        {1, {"GETFORCED_Souls_Flat_-1", "GETFORCED_Spell_Random"}, false},
        {0, {"GET_Spell_Random"}, false},
        // A player who carries less than the price pays only what he has: here, nothing is asked of him.
        {0, {"GETFORCED_Souls_Flat_-1000", "GET_Spell_Random"}, true},
        {1000, {"GETFORCED_Souls_RandomFlat_-1000_-1", "GET_Spell_Random"}, true},
        {1000, {"GETFORCED_Souls_Ratio_-100", "GET_Spell_Random"}, false},
        {2, {"GETFORCED_Souls_Ratio_-50", "GET_Spell_Random"}, true},
        // Two lines make a list, and what is left of it converts doubled.
        {100, {"GETFORCED_Souls_Flat_-100", "GET_Souls_Flat_60"}, false},
        {100, {"GETFORCED_Souls_Flat_-100", "GET_Souls_Flat_30", "GET_Souls_Flat_30"}, true},
        // A share of the souls carried outgrows any price.
        {1000, {"GETFORCED_Souls_Flat_-1000", "GET_Souls_Ratio_10"}, true},
    };
    for (const Case& test : cases) {
        const std::vector<std::string> loops = LoopsBehind(test.asked, test.commands);
        EXPECT_EQ(!loops.empty(), test.loops) << Join(test.commands, " ") << ": " << Join(loops, "; ");
        for (const std::string& loop : loops) EXPECT_TRUE(loop.starts_with("the passage \"paid\" takes ")) << loop;
    }
}

TEST_F(SoulLoops, WhatFollowsAPriceCountsAndAWayRoundThatGainsIsNamed) {
    const std::vector<std::string> later =
        FindSoulLoops({Passage("gate", {}, {{"paid", 100}}), Passage("paid", {"GET_Souls_Flat_-100"}, {{"gift", 0}}),
                       Passage("gift", {"GET_Souls_Flat_150"})});
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NE(later[0].find("takes 100 souls"), std::string::npos) << later[0];
    EXPECT_NE(later[0].find("paid > gift"), std::string::npos) << later[0];

    // Less than the price to follow is no loop.
    EXPECT_TRUE(
        FindSoulLoops({Passage("gate", {}, {{"paid", 100}}), Passage("paid", {"GET_Souls_Flat_-100"}, {{"change", 0}}),
                       Passage("change", {"GET_Souls_Flat_50"})})
            .empty());

    const std::vector<std::string> round =
        FindSoulLoops({Passage("gate", {}, {{"paid", 30}}), Passage("paid", {"GET_Souls_Flat_-30"}, {{"gift", 0}}),
                       Passage("gift", {"GET_Souls_Flat_40"}, {{"paid", 30}})});
    ASSERT_EQ(round.size(), 1u);
    EXPECT_NE(round[0].find("each time round"), std::string::npos) << round[0];
}
