#pragma once

#include "core/framework/singleton.h"

class KM_CommanderLevelUpAnimated;

/// Lets the windows of the game-over scene find its level-up components, which share one object.
class KM_GameOver final : public MyTools_GenericSingleton<KM_GameOver> {
public:
    void Describe(Fields& fields) override;

    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimatedBackup;
    Ref<SceneObject> canvas;
};
