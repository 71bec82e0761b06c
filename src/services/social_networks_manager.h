#pragma once

#include <functional>
#include <map>

#include "core/framework/singleton.h"

/// Only the two games services are supported.
enum class SocialNetworkType {
    SocialGraph = 0,
    GamesService = 1,
    AltGamesService = 2,
    Dummy = 3,
    Local = GamesService
};

/// Signs in to the games service and reaches its achievements and leaderboards.
class SocialNetworksManager final : public MonoSingleton<SocialNetworksManager> {
public:
    using Callback = std::function<void(bool)>;

    /// An attempt to sign in has ended, well or not.
    static Event<SocialNetworkType>& Authenticated();
    static bool IsAuthenticated(SocialNetworkType type);
    /// Empty without a local user.
    static std::string AccountId();

    /// The callback hears false at once and the outcome later. Requests made while one is under way share it.
    void Authenticate(SocialNetworkType type, const Callback& callback);
    /// Signs in on the next frame.
    void SignLog();
    void SignOut(SocialNetworkType type);

    /// Both are dropped unless signed in.
    void UploadAchievement(const std::string& achievementId, double progress);
    void UploadLeaderboard(const std::string& leaderboardId, std::int64_t score);
    /// Unless signed in, both only start a sign-in.
    void ShowAchievements();
    void ShowLeaderboard();

private:
    void OnAuthenticated(SocialNetworkType type, bool success);
    void ShowViewOrSignIn(const std::string& view);

    std::map<SocialNetworkType, std::vector<Callback>> _authenticationCallbacks;
    bool _isGamesServiceInitialized = false;
};
