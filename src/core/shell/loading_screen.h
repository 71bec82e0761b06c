#pragma once

#include "engine/engine.h"

/// The overlay that screens raise while they work.
class KM_LoadingScreen final : public Component {
public:
    /// The window manager's overlay.
    static Ref<KM_LoadingScreen> Instance();

    void Describe(Fields& fields) override;
    /// Also clears the selection and enters the `TWEENING` state.
    void ShowLoadingInterface();
    /// False hides the overlay; true shows it.
    void HideLoadingInterface(bool visible);

private:
    Ref<SceneObject> _loadingTextExpo;
};
