#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class Image;
class Sprite;
class TweenPlayer;

/// A buff in a unit's bar: covered as its time runs out, and blinking near the end.
class KM_BuffIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite* icon);
    void UpdateBuffDurationVfx(float current, float max);
    /// A hidden icon is free for the pool again.
    void SetIconVisibility(bool value);
    bool IsBlinking() const { return m_IsBlinking; }

private:
    Ref<Image> m_IconImage;
    Ref<Image> m_OverlayImage;
    float m_DurationOffsetToBlink = 0.1f;
    Ref<TweenPlayer> m_BlinkingAnim;
    bool m_IsBlinking = false;
};

/// The pool of icons of one unit bar.
class KM_BuffUIManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<KM_BuffIcon> GetPooledBuffIcon();

private:
    Ref<SceneObject> m_BuffIconPrefab;
    Ref<SceneObject> m_BuffIconHolder;
    KM_ObjectPooler m_BuffIconPooler;
};
