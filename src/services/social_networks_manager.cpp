/*
 * Stands between the game and the local games service, keeping the callbacks that wait for a
 * sign-in. Authenticate queues a callback and starts a sign-in, and OnAuthenticated answers the
 * queue and then raises the event. Uploads and views first check that the user is signed in.
 */
#include "services/social_networks_manager.h"

#include "core/framework/coroutines_holder.h"
#include "core/framework/extension_methods.h"
#include "core/framework/logger_methods.h"
#include "services/local/games_service.h"

using ExtentionMethods::SafeInvoke;

namespace {

// Kept as a service of its own, so the static Authenticated() can reach the event without an
// instance of the manager.
struct SignInNotifications {
    Event<SocialNetworkType> authenticated;
};

LocalGamesService& Games() {
    return Service<LocalGamesService>();
}

bool CheckSupported(SocialNetworkType type) {
    if (type == SocialNetworkType::GamesService || type == SocialNetworkType::AltGamesService) return true;
    LoggerMethods::LogError("Social networks manager to unsupported SocialNetwork: " + EnumName(type));
    return false;
}

LocalGamesService::Completion LogsOutcome(const char* line) {
    return [line](bool success) { LoggerMethods::Log(line + LoggerMethods::Spelled(success)); };
}

}  // namespace

REGISTER_TYPE(SocialNetworksManager);

Event<SocialNetworkType>& SocialNetworksManager::Authenticated() {
    return Service<SignInNotifications>().authenticated;
}

bool SocialNetworksManager::IsAuthenticated(SocialNetworkType type) {
    // An unsupported type gives false and also logs an error, as CheckSupported does for every
    // caller.
    return CheckSupported(type) && Games().localUser && Games().localUser->authenticated;
}

std::string SocialNetworksManager::AccountId() {
    return Games().localUser ? Games().localUser->id : "";
}

void SocialNetworksManager::Authenticate(SocialNetworkType type, const Callback& callback) {
    if (!CheckSupported(type)) return;
    SafeInvoke(callback, false);
    // The flag makes Activate run on the first call only, and again on the first call after a
    // SignOut has cleared it.
    if (!std::exchange(_isGamesServiceInitialized, true)) Games().Activate();

    if (!Games().localUser) {
        LoggerMethods::Log("Social networks manager to local user is null");
        SafeInvoke(callback, false);
        return;
    }
    if (Games().localUser->authenticated) {
        SafeInvoke(callback, true);
        return;
    }

    LoggerMethods::Log("Social networks manager to trying to authenticate");
    std::vector<Callback>& waiting = _authenticationCallbacks[type];
    waiting.push_back(callback);
    // Only the first callback in the queue starts a sign-in. Three calls within one frame give one
    // SignIn and three answers. A null callback is queued too, as it has to count here. Each type
    // has its own queue.
    if (waiting.size() == 1)
        Games().SignIn([self = Ref(this), type](bool success) { self->OnAuthenticated(type, success); });
}

void SocialNetworksManager::OnAuthenticated(SocialNetworkType type, bool success) {
    // The queue is emptied before any callback runs. A callback that calls Authenticate again
    // after a failure thus joins a fresh queue, where it is the first and starts a new sign-in,
    // and the list being walked does not change.
    for (const Callback& callback : std::exchange(_authenticationCallbacks[type], {})) SafeInvoke(callback, success);
    Authenticated().Invoke(type);
}

void SocialNetworksManager::SignLog() {
    CoroutinesHolder::NextFrame([] { Instance()->Authenticate(SocialNetworkType::GamesService, nullptr); });
}

void SocialNetworksManager::SignOut(SocialNetworkType type) {
    // Does nothing unless an Authenticate has activated the service since the last sign-out.
    if (CheckSupported(type) && std::exchange(_isGamesServiceInitialized, false)) Games().SignOut();
}

void SocialNetworksManager::UploadAchievement(const std::string& achievementId, double progress) {
    if (!IsAuthenticated(SocialNetworkType::GamesService)) return;
    Games().ReportProgress(achievementId, progress, LogsOutcome("Social networks manager to upload achievement: "));
}

void SocialNetworksManager::UploadLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    if (!IsAuthenticated(SocialNetworkType::GamesService)) return;
    Games().ReportScore(leaderboardId, score, LogsOutcome("Social networks manager to upload leaderboard: "));
}

void SocialNetworksManager::ShowAchievements() {
    ShowViewOrSignIn("achievements");
}

void SocialNetworksManager::ShowLeaderboard() {
    ShowViewOrSignIn("leaderboards");
}

void SocialNetworksManager::ShowViewOrSignIn(const std::string& view) {
    if (IsAuthenticated(SocialNetworkType::GamesService))
        Games().ShowView(view);
    else
        Authenticate(SocialNetworkType::GamesService, nullptr);
}
