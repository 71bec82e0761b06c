/*
 * Loads modules into the game's databases, handing their data to the JSON reader and their
 * pictures to the importer. LoadModules_Base finishes within the call, while LoadModules_Mod
 * starts a routine that spreads over frames and reports through its callback. Both paths share
 * LoadModule, but a built-in module gets its pictures and squads there, a folder module only
 * afterwards from ImportFolderPictures. Once all folder modules are in, RegisterPictures enters
 * their sprites in the image database. The loading methods do not call ClearDatabases, so emptying
 * the databases beforehand is up to the caller.
 */
#include "content/loading/event_mod_manager.h"

#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/images/image_importer.h"
#include "content/loading/json_manager.h"
#include "content/modules/file_directory_manager.h"
#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "content/modules/modules_database.h"
#include "core/shell/localizer.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(KM_EventModManager);

namespace {

using Layout = KM_FileDirectoryManager;

std::vector<std::string> InFolder(const std::string& folder, std::vector<std::string> names) {
    for (std::string& name : names) name = folder + "/" + name;
    return names;
}

// The test is case-sensitive, so "a.PNG" is passed over, as are the hint files.
std::vector<std::string> PicturesIn(const std::string& folder) {
    std::vector<std::string> names = Files::ListFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".png"); });
    return InFolder(folder, names);
}

/// True if the folder had to be made.
bool CreateWithHint(const std::string& folder, const std::string& hint) {
    // The hint is the name of an empty file. A folder that exists is not touched, so a deleted
    // hint does not come back.
    return !Files::Exists(folder) && Files::Write(folder + "/" + hint, "");
}

}  // namespace

void KM_EventModManager::Describe(Fields& fields) {
    fields.Required("SO_ModulesDatabase", SO_ModulesDatabase).Required("SO_ImageDatabase", SO_ImageDatabase);
    fields.Required("SO_RelicDatabase", SO_RelicDatabase).Required("SO_UtilityCardDatabase", SO_UtilityCardDatabase);
    fields.Required("SO_SpellDatabase", SO_SpellDatabase).Required("SO_SquadDatabase", SO_SquadDatabase);
    fields.Required("jsonManager", jsonManager).Required("imageImporter", imageImporter);
    fields.Required("template_headFront", template_headFront).Required("template_headBack", template_headBack);
}

void KM_EventModManager::ClearDatabases() {
    ScenarioDataManager::Instance()->ClearDatabase();
    SO_ImageDatabase->ClearDatabase();
    EvenDataManager::Instance()->ClearDatabase();
    SO_RelicDatabase->ResetRelicDatabase_Mod();
    SO_UtilityCardDatabase->ResetCardDatabase_Mod();
    SO_SpellDatabase->ResetCardDatabase_Mod();
    SO_SquadDatabase->ResetCardDatabase_Mod();
    KM_Localizer::ClearTextContent();
}

void KM_EventModManager::ImportModulesFromModsFolder() {
    SO_ModulesDatabase->ResetModModule();
    jsonManager->ImportModules_Mod();
}

void KM_EventModManager::LoadBaseModuleImages() {
    ImportBuiltInPictures(*SO_ModulesDatabase->basegameModule);
}

// The flags fill Wanted by position, so their order in the braces must match the order of its
// fields.
void KM_EventModManager::LoadModules_Base(const std::vector<KM_SO_Module*>& modules, bool loadEvents, bool loadScenario,
                                          bool loadRelic, bool isEditor) {
    for (KM_SO_Module* module : modules) LoadModule(*module, {loadEvents, loadScenario, loadRelic, isEditor}, true);
}

void KM_EventModManager::LoadModules_Mod(const std::vector<KM_SO_Module*>& modules, bool loadEvents, bool loadScenario,
                                         bool loadRelic, bool isEditor, Action afterLoadingComplete) {
    SetActive(true);
    StartRoutine(
        LoadFolderModules(modules, {loadEvents, loadScenario, loadRelic, isEditor}, std::move(afterLoadingComplete)));
}

// The list and the flags are taken by value because the routine goes on after its caller has
// returned. The modules themselves must live until the callback.
Routine KM_EventModManager::LoadFolderModules(std::vector<KM_SO_Module*> modules, Wanted wanted,
                                              Action afterLoadingComplete) {
    jsonManager->ForgetParsedFiles();
    // One after another, so that squads rank as the other content does and not by whose pictures came in first.
    for (int i = Count(modules) - 1; i >= 0; --i) {
        Guarded(this, [&] { LoadModule(*modules[i], wanted, false); });
        // Waiting here keeps the next module from starting before this one's squads are loaded, as
        // those come in the importer's callback.
        co_await ImportFolderPictures(*modules[i]);
    }
    // Goes forward, though loading went backward. If modules A and B, in that order, both have a
    // portrait "x", B's is put last and stays.
    for (const KM_SO_Module* module : modules) RegisterPictures(*module);
    // The editors mark what names nothing as it is edited.
    if (!wanted.isEditor) {
        // The check comes after the last module and its pictures, so that content from any of them
        // is already in place.
        for (const KM_SO_Module* module : modules) Guarded(this, [&] { jsonManager->CheckModule(*module); });
    }
    jsonManager->ForgetParsedFiles();
    if (afterLoadingComplete) afterLoadingComplete();
}

void KM_EventModManager::LoadModule(KM_SO_Module& module, const Wanted& wanted, bool isBuiltIn) {
    KM_JSONManager& reader = *jsonManager;
    reader.InitImport(module);
    if (!module.dialogAsset.empty()) reader.LoadDialogFile_Base(module.dialogAsset, module.modName);
    if (wanted.scenarios && !module.scenarioAsset.empty())
        reader.LoadScenarioFile_Base(module.scenarioAsset, wanted.isEditor);
    if (wanted.relics && !module.relic_data_Asset.empty()) reader.LoadRelicFile_Base(module.relic_data_Asset);
    if (!module.utility_data_Asset.empty()) reader.LoadUtilityFile_Base(module.utility_data_Asset);
    if (!module.spell_data_Asset.empty()) reader.LoadSpellFile_Base(module.spell_data_Asset);
    if (isBuiltIn) ImportBuiltInPictures(module);
    // Events need both files; with only one of them, neither is read.
    if (wanted.events && !module.event_content_Asset.empty() && !module.event_title_Asset.empty()) {
        reader.ImportEvents(module.event_content_Asset, module.event_title_Asset, wanted.isEditor);
    }
    if (isBuiltIn) LoadSquads(module);
    SO_ModulesDatabase->AddLoadedModule(&module);
}

void KM_EventModManager::LoadSquads(const KM_SO_Module& module) {
    if (!module.squad_data_Asset.empty()) jsonManager->LoadSquadFile_Base(module.squad_data_Asset);
}

void KM_EventModManager::ImportBuiltInPictures(const KM_SO_Module& module) {
    imageImporter->ImportImageFiles_Base(module.imagePortraitList, module.imageBGList, module.relicIconList,
                                         module.cardIconList, module.headPartList);
}

Routine KM_EventModManager::ImportFolderPictures(KM_SO_Module& module) {
    const std::string folder = module.mod_folderPath + "/";
    module.linksOut.clear();
    // Must precede the listing below, so that new folders exist when they are read. The sample
    // head it may write is then listed too, and LoadAllHeadPartSprite skips it by name.
    PrepareImageFolders(module);
    const std::string heads = folder + Layout::image_headSpritePath;
    // The files are listed now but opened frames later, which is why the importer tests again that
    // each exists. The callback holds a reference to the module, which must outlive the routine.
    return imageImporter->ImportImageFiles_Mod(
        &module, PicturesIn(folder + Layout::image_charaPortraitPath), PicturesIn(folder + Layout::image_eventBGPath),
        PicturesIn(folder + Layout::image_relicIconPath), PicturesIn(folder + Layout::image_cardIconPath),
        InFolder(heads, Files::ListFolders(heads)), [this, &module] { LoadSquads(module); });
}

void KM_EventModManager::PrepareImageFolders(const KM_SO_Module& module) const {
    const std::string moduleFolder = module.mod_folderPath + "/";
    // Nothing is made through a link out of the module's folder.
    const auto make = [&](const char* folder, const char* hint) {
        // The link test stands first so that && stops the write. The result is true only for a
        // folder made just now, which decides about the samples below.
        return !IsLedOut(module, moduleFolder + folder + "/" + hint) && CreateWithHint(moduleFolder + folder, hint);
    };
    make(Layout::image_relicIconPath, "PUT YOUR CUSTOM RELIC ICONS HERE");
    make(Layout::image_cardIconPath, "PUT YOUR CUSTOM CARD ICONS HERE");
    const std::string heads = moduleFolder + Layout::image_headSpritePath;
    // In a head folder that already exists, an edited sample is not overwritten and a deleted one
    // is not restored.
    if (!make(Layout::image_headSpritePath, "PUT YOUR CUSTOM HEAD SPRITE HERE")) return;
    Files::Write(heads + "/sample/headFront.png", EncodePng(template_headFront->ReadPixels()));
    Files::Write(heads + "/sample/headBack.png", EncodePng(template_headBack->ReadPixels()));
}

void KM_EventModManager::RegisterPictures(const KM_SO_Module& module) {
    for (Sprite* sprite : module.imageBGList) SO_ImageDatabase->AddEventSpriteToDatabase(sprite->Name(), sprite);
    for (Sprite* sprite : module.imagePortraitList)
        SO_ImageDatabase->AddPortraitSpriteToDatabase(sprite->Name(), sprite);
    // Each new icon goes to the front, so a module's icons a, b end up as b, a ahead of what was
    // there; an id already in the list is replaced where it stands.
    for (Sprite* sprite : module.relicIconList) SO_ImageDatabase->AddRelicIconToDatabase(sprite->Name(), sprite, true);
    for (Sprite* sprite : module.cardIconList) SO_ImageDatabase->AddCardIconToDatabase(sprite->Name(), sprite, true);
}
