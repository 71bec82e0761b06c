/*
 * Draws a buff's remaining time and recycles the icons. An icon from the pool goes through Init,
 * then UpdateBuffDurationVfx while the buff runs, and at last SetIconVisibility(false), which
 * frees it for another buff.
 */
#include "battle/combat/buff_icon.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_BuffIcon);
REGISTER_TYPE(KM_BuffUIManager);

void KM_BuffIcon::Describe(Fields& fields) {
    fields.Required("m_IconImage", m_IconImage).Required("m_OverlayImage", m_OverlayImage);
    fields.Required("m_BlinkingAnim", m_BlinkingAnim)("m_DurationOffsetToBlink", m_DurationOffsetToBlink);
}

void KM_BuffIcon::Init(Sprite* icon) {
    m_IconImage->sprite = icon;
    if (icon) m_IconImage->SetNativeSize();
    m_IconImage->color = Color::White();
    m_OverlayImage->fillAmount = 1;
    m_OverlayImage->SetActive(true);
    SetIconVisibility(true);
    m_IsBlinking = false;
}

void KM_BuffIcon::UpdateBuffDurationVfx(float current, float max) {
    const float left = Ratio(current, max);
    // The cover grows as time runs out: with 3 of 12 seconds left it fills 0.75.
    m_OverlayImage->fillAmount = 1 - left;
    // A buff that is applied again gets its time back, and stops blinking.
    const bool blinks = left <= m_DurationOffsetToBlink;
    // The animation is touched only when the state changes; restarting it at every call would hold
    // it at its beginning.
    if (blinks == std::exchange(m_IsBlinking, blinks)) return;
    if (blinks)
        m_BlinkingAnim->Restart();
    else
        m_BlinkingAnim->Rewind();
}

void KM_BuffIcon::SetIconVisibility(bool value) {
    // Rewound here, because Init clears the flag without touching the animation.
    if (!value && m_IsBlinking) m_BlinkingAnim->Rewind();
    SetActive(value);
}

void KM_BuffUIManager::Describe(Fields& fields) {
    fields.Required("m_BuffIconPrefab", m_BuffIconPrefab).Required("m_BuffIconHolder", m_BuffIconHolder);
}

void KM_BuffUIManager::OnCreated() {
    m_BuffIconPooler.PoolObject(m_BuffIconPrefab, m_BuffIconHolder, 0);
}

Ref<KM_BuffIcon> KM_BuffUIManager::GetPooledBuffIcon() {
    return m_BuffIconPooler.GetPooled<KM_BuffIcon>();
}
