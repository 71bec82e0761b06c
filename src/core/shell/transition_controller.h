#pragma once

#include "engine/engine.h"

class Image;

/// The fade to black and back, with the music and ambience. It swallows touches while it shows.
class KM_TransitionController final : public Component {
public:
    void Describe(Fields& fields) override;
    Routine StartTransitionIn();
    Routine StartTransitionOut();

private:
    Routine Fade(float fromAlpha, float toAlpha);

    Ref<Image> maskImage;
};
