#pragma once

#include "engine/engine.h"

class KM_ImageImporter;
class KM_JSONManager;
class Sprite;
class KM_SO_ImageDatabase;
class KM_SO_Module;
class KM_SO_ModulesDatabase;
class KM_SO_RelicDatabase;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;

/// Finds the player's modules and loads modules into the content databases. Whatever cannot be read is logged and
/// skipped. Callers merge the modules' texts themselves once a load is complete.
class KM_EventModManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empties every database of what modules brought.
    void ClearDatabases();
    /// Lists the modules of the "Mods" folder anew.
    void ImportModulesFromModsFolder();
    /// Loads built-in modules at once, in order. Texts, cards and pictures are always read; `isEditor` also reads
    /// the passages that no starter leads to.
    void LoadModules_Base(const std::vector<KM_SO_Module*>& modules, bool loadEvents, bool loadScenario, bool loadRelic,
                          bool isEditor);
    /// Loads folder modules over the next frames; the first one outranks the others. The callback always runs, for
    /// an empty list before this returns.
    void LoadModules_Mod(const std::vector<KM_SO_Module*>& modules, bool loadEvents, bool loadScenario, bool loadRelic,
                         bool isEditor, Action afterLoadingComplete);
    void LoadBaseModuleImages();

    KM_SO_ModulesDatabase* SO_ModulesDatabase = nullptr;
    KM_SO_ImageDatabase* SO_ImageDatabase = nullptr;
    KM_SO_RelicDatabase* SO_RelicDatabase = nullptr;
    KM_SO_UtilityCardDatabase* SO_UtilityCardDatabase = nullptr;
    KM_SO_SpellDatabase* SO_SpellDatabase = nullptr;
    KM_SO_SquadDatabase* SO_SquadDatabase = nullptr;
    Ref<KM_JSONManager> jsonManager;
    Ref<KM_ImageImporter> imageImporter;

private:
    struct Wanted {
        bool events, scenarios, relics, isEditor;
    };
    Routine LoadFolderModules(std::vector<KM_SO_Module*> modules, Wanted wanted, Action afterLoadingComplete);
    /// A built-in module whole; of a folder module everything but the pictures, and the squads that wear them.
    void LoadModule(KM_SO_Module& module, const Wanted& wanted, bool isBuiltIn);
    void LoadSquads(const KM_SO_Module& module);
    void ImportBuiltInPictures(const KM_SO_Module& module);
    Routine ImportFolderPictures(KM_SO_Module& module);
    void PrepareImageFolders(const KM_SO_Module& module) const;
    void RegisterPictures(const KM_SO_Module& module);

    Sprite* template_headFront = nullptr;
    Sprite* template_headBack = nullptr;
};
