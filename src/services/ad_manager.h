#pragma once

#include <functional>

#include "core/framework/singleton.h"

class AdMediationProxy;

/// The places that offer an extra for a rewarded video.
struct AdTags {
    static constexpr const char* RewardDiamondContent = "RewardDiamondContent";
    static constexpr const char* MoreExp = "MoreExp";
    static constexpr const char* BuyBuff = "BuyBuff";
    static constexpr const char* GM = "GM";
    static constexpr const char* CardShop = "CardShop";
    static constexpr const char* CardAttributes = "CardAttributes";
    static constexpr const char* DoubleReword = "DoubleReword";
};

/// Shows rewarded videos, with the game's sound paused meanwhile.
class AdManager final : public MonoSingleton<AdManager> {
public:
    static Event<>& BeforeAdShown();
    /// Both carry the video's tag.
    static Event<const std::string&>& AdFinished();
    static Event<const std::string&>& AdNotFinished();

    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// `beforeAdShown` learns at once whether there is a video; `adFinished` runs only if it is watched to its reward.
    /// Either may be empty. The manager outlives scenes, so `adFinished` should capture a `Ref`.
    void ShowRewardedAd(const std::string& adTag, const std::function<void(bool)>& beforeAdShown, Action adFinished);
    bool IsRewardedVideoAdReady() const;
    /// From the request of a shown video until its result is told; meanwhile it covers every window.
    bool IsShowingRewardedAd() const { return _isShowingRewardedAd; }
    /// The game never interrupts play for an advertisement.
    bool IsInterstitialAdReady() const { return false; }
    void ShowInterstitialAd();
    void ShowBanner();
    void HideBanner();
    void ShowTestSuit();

private:
    void OnRewardedVideoFinished(bool isSuccess);

    std::string AppKey;
    Ref<AdMediationProxy> _mediationProxy;
    std::string _adTag;
    Action _adFinishedCallback;
    float _previousVolume = 1;
    bool _isShowingRewardedAd = false;
};
