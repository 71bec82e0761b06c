/*
 * Asks for the review flow and launches it only if that succeeds, so the log gets the error of the
 * step that failed.
 */
#include "services/app_review.h"

#include "core/framework/logger_methods.h"
#include "services/local/games_service.h"

void AppReview::DisplayPopup() {
    using ErrorCode = LocalReviewService::ErrorCode;
    const LocalReviewService& store = Service<LocalReviewService>();
    ErrorCode outcome = store.RequestReviewFlow();
    if (outcome == ErrorCode::NoError) outcome = store.LaunchReviewFlow();
    if (outcome != ErrorCode::NoError) LoggerMethods::Log("Review error: " + EnumName(outcome));
}
