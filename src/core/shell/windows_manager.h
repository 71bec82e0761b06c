#pragma once

#include "core/framework/singleton.h"
#include "core/shell/window_type.h"

class KM_ConfirmationUI;
class KM_LoadingScreen;
class KM_SO_Initializer;
class KM_SO_Settings;
class KM_TransitionController;

/// Holds the overlays that every scene needs and makes windows by name. Its first frame finishes the start-up.
class KM_WindowsManager final : public MonoSingleton<KM_WindowsManager> {
public:
    static Ref<KM_LoadingScreen> LoadingScreen() { return Instance()->_kM_LoadingScreen; }
    static Ref<KM_ConfirmationUI> ConfirmationUI() { return Instance()->_kmConfirmationUI; }
    static Ref<KM_TransitionController> TransitionController() { return Instance()->_kmTransitionController; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// A copy of the template "windows/<name>", or empty when there is none. Without a parent it goes to the window
    /// layer, where it outlives the scene.
    Ref<SceneObject> CloneWindowPrefab(const std::string& name, Ref<SceneObject> parent = {});
    /// The same, giving the window's component.
    template <class T>
    Ref<T> CloneWindow(const std::string& name, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> window = CloneWindowPrefab(name, parent);
        return window ? window->template GetComponent<T>() : Ref<T>();
    }
    void DestoryWindowPrefab(Ref<SceneObject> window);
    /// Destroys everything on the window layer.
    void CloseWindows();

private:
    KM_SO_Initializer* initializer = nullptr;
    KM_SO_Settings* so_settings = nullptr;
    Ref<KM_LoadingScreen> _kM_LoadingScreen;
    Ref<KM_ConfirmationUI> _kmConfirmationUI;
    Ref<KM_TransitionController> _kmTransitionController;
    Ref<SceneObject> _parentTrans;
};
