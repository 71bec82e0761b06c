#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    InFlash,
    OutFlash,
    Step,  ///< Holds the start value until the end.
    Default = OutQuad,
};

/// The share of the way covered at progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Eased(Ease ease, float t);
