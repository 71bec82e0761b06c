#include "engine/engine.h"

/// Records which variant of the game is built, for packaging. The running game never reads it.
class KM_SO_ScriptingSymbolManager final : public Asset {
public:
    enum class ControlMode { WindowsMode, SwitchMode, MobileMode };
    enum class BuildType { BASE, EXPO_BUILD, DEMO_BUILD };

    /// The compile switches that stand for the game's own variants.
    static constexpr std::array VARIANT_SWITCHES = {"DEBUG_MODE",  "EXPO_BUILD", "DEMO_BUILD", "EXPERIMENTAL",
                                                    "WindowsMode", "SwitchMode", "MobileMode", "DISABLEGM"};
    /// Those that leave out an optional integration.
    static constexpr std::array INTEGRATION_SWITCHES = {"DISABLE_STORE_KIT", "DISABLE_ANALYTICS",
                                                        "DISABLE_LIGHTING_KIT", "DISABLE_CONTROLLER_INPUT"};

    void Describe(Fields& fields) override {
        fields("controlMode", controlMode);
        fields("buildType", buildType);
        fields("debugMode", debugMode);
        fields("experimental", experimental);
        fields("disableGM", disableGM);
        fields("disableStoreKit", disableStoreKit);
        fields("disableAnalytics", disableAnalytics);
        fields("disableLightingKit", disableLightingKit);
        fields("disableControllerInput", disableControllerInput);
    }

private:
    ControlMode controlMode = ControlMode::WindowsMode;
    BuildType buildType = BuildType::BASE;
    bool debugMode = false;
    bool experimental = false;
    bool disableGM = false;
    bool disableStoreKit = false;
    bool disableAnalytics = false;
    bool disableLightingKit = false;
    bool disableControllerInput = false;
};
REGISTER_TYPE(KM_SO_ScriptingSymbolManager);
