#pragma once

#include "core/framework/singleton.h"
#include "core/shell/windows_manager.h"

class KM_CommanderLevelUpAnimated;

/// Lets the windows of the game-over scene find its level-up components, which share one object.
class KM_GameOver final : public MyTools_GenericSingleton<KM_GameOver> {
public:
    void Describe(Fields& fields) override;

    /// Opens a window on the scene's canvas, so that it ends with the scene. Empty when its template is missing.
    template <class T>
    static Ref<T> OpenWindow(const std::string& name) {
        return KM_WindowsManager::Instance()->CloneWindow<T>(name, Instance()->canvas);
    }

    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimatedBackup;
    Ref<SceneObject> canvas;
};
