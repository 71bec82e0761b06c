/*
 * Keeps the base module, the add-ons, the folder modules and the loaded modules as plain pointers,
 * and looks them up by name. The loaded list is separate from the others: adding to or removing
 * from one of them does not change it.
 */
#include "content/modules/modules_database.h"

#include "content/modules/module.h"

REGISTER_TYPE(KM_SO_ModulesDatabase);

namespace {

// Gives the first module of that name, whereas RemoveNamed drops all that share it.
KM_SO_Module* Named(const std::vector<KM_SO_Module*>& modules, const std::string& id) {
    const auto found = std::ranges::find(modules, id, &KM_SO_Module::modName);
    return found == modules.end() ? nullptr : *found;
}

void RemoveNamed(std::vector<KM_SO_Module*>& modules, std::string id) {
    std::erase_if(modules, [&](const KM_SO_Module* module) { return module->modName == id; });
}

}  // namespace

// The folder modules and the loaded ones are not fields of the asset, so those two lists are
// filled at run time.
void KM_SO_ModulesDatabase::Describe(Fields& fields) {
    fields.Required("basegameModule", basegameModule)("dlcModuleList", dlcModuleList);
}

void KM_SO_ModulesDatabase::ResetLoadedModuleList() {
    loadedModuleList.clear();
}
// Drops only the pointers in this list. A folder module that is also loaded stays in
// loadedModuleList until ResetLoadedModuleList.
void KM_SO_ModulesDatabase::ResetModModule() {
    modModuleList.clear();
}
void KM_SO_ModulesDatabase::AddModule_Mod(KM_SO_Module* module) {
    modModuleList.push_back(module);
}
void KM_SO_ModulesDatabase::AddModule_DLC(KM_SO_Module* module) {
    dlcModuleList.push_back(module);
}
void KM_SO_ModulesDatabase::RemoveModuleByID_Mod(const std::string& id) {
    RemoveNamed(modModuleList, id);
}
void KM_SO_ModulesDatabase::RemoveModuleByID_DLC(const std::string& id) {
    RemoveNamed(dlcModuleList, id);
}

void KM_SO_ModulesDatabase::AddLoadedModule(KM_SO_Module* module) {
    // Compares pointers, not names, so adding a module twice keeps its first position.
    if (std::ranges::count(loadedModuleList, module) == 0) loadedModuleList.push_back(module);
}

KM_SO_Module* KM_SO_ModulesDatabase::GetModuleByID_Base(const std::string& id) const {
    // The base module is checked first and wins over an add-on of the same name. It must be set,
    // as it is used without a check.
    return basegameModule->modName == id ? basegameModule : Named(dlcModuleList, id);
}

KM_SO_Module* KM_SO_ModulesDatabase::GetModuleByID_Mod(const std::string& id) const {
    return Named(modModuleList, id);
}

bool KM_SO_ModulesDatabase::CheckIfModuleWithSameIDExists(const std::string& id) const {
    return id == "template" || GetModuleByID_Base(id) || GetModuleByID_Mod(id);
}

std::vector<int> KM_SO_ModulesDatabase::GetAllLoadedModuleDLCID() const {
    std::vector<int> ids;
    for (const KM_SO_Module* module : loadedModuleList) {
        // Zero, the default, means that the module has no such ID: loaded modules with 0, 5 and 7
        // give 5 and 7.
        if (module->dlcAppID != 0) ids.push_back(module->dlcAppID);
    }
    return ids;
}
