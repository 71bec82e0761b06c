#pragma once

#include "engine/engine.h"

class Image;
class KM_OverlayImageTimer;
class KM_SO_SquadData;

/// A squad's icon under an overlay that counts down its training time.
class KM_SquadInTrainingUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const KM_SO_SquadData& squadData, std::vector<Action> onCompletes);
    void PlayTimer();

private:
    Ref<Image> m_IconImage;
    Ref<KM_OverlayImageTimer> m_OverlayImageTimer;
};
