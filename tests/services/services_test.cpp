/*
 * Checks the game's side of ads, sign-in, notifications, sharing and statistics against local
 * services. Tests steer those services by setting their fields or invoking their events, then step
 * time and look at callbacks, at whether the game is held, and at the files the services write.
 * Many cases turn on timing: what counts is how often something happens within a given number of
 * seconds.
 */
#include "core/shell/loading_screen.h"
#include "engine/audio/audio.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "services/ad_manager.h"
#include "services/local/ad_service.h"
#include "services/local/games_service.h"
#include "services/local/journal.h"
#include "services/push_notifications_manager.h"
#include "services/sharing_manager.h"
#include "services/social_networks_manager.h"
#include "services/statistics_tracker.h"
#include "support/game_test.h"

namespace {

class Services : public GameTest {
protected:
    // Starts a rewarded video and records both callbacks: whether it was shown, and each reward
    // paid.
    void ShowVideo() {
        AdManager::Instance()->ShowRewardedAd(
            AdTags::MoreExp, [this](bool shown) { wasShown = shown; }, [this] { ++rewards; });
    }
    static bool IsGameHeld() { return AudioListener::IsPaused() && KM_LoadingScreen::Instance()->IsActive(); }
    // Not simply the opposite of IsGameHeld: with only the sound paused or only the loading screen
    // up, both are false, so a half-released game fails either check.
    static bool IsGameFree() { return !AudioListener::IsPaused() && !KM_LoadingScreen::Instance()->IsActive(); }
    // A file that was never written reads as empty text.
    static std::string Written(const std::string& name) { return Files::Read(ServiceFilePath(name)).value_or(""); }

    // Stays empty until the callback comes, so "not told yet" differs from "not shown".
    std::optional<bool> wasShown;
    int rewards = 0;
};

TEST_F(Services, AWatchedVideoPaysOnce) {
    ShowVideo();
    // The answer is there as soon as the call returns, before the video has ended.
    EXPECT_EQ(wasShown, true);
    EXPECT_TRUE(IsGameHeld());
    ASSERT_TRUE(StepUntil([this] { return rewards > 0; }));
    EXPECT_TRUE(IsGameFree());
    // Leaves time for a second payment to show up, if there were one.
    StepSeconds(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Services, ASkippedVideoPaysOnlyIfItsRewardComesWithinASecond) {
    for (const bool lateReward : {false, true}) {
        ShowVideo();
        Hands().Tap("RewardedVideo/Skip");
        // Half a second after the skip the game still waits for a reward. Another 0.7 brings it to
        // 1.2 seconds, past the one-second limit, and the game is released either way.
        StepSeconds(0.5f);
        EXPECT_TRUE(IsGameHeld());
        if (lateReward) Service<LocalAdService>().onRewardEarned.Invoke("late");
        StepSeconds(0.7f);
        EXPECT_TRUE(IsGameFree());
        // The count runs on across both passes; the first adds nothing, so the second ends at 1.
        EXPECT_EQ(rewards, lateReward ? 1 : 0);
    }
}

TEST_F(Services, AVideoThatAGrantStartsPaysItsOwnGrant) {
    int secondRewards = 0;
    AdManager::Instance()->ShowRewardedAd(AdTags::MoreExp, nullptr, [&] {
        ++rewards;
        // Started from inside the first reward's callback, so the manager must already be done
        // with the first video's callbacks or it would pay the wrong one.
        AdManager::Instance()->ShowRewardedAd(AdTags::MoreExp, nullptr, [&] { ++secondRewards; });
    });
    ASSERT_TRUE(StepUntil([&] { return secondRewards > 0; }, 10));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(IsGameFree());
}

TEST_F(Services, WithoutAVideoTheCallerIsToldAtOnce) {
    Service<LocalAdService>().hasRewardedVideos = false;
    ShowVideo();
    EXPECT_EQ(wasShown, false);
    EXPECT_TRUE(IsGameFree());
    // The refusal is logged as exactly one error, which is taken out of the log here.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Services, FailedInterstitialLoadsShareOneRetry) {
    int loads = 0;
    LocalAdService& network = Service<LocalAdService>();
    network.onInterstitialReady.Add(this, [&] { ++loads; });
    // The failures come at 0 and 2 seconds and the loop ends at 4 with no load yet. Four seconds
    // later there is exactly one, shared by both failures.
    for (int failure = 0; failure < 2; ++failure) {
        network.onInterstitialLoadFailed.Invoke({1, "offline"});
        StepSeconds(2);
    }
    EXPECT_EQ(loads, 0);
    StepSeconds(4);
    EXPECT_EQ(loads, 1);
}

TEST_F(Services, EachBannerLoadIsReportedOnce) {
    // The test counts lines in the log file, so logging has to be on before the banners are asked
    // for.
    Log::SetEnabled(true);
    for (int shown = 0; shown < 2; ++shown) AdManager::Instance()->ShowBanner();
    const auto isFailure = [](const std::string& line) {
        return line == "Logger Methods: Failed to load banner ad: 1 , 1 , No banner is available";
    };
    // Two requests leave two lines, one for each failed load.
    EXPECT_EQ(std::ranges::count_if(Split(Files::Read(Files::DataFolder() + "/log.txt").value_or(""), '\n'), isFailure),
              2);
}

TEST_F(Services, SignInRequestsShareOneAttempt) {
    const auto social = SocialNetworksManager::Instance();
    std::vector<bool> answers;
    int attempts = 0;
    SocialNetworksManager::Authenticated().Add(this, [&](SocialNetworkType) { ++attempts; });
    const auto signIn = [&] {
        social->Authenticate(SocialNetworkType::GamesService, [&](bool ok) { answers.push_back(ok); });
    };

    signIn();
    Step(2);
    // With an account set, the next attempt can succeed; the one before had to fail.
    Service<LocalGamesService>().account = "tester";
    social->ShowLeaderboard();
    signIn();
    Step(2);
    // Two calls bring four answers, two each. Only the last is true, after the account was set.
    EXPECT_EQ(answers, (std::vector{false, false, false, true}));
    // The leaderboard request and the second sign-in fall into one attempt, which with the failed
    // first makes two.
    EXPECT_EQ(attempts, 2);
    // The leaderboard asked for while signed out is not opened afterwards; it takes a new request
    // once signed in.
    EXPECT_EQ(Written("games.jsonl"), "");
    social->ShowLeaderboard();
    EXPECT_TRUE(Contains(Written("games.jsonl"), "leaderboards"));
}

TEST_F(Services, ASignInWithNoServiceSaysSoOnceForAWhile) {
    const auto notices = [] { return Player::FindAll("GamesNotice").size(); };
    SocialNetworksManager::Instance()->SignLog();
    // A second request right after the first must not add a notice of its own.
    SocialNetworksManager::Instance()->ShowAchievements();
    Step(3);
    EXPECT_EQ(notices(), 1u);
    EXPECT_TRUE(Contains(Player::TextOf(Player::Find("GamesNotice")), *Terms::Find("Shell/no_games_title", "en")));
    StepSeconds(3);
    SocialNetworksManager::Instance()->SignLog();
    StepSeconds(2);
    // The request made after three seconds has not stacked a second notice on the first; four
    // seconds later none is left.
    EXPECT_EQ(notices(), 1u);
    StepSeconds(4);
    EXPECT_EQ(notices(), 0u);

    Service<LocalGamesService>().account = "tester";
    SocialNetworksManager::Instance()->SignLog();
    Step(3);
    EXPECT_TRUE(SocialNetworksManager::IsAuthenticated(SocialNetworkType::GamesService));
    EXPECT_EQ(notices(), 0u);
}

TEST_F(Services, TheReminderIsReplacedAndNotRepeated) {
    PushNotificationsManager::Instance()->RegisterToDayTenNotification(300, 600);
    // However often the reminder is registered, one entry may remain. It first fires 300 seconds
    // from now and then repeats every 600.
    const Json scheduled = (*Json::Parse(Written("notifications.json")))["scheduled"];
    EXPECT_EQ(scheduled.Size(), 1);
    EXPECT_EQ(scheduled["0"]["repeatInterval"].AsInt(), 600);
    // The tolerance of two seconds covers the time between registering and this check.
    EXPECT_NEAR(scheduled["0"]["fireTime"].AsDouble(), Time::Utc() + 300, 2);
    EXPECT_NE(scheduled["0"]["text"].AsString(), "");
}

TEST_F(Services, AScreenshotThatCannotBeWrittenIsNotSharedInPlaceOfAnOlderOne) {
    RenderTexture screen(4, 3);
    const std::string path = Files::DataFolder() + "/" + SharingManager::VelmoorShareScreenshot;
    SharingManager::Instance()->ShareScreenshotAndText("first", screen);
    ASSERT_TRUE(Files::Exists(path));
    // A folder in the way of the write's temporary file makes the second write fail.
    ASSERT_TRUE(Files::CreateFolder(path + ".tmp/in_the_way"));
    SharingManager::Instance()->ShareScreenshotAndText("second", screen);
    // The failed write is reported as a single warning.
    EXPECT_EQ(Log::TakeWarnings().size(), 1u);
    const std::vector<std::string> shares = Split(Written("shares.jsonl"), '\n');
    ASSERT_GE(shares.size(), 2u);
    EXPECT_EQ((*Json::Parse(shares[0]))["file"].AsString(), path);
    // The first picture still lies at this path, but the second share must name no file, or the
    // old picture would go out with the new text.
    EXPECT_EQ((*Json::Parse(shares[1]))["file"].AsString(), "");
}

TEST_F(Services, EventsAndSharesAreWrittenDown) {
    StatisticsTracker::Instance()->SendStatisticsEvent(StatisticsTrackerType::TapStart, "1");
    const auto isTap = [](const std::string& line) { return Contains(line, "tap_start"); };
    // Counts over the whole file, where two such lines are expected after this one call.
    EXPECT_EQ(std::ranges::count_if(Split(Written("analytics.jsonl"), '\n'), isTap), 2);
    SharingManager::Instance()->ShareText("Join us");
    EXPECT_TRUE(Contains(Written("shares.jsonl"), "Join us"));
}

}  // namespace
