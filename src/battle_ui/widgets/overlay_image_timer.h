#pragma once

#include "engine/engine.h"

class Image;

/// A countdown shown as an overlay that empties.
class KM_OverlayImageTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float delayTime, std::vector<std::function<void()>> onCompletes);
    /// Counts down in game time, then runs the callbacks in order.
    void PlayOverlayImageTimer();
    void SetFillAmount(float value);

    Ref<Image> OverlayImage() const { return m_OverlayImage; }

private:
    Ref<Image> m_OverlayImage;
    std::vector<std::function<void()>> m_OnCompletes;
    float m_DelayTime = 0;
};
