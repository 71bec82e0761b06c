#include "engine/data/templates.h"
#include "progression/scores/leaderboard_ui.h"
#include "support/game_test.h"

using Leaderboard = GameTest;

TEST_F(Leaderboard, ANewListReplacesOneStillAppearingAndARowOpensItsDetails) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    const KM_LeaderboardData entry{.m_Rank = 1, .m_PlayerName = "Mort", .m_ScoreDetails = {.playTime = 90061}};
    board->DisplayContents(std::vector(25, entry));
    Step(12);
    board->DisplayContents(std::vector(3, entry));
    Step(30);
    EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), 3u);

    Hands().Tap("Leaderboard/Row");
    EXPECT_TRUE(Player::Find("Details/=1h:1m:1s"));
}

TEST_F(Leaderboard, RowsAppearOnePerFrameAndTheLastEndsTheLoadingInItsOwnFrame) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    Step();
    board->SetDownloadingDataUI(true);
    board->DisplayContents(std::vector(3, KM_LeaderboardData{.m_PlayerName = "Mort"}));
    for (const std::size_t rows : {1u, 2u}) {
        EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), rows);
        EXPECT_TRUE(Player::Find("Leaderboard/Loading"));
        Step();
    }
    EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), 3u);
    EXPECT_FALSE(Player::Find("Leaderboard/Loading"));
}
