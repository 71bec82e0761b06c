#pragma once

#include "engine/engine.h"

class KM_SO_Module;

/// The window in which the player switches modules on and off and orders them.
class KM_ModulePickerUI final : public Component {
public:
    struct ModuleData {
        KM_SO_Module* module = nullptr;
        std::string moduleName;
        bool moduleExist = false;
    };

    /// Takes the chosen add-ons and folder modules, each in the order shown.
    using LoadModAction = std::function<void(std::vector<KM_SO_Module*>, std::vector<KM_SO_Module*>)>;

    void Describe(Fields& fields) override;

    void ShowModulePicker(LoadModAction loadModAction);
    /// For a new game the add-ons start on and the folder modules off.
    void ShowModuleList(const std::vector<ModuleData>& dlcModules, const std::vector<ModuleData>& modModules,
                        bool isInteractable, bool isNewGame);
    void HideModulePicker();
};
