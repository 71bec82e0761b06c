#pragma once

#include "engine/engine.h"

class KM_SO_Module;

/// Every module that the game knows, and those that are loaded. Names are compared exactly.
class KM_SO_ModulesDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    void ResetLoadedModuleList();
    /// Forgets the folder modules.
    void ResetModModule();
    void AddModule_Mod(KM_SO_Module* module);
    void AddModule_DLC(KM_SO_Module* module);
    void AddLoadedModule(KM_SO_Module* module);
    void RemoveModuleByID_Mod(const std::string& id);
    void RemoveModuleByID_DLC(const std::string& id);

    /// The base module or an add-on; null when none has the name.
    KM_SO_Module* GetModuleByID_Base(const std::string& id) const;
    /// A folder module; null when none has the name.
    KM_SO_Module* GetModuleByID_Mod(const std::string& id) const;
    /// The name "template" always counts as taken.
    bool CheckIfModuleWithSameIDExists(const std::string& id) const;
    std::vector<int> GetAllLoadedModuleDLCID() const;

    KM_SO_Module* basegameModule = nullptr;
    std::vector<KM_SO_Module*> dlcModuleList;
    std::vector<KM_SO_Module*> modModuleList;
    std::vector<KM_SO_Module*> loadedModuleList;
};
