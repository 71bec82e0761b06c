/*
 * Passes requests on to SocialNetworksManager, turning a constant's name into its id first for
 * uploads; a name without an id is logged and its upload dropped.
 */
#include "services/leaderboard_controller.h"

#include "core/framework/logger_methods.h"
#include "services/social_networks_manager.h"

REGISTER_TYPE(LeaderboardController);

const char* GamesServiceIds::Find(std::string_view name) {
    // Each constant needs its own line here, spelled like its name. Leaderboard uploads use this
    // lookup too, so a score under any other name stops at the warning.
    if (name == "achievement_complete_100_levels") return achievement_complete_100_levels;
    LoggerMethods::LogWarning(fmt::format("The games service has no id named {}", name));
    return nullptr;
}

void LeaderboardController::ShowAchievement() {
    SocialNetworksManager::Instance()->ShowAchievements();
}

void LeaderboardController::ShowLeaderboard() {
    SocialNetworksManager::Instance()->ShowLeaderboard();
}

void LeaderboardController::UploadAchievement(const std::string& name, double progress) {
    if (const char* id = GamesServiceIds::Find(name))
        SocialNetworksManager::Instance()->UploadAchievement(id, progress);
}

void LeaderboardController::UploadLeaderboard(const std::string& name, std::int64_t score) {
    if (const char* id = GamesServiceIds::Find(name)) SocialNetworksManager::Instance()->UploadLeaderboard(id, score);
}
