#include "services/local/games_service.h"

#include "core/framework/coroutines_holder.h"
#include "engine/data/json.h"
#include "services/local/journal.h"

namespace {

constexpr const char* JOURNAL = "games.jsonl";

}  // namespace

void LocalGamesService::SignIn(Completion completion) {
    CoroutinesHolder::NextFrame([this, completion = std::move(completion)] {
        const bool success = m_Active && !account.empty();
        if (success) localUser = User{account, true};
        completion(success);
    });
}

void LocalGamesService::SignOut() {
    localUser = User{};
    m_Active = false;
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       const Completion& completion) {
    AppendToJournal(JOURNAL, Json::Object({{"achievement", achievementId}, {"progress", progress}}));
    completion(true);
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    const Completion& completion) {
    AppendToJournal(JOURNAL, Json::Object({{"leaderboard", leaderboardId}, {"score", score}}));
    completion(true);
}

void LocalGamesService::ShowView(const std::string& view) {
    AppendToJournal(JOURNAL, Json::Object().Set("view", view));
}

LocalReviewService::ErrorCode LocalReviewService::LaunchReviewFlow() const {
    if (hasStore) AppendToJournal(JOURNAL, Json::Object().Set("view", "review"));
    return RequestReviewFlow();
}
