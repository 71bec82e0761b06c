#pragma once

#include "editors/common/module_edit.h"

class KM_BrowserUI;
class KM_EditorControlsUI;
class KM_EventEditor_ModuleEditor;
class KM_EventModManager;
class KM_JSONManager;
class KM_PlayerInventoryUI_Editor;
class KM_SO_ModulesDatabase;

/// What the controllers of the four editors share: picking and loading a module, the top bar, and leaving.
/// It goes on the root of the template "editors/scene".
class EditorScene : public Component {
public:
    void OnFirstFrame() override;

    void EditModModules();
    void EditBaseModules();
    void ShowModuleBrowser();
    /// An unknown name selects nothing.
    void FindAndShowModule(const std::string& moduleName);
    void SelectModule(KM_SO_Module* module);
    /// Goes back one screen.
    virtual void _Back() = 0;
    /// Asks, then returns to the hub.
    void _ExitEditor();

protected:
    /// What is read of a module besides its texts, cards and pictures.
    struct Contents {
        bool events = false;
        bool scenarios = false;
        bool relics = false;
    };

    /// Wires the editor's own panels, before the first screen is shown.
    virtual void Init() = 0;
    /// Enters the editor's state for picking a module, whose entry calls `ShowModulePicker`.
    virtual void PickModule() = 0;
    /// Enters the editor's first state after a module has been loaded.
    virtual void BrowseContent() = 0;
    virtual Contents EditedContents() const = 0;
    /// Loads what the edited module builds on: by default the base module with the same contents.
    virtual void LoadBaseModule() { LoadBuiltIn(BaseModule(), EditedContents()); }

    void LoadBuiltIn(KM_SO_Module* module, const Contents& contents);
    KM_SO_Module* BaseModule() const;

    /// The whole screen of the module list.
    void ShowModulePicker();
    void ShowTopBar(bool languagePicker, bool backButton);
    /// Fills the browser with one button to a label; while there is none, it shows the text of `emptyTerm`.
    void ListInBrowser(const std::string& emptyTerm, const std::vector<std::string>& labels,
                       std::function<void(const std::string&)> onClick);
    /// Replaces the grid of cards or relics by a fresh, empty one whose back button calls `_Back`.
    Ref<KM_PlayerInventoryUI_Editor> OpenInventory();
    void CloseInventory();

    KM_SO_ModulesDatabase* moduleDatabase = nullptr;
    Ref<KM_BrowserUI> browserUI;
    Ref<KM_EventEditor_ModuleEditor> moduleEditorUI;
    Ref<KM_EditorControlsUI> editorControlsUI;
    Ref<KM_EventModManager> eventModManager;
    Ref<KM_JSONManager> jsonManager;
    Ref<KM_PlayerInventoryUI_Editor> playerInventoryUI_Editor;

private:
    void FindParts();
    void OnLoadingComplete();
};
