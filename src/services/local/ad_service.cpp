/*
 * Acts as a local advertisement network: it plays a timed overlay as the rewarded video and
 * answers interstitial and banner loads at once, by events raised inside the call.
 * ShowRewardedVideo creates the overlay, which reports back through CloseRewardedVideo when its
 * time is up or its button is pressed.
 */
#include "services/local/ad_service.h"

#include "engine/data/templates.h"
#include "engine/ui/ui.h"

namespace {

constexpr const char* VIDEO_TEMPLATE = "shell/rewarded_video";
constexpr const char* PLACEMENT = "DefaultRewardedVideo";
constexpr int NOTHING_TO_SHOW = 1;

}  // namespace

/// The rewarded video: a few real seconds, with a bar that shows how many and a way out.
class RewardedVideoOverlay final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_Seconds", m_Seconds);
        fields.Required("m_Progress", m_Progress);
        fields.Required("m_Skip", m_Skip);
    }

    void OnCreated() override {
        m_Skip->onClick.Add(this, [this] { Close(false); });
    }

    void OnFrame() override {
        // Real time keeps the bar moving while game time is stopped. With m_Seconds at 5, 2
        // elapsed seconds fill it to 0.4.
        m_Elapsed += Time::RealDelta();
        m_Progress->fillAmount = Clamp01(m_Elapsed / m_Seconds);
        if (m_Elapsed >= m_Seconds) Close(true);
    }

private:
    void Close(bool watched) {
        SetActive(false);
        Service<LocalAdService>().CloseRewardedVideo(watched);
    }

    float m_Seconds = 5;
    Ref<Image> m_Progress;
    Ref<Button> m_Skip;
    float m_Elapsed = 0;
};
REGISTER_TYPE(RewardedVideoOverlay);

void LocalAdService::Initialize(const std::string& appKey) {
    m_Initialized = true;
    m_HasAppKey = !appKey.empty();
}

void LocalAdService::ValidateIntegration() const {
    Log::Info("Advertisements are local: initialised {}, application key set {}, video available {}", m_Initialized,
              m_HasAppKey, IsRewardedVideoAvailable());
}

void LocalAdService::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        onRewardedShowFailed.Invoke({NOTHING_TO_SHOW, "No video is available"});
        return;
    }
    m_Video = Instantiate(Templates::Get(VIDEO_TEMPLATE));
    // The video outlives a change of scene, so its result still arrives and AdManager can bring
    // back the sound.
    World::KeepAcrossScenes(m_Video);
    onRewardedAvailabilityChanged.Invoke(false);
    onRewardedOpened.Invoke();
    onRewardedStarted.Invoke();
}

void LocalAdService::CloseRewardedVideo(bool watched) {
    // Emptied before the events go out, so a listener finds the video gone.
    Destroy(std::exchange(m_Video, {}));
    if (watched) {
        onRewardedEnded.Invoke();
        // Earned goes out before closed, so the proxy's flag is set by the time it picks its wait.
        onRewardEarned.Invoke(PLACEMENT);
    }
    onRewardedClosed.Invoke();
    onRewardedAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
}

void LocalAdService::LoadInterstitial() {
    m_InterstitialReady = true;
    onInterstitialReady.Invoke();
}

void LocalAdService::ShowInterstitial() {
    // The flag is cleared before the event, because the proxy's closed handler loads the next
    // interstitial inside it; clearing it afterwards would wipe out that load.
    if (std::exchange(m_InterstitialReady, false)) onInterstitialClosed.Invoke();
}

void LocalAdService::LoadBanner() {
    onBannerLoadFailed.Invoke({NOTHING_TO_SHOW, "No banner is available"});
}
