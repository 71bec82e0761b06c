#pragma once

#include "engine/tween/tween.h"

class AudioClip;
class Image;

/// Lights a relic or perk icon while its effect is on, and dims it afterwards.
class KM_BattleIconNotif final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<Image> icon, bool isInvoked);
    void PlayAnim(Ref<Image> icon, bool toActive);

private:
    Sequence m_IconUISequence;
    AudioClip* m_NotifSfx = nullptr;
    float m_OutlineWidth = 0;  ///< Of a lit icon, in the icon's outline colour.
};
