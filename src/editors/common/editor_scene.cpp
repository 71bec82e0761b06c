/*
 * Runs the part of an editor scene that comes before its own screens: listing the modules, loading
 * the chosen one and handing over to the derived editor. The target folder in the shared
 * EditedModule service decides which list is shown, where a name is looked up and which loader
 * runs. Control goes from PickModule to the browser, then through the module form to SelectModule,
 * and ends in OnLoadingComplete, which calls BrowseContent. The derived class supplies those
 * screens and says which contents to load.
 */
#include "editors/common/editor_scene.h"

#include "cards/relics/relic_database.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/module_editor.h"
#include "content/editor_widgets/player_inventory_ui_editor.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/modules/modules_database.h"
#include "content/widgets/browser_ui.h"
#include "core/shell/change_screen.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/scene_names.h"
#include "core/shell/settings.h"
#include "core/shell/window_type.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"

namespace {
bool EditsFolderModules() {
    return Service<EditedModule>().targetFolder == FolderTarget::MOD;
}
}  // namespace

void EditorScene::OnFirstFrame() {
    // Must come first, as every later step uses the parts it finds.
    FindParts();
    editorControlsUI->SO_Settings->InitSettings();
    editorControlsUI->InitLanguageControls();
    editorControlsUI->backButton->onClick.Add(this, &EditorScene::_Back);
    editorControlsUI->exitButton->onClick.Add(this, &EditorScene::_ExitEditor);
    moduleEditorUI->_OnEditModuleClick = [this](const std::string& name) { FindAndShowModule(name); };

    moduleDatabase->ResetModModule();
    moduleDatabase->ResetLoadedModuleList();
    eventModManager->SO_RelicDatabase->ResetRelicDatabase_Mod();
    Init();
    // Comes last because it enters the first screen, which needs the derived editor's panels wired
    // by Init.
    EditModModules();
}

void EditorScene::FindParts() {
    browserUI = GetComponentInChildren<KM_BrowserUI>(true);
    moduleEditorUI = GetComponentInChildren<KM_EventEditor_ModuleEditor>(true);
    editorControlsUI = GetComponentInChildren<KM_EditorControlsUI>(true);
    eventModManager = GetComponentInChildren<KM_EventModManager>(true);
    // These two are reached through the event manager, so it has to be found before them.
    jsonManager = eventModManager->jsonManager;
    moduleDatabase = eventModManager->SO_ModulesDatabase;
}

void EditorScene::EditModModules() {
    // Set before the picker opens, since the list is chosen by it.
    Service<EditedModule>().targetFolder = FolderTarget::MOD;
    eventModManager->ImportModulesFromModsFolder();
    PickModule();
}

void EditorScene::EditBaseModules() {
    Service<EditedModule>().targetFolder = FolderTarget::BASE;
    PickModule();
}

void EditorScene::ShowModulePicker() {
    ShowTopBar(false, false);
    CloseInventory();
    // The outer function opens the form for a new module; the inner one lists the modules again
    // when that form calls it.
    browserUI->ShowBrowser("Add Module",
                           [this] { moduleEditorUI->ShowModuleEditor_Create([this] { ShowModuleBrowser(); }); });
    browserUI->addNewButton->SetActive(true);
    ShowModuleBrowser();
}

void EditorScene::ShowTopBar(bool languagePicker, bool backButton) {
    languagePicker ? editorControlsUI->ShowLanguagePicker() : editorControlsUI->HideLanguagePicker();
    editorControlsUI->backButton->SetActive(backButton);
}

void EditorScene::ShowModuleBrowser() {
    std::vector<std::string> names;
    // The base module is not in the DLC list, so it is put in front: with two DLC modules the
    // browser shows three names.
    if (!EditsFolderModules()) names.push_back(BaseModule()->modName);
    for (const KM_SO_Module* module :
         EditsFolderModules() ? moduleDatabase->modModuleList : moduleDatabase->dlcModuleList) {
        names.push_back(module->modName);
    }
    ListInBrowser("Editors/no_modules", names, [this](const std::string& name) {
        // A click opens the module's form and loads nothing yet; loading starts when the form
        // reports through _OnEditModuleClick.
        moduleEditorUI->ShowModuleEditor_Edit(name, [this] { ShowModuleBrowser(); });
    });
}

void EditorScene::ListInBrowser(const std::string& emptyTerm, const std::vector<std::string>& labels,
                                std::function<void(const std::string&)> onClick) {
    browserUI->SetEmptyTerm(emptyTerm);
    for (int i = 0; i < Count(labels); ++i) {
        // The label is copied into the handler, because the list passed in may be gone by the time
        // of the click.
        browserUI->AddButtonToList(i, labels[i], [onClick, label = labels[i]] { onClick(label); });
    }
    // Three labels fill buttons 0 to 2, and the count tells the browser where those left from a
    // longer list begin.
    browserUI->DisableUnusedButtons(Count(labels));
}

void EditorScene::FindAndShowModule(const std::string& moduleName) {
    KM_SO_Module* module = EditsFolderModules() ? moduleDatabase->GetModuleByID_Mod(moduleName)
                                                : moduleDatabase->GetModuleByID_Base(moduleName);
    if (module) SelectModule(module);
}

void EditorScene::SelectModule(KM_SO_Module* module) {
    eventModManager->SetActive(true);
    // Target and loader are set together, as the editors' field checks and saves read both from
    // this service.
    Service<EditedModule>().targetModule = module;
    Service<EditedModule>().loader = jsonManager;
    // What an earlier module left behind is cleared before the base module goes in; clearing later
    // would drop the base contents again.
    eventModManager->ClearDatabases();
    jsonManager->ClearContentJsonNode();
    if (EditsFolderModules()) KM_LoadingScreen::Instance()->ShowLoadingInterface();
    // Skipped when the base module is itself edited, or it would be loaded twice.
    if (module != BaseModule()) LoadBaseModule();

    const Contents contents = EditedContents();
    if (EditsFolderModules()) {
        // A mod's load reports its end through the callback, so nothing after this call may count
        // on its contents. The built-in branch goes on directly once its load returns.
        eventModManager->LoadModules_Mod({module}, contents.events, contents.scenarios, contents.relics, true,
                                         [this] { OnLoadingComplete(); });
    } else {
        LoadBuiltIn(module, contents);
        OnLoadingComplete();
    }
}

void EditorScene::LoadBuiltIn(KM_SO_Module* module, const Contents& contents) {
    eventModManager->LoadModules_Base({module}, contents.events, contents.scenarios, contents.relics, true);
}

KM_SO_Module* EditorScene::BaseModule() const {
    return moduleDatabase->basegameModule;
}

void EditorScene::OnLoadingComplete() {
    // The texts are gathered before BrowseContent, so that its first screen can find those of the
    // new module.
    KM_Localizer::PopulateTextContentPool();
    KM_LoadingScreen::Instance()->HideLoadingInterface(false);
    // Undoes the activation made at the start of SelectModule.
    eventModManager->SetActive(false);
    BrowseContent();
}

Ref<KM_PlayerInventoryUI_Editor> EditorScene::OpenInventory() {
    CloseInventory();
    playerInventoryUI_Editor = KM_WindowsManager::Instance()->CloneWindow<KM_PlayerInventoryUI_Editor>(
        KM_WindowType::CommderPrefab::PlayerInventoryUI_Editor, Object()->Find("Pages"));
    // When no window could be made the member is empty too, so a later CloseInventory does
    // nothing.
    if (!playerInventoryUI_Editor) return {};
    playerInventoryUI_Editor->DelegateOnQuitAction([this] { _Back(); });
    return playerInventoryUI_Editor;
}

void EditorScene::CloseInventory() {
    // The member is emptied before the window is hidden, so a second call, even one made during
    // the hiding, finds nothing to close.
    if (const auto open = std::exchange(playerInventoryUI_Editor, {})) open->HideInventoryUI();
}

void EditorScene::_ExitEditor() {
    // The change of scene is handed over as the action to confirm and does not run here.
    EditorForms::Confirm(this, [] { KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::EDITOR_MAINMENU); });
}
