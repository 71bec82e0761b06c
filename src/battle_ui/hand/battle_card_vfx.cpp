/*
 * Flashes an image over a card by sliding and fading it, then hides it and restores its start pose
 * for the next flash.
 */
#include "battle_ui/hand/battle_card_vfx.h"

#include "engine/ui/graphic.h"

REGISTER_TYPE(KM_BattleCardVfx);

namespace {

constexpr float TOP = 88;
constexpr float MOVE_TIME = 0.45f;
constexpr float FADE_TIME = 0.3f;

Sequence Flash(Ref<Image> image, float fromY, float toY, Ease ease) {
    image->SetActive(true);
    // The fade waits 0.3 seconds and takes 0.3, so it outlasts the 0.45 second slide and the flash
    // takes 0.6.
    const Sequence flash = Sequence::Create(image)
                               .Append(Tween::LocalMoveY(image->Object(), toY, MOVE_TIME).SetEase(ease))
                               .Join(Tween::Fade(Ref<Graphic>(image), 0, FADE_TIME).SetDelay(FADE_TIME));
    flash.OnComplete([image, fromY] {
        image->SetActive(false);
        image->Object()->SetLocalPosition({0, fromY, 0});
        image->SetAlpha(1);
    });
    return flash;
}

}  // namespace

void KM_BattleCardVfx::Describe(Fields& fields) {
    fields.Required("m_BuffVfx", m_BuffVfx).Required("m_DebuffVfx", m_DebuffVfx);
}

void KM_BattleCardVfx::ShowBuffVfx() {
    // Completing the old flash runs its reset, so the new one starts from full alpha and the right
    // height.
    m_BuffVfxSequence.Complete();
    m_BuffVfxSequence = Flash(m_BuffVfx, 0, TOP, Ease::OutFlash);
}

void KM_BattleCardVfx::ShowDebuffVfx() {
    m_DebuffVfxSequence.Complete();
    m_DebuffVfxSequence = Flash(m_DebuffVfx, TOP, 0, Ease::InFlash);
}
