#pragma once

#include "engine/engine.h"

struct AdError;

/// What the game needs of an advertisement network.
class IAdMediationProxy {
public:
    Event<bool> Initialized;
    /// Whether the reward was earned.
    Event<bool> RewardedVideoFinished;

    virtual ~IAdMediationProxy() = default;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowTestSuit() = 0;
};

class AdMediationProxy final : public Component, public IAdMediationProxy {
public:
    /// Real seconds before an interstitial that failed to load is tried again.
    static constexpr float AdReloadPeriod = 3;
    /// Seconds for which a video that closed without its reward waits for a late one.
    static constexpr float AdFinishWaitTime = 1;

    static Ref<AdMediationProxy> Create(Ref<SceneObject> parent);

    void Initialize(const std::string& appKey) override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;
    void ShowBanner() override;
    void HideBanner() override {}
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void ShowTestSuit() override;

private:
    void ListenToInterstitials();
    void ListenToBanners();
    void LoadInterstitialAd();
    void LoadRewardedVideoAd();
    void OnInterstitialAdLoadFailed(const AdError& error);
    void OnRewardedVideoAdClosed();

    bool _isRewardedVideoIncentivized = false;
    RoutineHandle _interstitialAdReloadCotoutinePointer;
};
