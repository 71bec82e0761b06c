/*
 * Checks how the leaderboard panel fills its rows over several frames, swaps one list for another
 * and opens a row's details by tap or pad. Each test builds a canvas and a panel from templates
 * and feeds it entries through DisplayContents. Since rows arrive frame by frame, what a test
 * finds depends on how far it has stepped the game.
 */
#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/data/templates.h"
#include "progression/scores/leaderboard_ui.h"
#include "support/game_test.h"

using Leaderboard = GameTest;

TEST_F(Leaderboard, ANewListReplacesOneStillAppearingAndARowOpensItsDetails) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    // 90061 seconds are 25 hours, 1 minute and 1 second. The text expected below reads 1h:1m:1s,
    // so a full day of 86400 seconds does not show in the hours.
    const KM_LeaderboardData entry{.m_Rank = 1, .m_PlayerName = "Mort", .m_ScoreDetails = {.playTime = 90061}};
    board->DisplayContents(std::vector(25, entry));
    // At one row per frame the list of 25 is still growing after 12 steps. The 30 steps that
    // follow are enough for its remaining rows to turn up if the new list had not stopped them.
    Step(12);
    board->DisplayContents(std::vector(3, entry));
    Step(30);
    EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), 3u);

    Hands().Tap("Leaderboard/Row");
    EXPECT_TRUE(Player::Find("Details/=1h:1m:1s"));
}

TEST_F(Leaderboard, APadPressOnTheChosenRowTogglesItsDetailsWithTheButtonSound) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    board->DisplayContents({KM_LeaderboardData{.m_PlayerName = "Mort", .m_ScoreDetails = {.playTime = 59}}});
    // The toggle acts on the selected row, so one has to be chosen first.
    board->SetSelectedContent(Player::Find("Leaderboard/Row")->GetComponent<KM_LeaderboardContent>());
    const auto sfx = KM_AudioManager::Instance()->SfxSource();
    board->ToggleSelectedContent();
    EXPECT_TRUE(Player::Find("Details/=0h:0m:59s"));
    // Compares addresses: the source must hold the very clip asset that buttons use.
    EXPECT_EQ(sfx->clip, &Assets::Get<AudioClip>("button_click"));
    EXPECT_TRUE(sfx->IsPlaying());
    board->ToggleSelectedContent();
    EXPECT_FALSE(Player::Find("Details/=0h:0m:59s"));
}

TEST_F(Leaderboard, ForcingTheHighlightKeepsThePadHintOfASelectedRow) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    board->DisplayContents({KM_LeaderboardData{.m_PlayerName = "Mort"}});
    // Selecting the row brings up its pad hint, which the forced highlight must then leave alone.
    board->FindSelectableContent();
    ASSERT_TRUE(Player::Find("Leaderboard/Row/Hint"));
    Player::Find("Leaderboard/Row")->GetComponent<KM_LeaderboardContent>()->ForceSelect();
    EXPECT_TRUE(Player::Find("Leaderboard/Row/Hint"));
}

TEST_F(Leaderboard, RowsAppearOnePerFrameAndTheLastEndsTheLoadingInItsOwnFrame) {
    const auto canvas = Instantiate(Templates::Get("ui/canvas"));
    const auto board = Instantiate(Templates::Get("progression/leaderboard"), canvas)->GetComponent<KM_LeaderboardUI>();
    Step();
    board->SetDownloadingDataUI(true);
    board->DisplayContents(std::vector(3, KM_LeaderboardData{.m_PlayerName = "Mort"}));
    // The first row is there as soon as DisplayContents returns, and each step adds one. The
    // loading sign stays through rows 1 and 2 and is gone in the step that brings row 3.
    for (const std::size_t rows : {1u, 2u}) {
        EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), rows);
        EXPECT_TRUE(Player::Find("Leaderboard/Loading"));
        Step();
    }
    EXPECT_EQ(Player::FindAll("Leaderboard/Row").size(), 3u);
    EXPECT_FALSE(Player::Find("Leaderboard/Loading"));
}
