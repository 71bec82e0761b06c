/*
 * Connects the game to the local advertisement service: calls go down to it, and its events come
 * back as log lines, reloads and video results. Initialize must run before anything is shown,
 * because it adds the handlers. Interstitials keep themselves loaded, as closing one or failing to
 * load one leads to the next load. For a rewarded video, a flag cleared at the start and set by
 * the earned event decides the result.
 */
#include "services/ad_mediation_proxy.h"

#include "core/framework/coroutines_holder.h"
#include "core/framework/logger_methods.h"
#include "core/framework/thread_router.h"
#include "services/local/ad_service.h"

namespace {

LocalAdService& Network() {
    return Service<LocalAdService>();
}

std::string Explained(const AdError& error) {
    return fmt::format("{0} , {0} , {1}", error.code, error.description);
}

// The returned action keeps the bare pointer, so pass string literals only.
Action Logs(const char* line) {
    return [line] { LoggerMethods::Log(line); };
}

}  // namespace

REGISTER_TYPE(AdMediationProxy);

Ref<AdMediationProxy> AdMediationProxy::Create(Ref<SceneObject> parent) {
    return SceneObject::Create("AdMediationProxy", parent)->AddComponent<AdMediationProxy>();
}

void AdMediationProxy::Initialize(const std::string& appKey) {
    Network().Initialize(appKey);
    Network().ValidateIntegration();
    Initialized.Invoke(true);
    // Once, as the interstitial's: a handler added by every banner shown would report each later load once more.
    ListenToBanners();
    // The handlers come before the first load, because the local service raises
    // onInterstitialReady inside LoadInterstitial itself.
    ListenToInterstitials();
    LoadInterstitialAd();
    LoadRewardedVideoAd();
}

bool AdMediationProxy::IsInterstitialAvailable() const {
    return Network().IsInterstitialReady();
}

bool AdMediationProxy::IsRewardedVideoAvailable() const {
    return Network().IsRewardedVideoAvailable();
}

void AdMediationProxy::ShowBanner() {
    LoggerMethods::Log("Show to banner ad");
    Network().LoadBanner();
}

void AdMediationProxy::ShowInterstitial() {
    Network().ShowInterstitial();
}

void AdMediationProxy::ShowRewardedVideo() {
    // Cleared for each video, or a reward from the last one would count for this one too.
    _isRewardedVideoIncentivized = false;
    Network().ShowRewardedVideo();
}

void AdMediationProxy::ShowTestSuit() {
    Network().ValidateIntegration();
}

void AdMediationProxy::ListenToBanners() {
    Network().onBannerLoaded.Add(this, Logs("Ready to banner ad"));
    Network().onBannerLoadFailed.Add(
        this, [](const AdError& error) { LoggerMethods::Log("Failed to load banner ad: " + Explained(error)); });
}

void AdMediationProxy::ListenToInterstitials() {
    Network().onInterstitialReady.Add(this, Logs("Ready to insterstitial ad"));
    Network().onInterstitialLoadFailed.Add(this, &AdMediationProxy::OnInterstitialAdLoadFailed);
    Network().onInterstitialClosed.Add(this, &AdMediationProxy::LoadInterstitialAd);
}

void AdMediationProxy::LoadInterstitialAd() {
    Network().LoadInterstitial();
}

// Each failure books another try after AdReloadPeriod, with no limit on the number of tries.
void AdMediationProxy::OnInterstitialAdLoadFailed(const AdError& error) {
    LoggerMethods::Log("Failed to load interstitial ad: " + Explained(error));
    ThreadRouter::RouteCallbackToMainThread([self = Ref(this)] {
        CoroutinesHolder::AfterRealSeconds(self->_interstitialAdReloadCotoutinePointer, AdReloadPeriod,
                                           [self] { self->LoadInterstitialAd(); });
    });
}

// Adds handlers only; no load is requested. Call it once, or each event would be handled twice.
void AdMediationProxy::LoadRewardedVideoAd() {
    LocalAdService& network = Network();
    network.onRewardedOpened.Add(this, Logs("Opened to reward video ad"));
    network.onRewardedStarted.Add(this, Logs("Stared to reward video ad"));
    network.onRewardedEnded.Add(this, Logs("Ended to reward video ad"));
    network.onRewardedAvailabilityChanged.Add(this, [](bool available) {
        LoggerMethods::Log("Availability Changed to reward video ad: " + LoggerMethods::Spelled(available));
    });
    network.onRewardEarned.Add(this, [this](const std::string& placement) {
        Log::Info("User earned to reward video ad:{}", placement);
        _isRewardedVideoIncentivized = true;
    });
    // The local service raises no closed event after a failed show, so the close path is run from
    // here; without it AdManager would keep the sound paused.
    network.onRewardedShowFailed.Add(this, [this](const AdError& error) {
        LoggerMethods::LogError("Failed to show rewarded video ad: " + Explained(error));
        OnRewardedVideoAdClosed();
    });
    network.onRewardedClosed.Add(this, &AdMediationProxy::OnRewardedVideoAdClosed);
}

void AdMediationProxy::OnRewardedVideoAdClosed() {
    Log::Info("Closed to reward video ad: {}", LoggerMethods::Spelled(_isRewardedVideoIncentivized));
    // The flag is read now to choose the wait and again when the wait ends. A video closed
    // unearned whose reward arrives 0.4 seconds later still reports true after 1 second; one
    // earned before the close gets a wait of 0.
    CoroutinesHolder::Instance()->AfterSeconds(_isRewardedVideoIncentivized ? 0 : AdFinishWaitTime, [self = Ref(this)] {
        self->RewardedVideoFinished.Invoke(self->_isRewardedVideoIncentivized);
    });
}
