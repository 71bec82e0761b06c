/*
 * Animates an icon's colour, scale and outline as its effect starts or ends. Init sets a resting
 * colour at once, while PlayAnim runs over time and keeps one sequence for the whole component.
 */
#include "battle_ui/hud/battle_icon_notif.h"

#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"

REGISTER_TYPE(KM_BattleIconNotif);

namespace {

constexpr float SWITCH_TIME = 0.6f;
constexpr float LIT_SCALE = 1.3f;
const Color LIT{1, 1, 1, 1};
const Color WAITING{0.5f, 0.5f, 0.5f, 1};
const Color SPENT{0.2f, 0.2f, 0.2f, 1};

}  // namespace

void KM_BattleIconNotif::Describe(Fields& fields) {
    fields("m_NotifSfx", m_NotifSfx)("m_OutlineWidth", m_OutlineWidth);
}

void KM_BattleIconNotif::Init(Ref<Image> icon, bool isInvoked) {
    icon->color = isInvoked ? LIT : WAITING;
}

void KM_BattleIconNotif::PlayAnim(Ref<Image> icon, bool toActive) {
    if (!icon) return;
    if (m_IconUISequence) {
        // The previous run is finished before a new one starts, and the icon then begins from a
        // resting colour: a dimming goes from grey 0.5 to 0.2.
        m_IconUISequence.Complete();
        Init(icon, toActive);
    }
    m_IconUISequence = Sequence::Create(this)
                           .Append(Tween::Tint(Ref<Graphic>(icon), toActive ? LIT : SPENT, SWITCH_TIME))
                           .Join(Tween::Scale(icon->Object(), toActive ? LIT_SCALE : 1.0f, SWITCH_TIME));
    if (toActive) {
        KM_AudioManager::Instance()->PlaySfx(m_NotifSfx);
        // The outline appears after the icon is fully lit, but goes as soon as dimming starts.
        m_IconUISequence.OnComplete([this, icon] { icon->outlineWidth = m_OutlineWidth; });
    } else {
        icon->outlineWidth = 0;
    }
}
