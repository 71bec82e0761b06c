/*
 * Declares the floating text and the spawner that owns its pool.
 */
#pragma once

#include "core/framework/min_max.h"
#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class Label;
class UiGroup;

/// A short text that rises, fades and goes back to its pool.
class KM_FloatingText final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& content);

private:
    Ref<UiGroup> m_CanvasGroup;
    Ref<Label> m_Text;
    // Drawn anew for each showing, so that texts shown together do not all sit in one column.
    KM_MinMax m_StartPosX{-30, 0};
    float m_StartPosY = 0;
    // With the defaults a text starts at height 0 and stops between 20 and 30.
    KM_MinMax m_EndPosY{20, 30};
    float m_FloatDuration = 60;
};

class KM_TextSpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void SpawnText(const std::string& content);

private:
    Ref<SceneObject> m_TextHolder;
    Ref<SceneObject> m_TextPrefab;
    KM_ObjectPooler m_TextPooler;
};
