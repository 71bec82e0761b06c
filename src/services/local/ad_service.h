#pragma once

#include "engine/engine.h"

struct AdError {
    int code = 0;
    std::string description;
};

/// Takes the place of an advertisement network: `Service<LocalAdService>()`. Its one rewarded video is a short overlay
/// that can be watched or skipped.
class LocalAdService {
public:
    Event<> onRewardedOpened, onRewardedStarted, onRewardedEnded, onRewardedClosed;
    /// Carries the name of the placement.
    Event<const std::string&> onRewardEarned;
    Event<bool> onRewardedAvailabilityChanged;
    Event<const AdError&> onRewardedShowFailed;
    Event<> onInterstitialReady, onInterstitialClosed, onBannerLoaded;
    Event<const AdError&> onInterstitialLoadFailed, onBannerLoadFailed;

    /// False plays a network that has run out of videos.
    bool hasRewardedVideos = true;

    void Initialize(const std::string& appKey);
    /// Logs whether the service could work.
    void ValidateIntegration() const;

    bool IsRewardedVideoAvailable() const { return m_Initialized && hasRewardedVideos && !m_Video; }
    void ShowRewardedVideo();
    /// Called by the overlay.
    void CloseRewardedVideo(bool watched);

    /// An interstitial is empty: it is ready at once and closes at once.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return m_InterstitialReady; }
    void ShowInterstitial();
    void LoadBanner();

private:
    bool m_Initialized = false;
    bool m_HasAppKey = false;
    bool m_InterstitialReady = false;
    Ref<SceneObject> m_Video;
};
