#pragma once

#include "core/framework/singleton.h"

struct GamesServiceIds {
    static constexpr const char* achievement_complete_100_levels = "velmoor.achievement.complete_100_levels";

    /// The id that the constant of this name holds, or null.
    static const char* Find(std::string_view name);
};

class LeaderboardController final : public MonoSingleton<LeaderboardController> {
public:
    void ShowAchievement();
    void ShowLeaderboard();
    /// Both take the name of a constant of `GamesServiceIds`.
    void UploadAchievement(const std::string& name, double progress);
    void UploadLeaderboard(const std::string& name, std::int64_t score);
};
