/*
 * Declares a component that goes through the objectives and keeps a completion flag, false from
 * the start, which other code can poll but not set.
 */
#pragma once

#include "engine/engine.h"

class KM_BattleObjectiveInfo;

/// Presents the battle's objectives one by one, then closes.
class KM_BattleObjectiveUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();

    bool IsAnimationCompleted() const { return m_IsAnimationCompleted; }

private:
    Ref<SceneObject> m_BattleObjectiveUIPanel;
    Ref<KM_BattleObjectiveInfo> m_ObjectiveInfoPrefab;
    Ref<SceneObject> m_ObjectiveInfoHolder;
    bool m_IsAnimationCompleted = false;
};
