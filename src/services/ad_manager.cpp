/*
 * Runs a rewarded video from request to reward and passes the other advertisement calls on to the
 * mediation proxy. A request stores the tag, the grant and the volume, pauses the audio and asks
 * the proxy for the video. The proxy's finished event later restores the sound, tells the
 * listeners the tag and runs the grant if the reward was earned.
 */
#include "services/ad_manager.h"

#include "core/framework/extension_methods.h"
#include "core/framework/logger_methods.h"
#include "engine/audio/audio.h"
#include "services/ad_mediation_proxy.h"

using ExtentionMethods::SafeInvoke;

namespace {

struct AdNotifications {
    Event<> beforeAdShown;
    Event<const std::string&> adFinished;
    Event<const std::string&> adNotFinished;
};

}  // namespace

REGISTER_TYPE(AdManager);

// The events belong to a service and not to the manager, so subscribing needs no AdManager
// instance.
Event<>& AdManager::BeforeAdShown() {
    return Service<AdNotifications>().beforeAdShown;
}

Event<const std::string&>& AdManager::AdFinished() {
    return Service<AdNotifications>().adFinished;
}

Event<const std::string&>& AdManager::AdNotFinished() {
    return Service<AdNotifications>().adNotFinished;
}

void AdManager::Describe(Fields& fields) {
    fields("AppKey", AppKey);
}

void AdManager::OnCreated() {
    MonoSingleton::OnCreated();
    _mediationProxy = AdMediationProxy::Create(Object());
    // Subscribed before Initialize, so that no result can slip past.
    _mediationProxy->RewardedVideoFinished.Add(this, &AdManager::OnRewardedVideoFinished);
    _mediationProxy->Initialize(AppKey);
}

void AdManager::ShowRewardedAd(const std::string& adTag, const std::function<void(bool)>& beforeAdShown,
                               Action adFinished) {
    // A refusal leaves the stored state and the sound alone and raises none of the shared events;
    // the caller hears false and nothing more.
    if (!IsRewardedVideoAdReady()) {
        SafeInvoke(beforeAdShown, false);
        LoggerMethods::LogError("Ad is unavailable when trying to ShowRewardedAd");
        return;
    }
    BeforeAdShown().Invoke();
    SafeInvoke(beforeAdShown, true);
    // Stored before the video is asked for, since OnRewardedVideoFinished needs the tag, the grant
    // and the volume.
    _adTag = adTag;
    _isShowingRewardedAd = true;
    _adFinishedCallback = std::move(adFinished);
    _previousVolume = AudioListener::Volume();
    AudioListener::SetPaused(true);
    _mediationProxy->ShowRewardedVideo();
}

void AdManager::OnRewardedVideoFinished(bool isSuccess) {
    AudioListener::SetVolume(_previousVolume);
    AudioListener::SetPaused(false);
    _isShowingRewardedAd = false;
    // Let go of the grant before it runs, so that a video it starts keeps its own grant.
    const Action grant = std::exchange(_adFinishedCallback, nullptr);
    (isSuccess ? AdFinished() : AdNotFinished()).Invoke(_adTag);
    if (isSuccess) SafeInvoke(grant);
}

bool AdManager::IsRewardedVideoAdReady() const {
    return _mediationProxy->IsRewardedVideoAvailable();
}

void AdManager::ShowInterstitialAd() {
    _mediationProxy->ShowInterstitial();
}

void AdManager::ShowBanner() {
    _mediationProxy->ShowBanner();
}

void AdManager::HideBanner() {
    _mediationProxy->HideBanner();
}

void AdManager::ShowTestSuit() {
    _mediationProxy->ShowTestSuit();
}
