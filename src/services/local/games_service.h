#pragma once

#include "engine/engine.h"

/// Takes the place of a games service: `Service<LocalGamesService>()`. As it stands, nobody can sign in, and a sign-in
/// says so on screen for a few seconds.
class LocalGamesService {
public:
    using Completion = std::function<void(bool)>;

    struct User {
        std::string id;
        bool authenticated = false;
    };

    std::optional<User> localUser = User{};
    /// The account that a sign-in reaches. With none, every sign-in fails.
    std::string account;

    void Activate() { m_Active = true; }
    /// Answers on the next frame.
    void SignIn(Completion completion);
    void SignOut();

    // These go to the journal "games.jsonl".
    void ReportProgress(const std::string& achievementId, double progress, const Completion& completion);
    void ReportScore(const std::string& leaderboardId, std::int64_t score, const Completion& completion);
    void ShowView(const std::string& view);

private:
    void ShowNoServiceNotice();

    bool m_Active = false;
    Ref<SceneObject> m_Notice;
};

/// Takes the place of the store's review service: `Service<LocalReviewService>()`.
struct LocalReviewService {
    enum class ErrorCode { NoError, StoreNotFound };

    /// As it stands, there is no store.
    bool hasStore = false;

    ErrorCode RequestReviewFlow() const { return hasStore ? ErrorCode::NoError : ErrorCode::StoreNotFound; }
    ErrorCode LaunchReviewFlow() const;
};
