/*
 * Sets the edges of a container once, on creation, when the screen's shape falls outside the usual
 * range. The IsPortrait field, not the screen, picks the set of offsets, whose padding is then
 * scaled from its own reference size to the base size. On usual screens the container and the
 * canvas keep the values they came with.
 */
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

/// Pads a part of the interface on screens that are unusually tall or wide.
class KM_ResolutionHandler final : public Component {
public:
    // The width and height are divisors and must not be zero; the default of 1 leaves padding
    // unscaled.
    struct ResolutionOffset {
        /// What the padding is measured against.
        int _width = 1;
        int _height = 1;
        /// Left, right, top, bottom.
        std::array<int, 4> _padding{};
        float _scalerMultiplier = 1;

        void Describe(Fields& fields) {
            fields("_width", _width);
            fields("_height", _height);
            fields("_padding", _padding);
            fields("_scalerMultiplier", _scalerMultiplier);
        }
    };

    void Describe(Fields& fields) override {
        fields("IsPortrait", IsPortrait);
        fields.Required("_canvasContainer", _canvasContainer);
        fields("_canvasScaler", _canvasScaler);
        fields("_androidPortraitOffset", _androidPortraitOffset);
        fields("_androidLandscapeOffset", _androidLandscapeOffset);
        fields("_iosPortraitOffset", _iosPortraitOffset);
        fields("_iosLandscapeOffset", _iosLandscapeOffset);
    }
    void OnCreated() override { GameplayCameraOnOrientationChanged(); }

private:
    // Ratios are height over width, limits included: 1080 by 2400 gives 2.22 and is padded, 1920
    // by 1080 gives 0.56 and is not, 2560 by 1080 gives 0.42 and is.
    static constexpr float TALLEST_USUAL_RATIO = 2.05f;
    static constexpr float WIDEST_USUAL_RATIO = 0.5f;

    void GameplayCameraOnOrientationChanged() {
        const float ratio = Ratio(Screen::Size().y, Screen::Size().x);
        if (ratio <= TALLEST_USUAL_RATIO && ratio >= WIDEST_USUAL_RATIO) return;
        // A base of 1 by 1 turns padding into a fraction of the reference size: 54 against a width
        // of 1080 gives 0.05.
        UpdateContainerTransform(_canvasScaler, _canvasContainer,
                                 IsPortrait ? _androidPortraitOffset : _androidLandscapeOffset, 1, 1);
    }

    static void UpdateContainerTransform(Ref<Canvas> scaler, Ref<UiRect> container, const ResolutionOffset& offsets,
                                         int baseWidth, int baseHeight) {
        const auto [left, right, top, bottom] = offsets._padding;
        const auto across = [&](int padding) { return float(padding) / float(offsets._width) * float(baseWidth); };
        const auto up = [&](int padding) { return float(padding) / float(offsets._height) * float(baseHeight); };
        // Right and top are negated so that positive padding moves those edges inward too.
        container->SetOffsets(Vec2(across(left), up(bottom)), Vec2(across(-right), up(-top)));
        if (scaler) scaler->matchWidthOrHeight = offsets._scalerMultiplier;
    }

    bool IsPortrait = false;
    Ref<UiRect> _canvasContainer;
    Ref<Canvas> _canvasScaler;
    ResolutionOffset _androidPortraitOffset;
    ResolutionOffset _androidLandscapeOffset;
    ResolutionOffset _iosPortraitOffset;
    ResolutionOffset _iosLandscapeOffset;
};
REGISTER_TYPE(KM_ResolutionHandler);
