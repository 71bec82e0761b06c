#pragma once

#include "engine/tween/tween.h"

class Image;

/// The flashes on a hand card whose cost or stats have just changed.
class KM_BattleCardVfx final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowBuffVfx();
    void ShowDebuffVfx();

private:
    Ref<Image> m_BuffVfx;
    Ref<Image> m_DebuffVfx;
    Sequence m_BuffVfxSequence;
    Sequence m_DebuffVfxSequence;
};
