/*
 * Shows short texts from a pool: the spawner fills the pool on creation, and each request takes a
 * free copy and starts its animation. The copy switches itself off at the end, and that alone
 * makes it free again.
 */
#include "core/framework/floating_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr int POOLED_TEXTS = 5;

}  // namespace

REGISTER_TYPE(KM_FloatingText);
REGISTER_TYPE(KM_TextSpawner);

void KM_FloatingText::Describe(Fields& fields) {
    fields("m_CanvasGroup", m_CanvasGroup);
    fields("m_Text", m_Text);
    fields("m_StartPosX", m_StartPosX);
    fields("m_StartPosY", m_StartPosY);
    fields("m_EndPosY", m_EndPosY);
    fields("m_FloatDuration", m_FloatDuration);
}

void KM_FloatingText::Init(const std::string& content) {
    Object()->SetActive(true);
    m_Text->SetText(content);
    // The previous run ended with the group faded to 0, so a reused copy would stay invisible
    // without this.
    m_CanvasGroup->alpha = 1;
    const Ref<UiRect> rect = GetComponent<UiRect>();
    rect->SetAnchoredPosition({m_StartPosX.GetRandomValue(), m_StartPosY});
    // The steps run in turn: with the default duration of 60 the text rises for 60 seconds, then
    // fades for 0.3.
    Sequence::Create(this)
        .Append(Tween::AnchoredMoveY(rect, m_EndPosY.GetRandomValue(), m_FloatDuration))
        .Append(Tween::Fade(m_CanvasGroup, 0, FADE_SECONDS))
        .SetId("KM_FloatingText")
        .OnComplete([this] { Object()->SetActive(false); });
}

void KM_TextSpawner::Describe(Fields& fields) {
    fields("m_TextHolder", m_TextHolder);
    fields("m_TextPrefab", m_TextPrefab);
}

void KM_TextSpawner::OnCreated() {
    // Stores the prefab and holder as well, so the pool can grow when all five copies are showing.
    m_TextPooler.PoolObject(m_TextPrefab, m_TextHolder, POOLED_TEXTS);
}

void KM_TextSpawner::SpawnText(const std::string& content) {
    m_TextPooler.GetPooled<KM_FloatingText>()->Init(content);
}
