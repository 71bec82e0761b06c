#pragma once

#include "core/framework/singleton.h"
#include "core/shell/scene_names.h"

class KM_SO_Persistents;

/// Changes scenes, one change at a time, behind a fade.
class KM_ChangeScreen final : public MonoSingleton<KM_ChangeScreen> {
public:
    void Describe(Fields& fields) override;

    /// Restores normal speed and sound at once; the change itself waits for its turn.
    void ChangeScreen(const std::string& sceneName, bool withTransitionIn = true, bool withTransitionOut = true);
    bool IsChanging() const { return ChangeScreenCoroutine.IsRunning(); }
    void HideLoading();

private:
    Routine WaitForFinishedChangingScreen(std::string sceneName, bool withTransitionIn, bool withTransitionOut);
    Routine DoChangeScreen(std::string sceneName, bool withTransitionIn, bool withTransitionOut);
    void LoadScene(const std::string& sceneName);

    KM_SO_Persistents* persistents = nullptr;
    RoutineHandle ChangeScreenCoroutine;
};
