#pragma once

#include "engine/engine.h"

/// The overlay that screens raise while they work.
class KM_LoadingScreen final : public Component {
public:
    /// The overlay created last, or the window manager's before any is.
    static Ref<KM_LoadingScreen> Instance();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    /// Also clears the selection and enters the `TWEENING` state.
    void ShowLoadingInterface();
    /// False hides the overlay; true shows it.
    void HideLoadingInterface(bool visible);

private:
    Ref<SceneObject> _loadingTextExpo;
};
