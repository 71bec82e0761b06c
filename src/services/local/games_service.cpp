/*
 * Answers sign-ins from the `account` field and writes progress, scores, opened views and review
 * requests to one journal. A sign-in succeeds only between Activate and SignOut and with an
 * account set. Without an account it also puts up a notice, which counts down and destroys itself.
 */
#include "services/local/games_service.h"

#include "core/framework/coroutines_holder.h"
#include "engine/data/json.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "services/local/journal.h"

namespace {

constexpr const char* JOURNAL = "games.jsonl";
constexpr const char* NOTICE_TEMPLATE = "shell/games_notice";

}  // namespace

/// Says for a few real seconds that there is no games service, then fades and goes. It never takes a touch.
class LocalGamesNotice final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_Seconds", m_Seconds)("m_FadeSeconds", m_FadeSeconds);
        fields.Required("m_Group", m_Group);
    }

    /// A second sign-in while it shows keeps the one notice up for longer.
    void Restart() {
        m_Elapsed = 0;
        m_Group->alpha = 1;
    }

    void OnFrame() override {
        m_Elapsed += Time::RealDelta();
        // With the default times, alpha stays at 1 up to 3.6 s, where (4 - 3.6) / 0.4 = 1; it is
        // 0.5 at 3.8 s and 0 at 4 s.
        m_Group->alpha = Clamp01((m_Seconds - m_Elapsed) / m_FadeSeconds);
        if (m_Elapsed >= m_Seconds) Destroy(Object());
    }

private:
    float m_Seconds = 4;
    float m_FadeSeconds = 0.4f;
    Ref<UiGroup> m_Group;
    float m_Elapsed = 0;
};
REGISTER_TYPE(LocalGamesNotice);

void LocalGamesService::SignIn(Completion completion) {
    CoroutinesHolder::NextFrame([this, completion = std::move(completion)] {
        // Judged on the next frame, not at the call, so an Activate, a SignOut or a new account in
        // between still counts.
        const bool success = m_Active && !account.empty();
        if (success) localUser = User{account, true};
        if (account.empty()) ShowNoServiceNotice();
        completion(success);
    });
}

void LocalGamesService::ShowNoServiceNotice() {
    if (m_Notice) return m_Notice->GetComponent<LocalGamesNotice>()->Restart();
    m_Notice = Instantiate(Templates::Get(NOTICE_TEMPLATE));
    World::KeepAcrossScenes(m_Notice);
}

void LocalGamesService::SignOut() {
    // An empty user, not an empty optional: SocialNetworksManager::Authenticate gives up when
    // there is no local user, so this is what lets the player sign in again.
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
