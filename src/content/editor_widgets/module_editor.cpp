/*
 * Runs the window in which a module is created, renamed, opened or deleted. Both Show methods go
 * through Show, which sets the mode and the title that later steps use to look the module up
 * again. A typed title passes FindTitleProblem first, and then the mode decides between
 * AddNewModule and ChangeModuleTitle, which return an error text or an empty string. New modules
 * are built from templates that OnCreated reads into memory. Moves and deletions take their target
 * from ShownFolderModule, and the window is left through EditModule or Confirm.
 */
#include "content/editor_widgets/module_editor.h"

#include "content/editor_widgets/editor_forms.h"
#include "content/modules/file_directory_manager.h"
#include "content/modules/module_files.h"
#include "content/modules/modules_database.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_ModuleEditor);

namespace {

using EditorForms::SetShown;
using Layout = KM_FileDirectoryManager;

constexpr const char* kTitleCaption = "Current Title : ";

// Each pair is a picture folder inside the module and the name of an empty file that
// WriteTemplates puts there. The hint is thus a file name, not file content, and has to stay valid
// as one.
constexpr std::pair<const char*, const char*> kPictureFolders[] = {
    {Layout::image_charaPortraitPath, "PUT YOUR CUSTOM CHARA PORTRAITS HERE"},
    {Layout::image_eventBGPath, "PUT YOUR CUSTOM EVENT BG HERE"},
    {Layout::image_relicIconPath, "PUT YOUR CUSTOM RELIC ICONS HERE"},
    {Layout::image_cardIconPath, "PUT YOUR CUSTOM CARD ICONS HERE"},
    {Layout::image_headSpritePath, "PUT YOUR CUSTOM HEAD SPRITE HERE"},
};

// An empty name gives the parent folder with a trailing slash, and ShownFolderModule relies on
// that slash for its prefix test.
std::string FolderFor(const std::string& name) {
    return fmt::format("{}/{}/{}", Files::DataFolder(), Layout::module_ModPath, name);
}

/// A shipped template as a document; one that is missing or damaged is reported, and an empty one takes its place.
Json ParsedTemplate(const std::string& text, const char* fallback, const char* name) {
    // Parsing alone is not enough: WriteTemplates sets values under "data" in the descriptor, so a
    // document without that object counts as damaged too.
    if (std::optional<Json> document = Json::Parse(text); document && (*document)["data"].IsObject())
        return std::move(*document);
    Log::Error("The module template {} cannot be read", name);
    // The fallback's parse result is dereferenced unchecked, so every fallback passed in must
    // itself be valid JSON.
    return *Json::Parse(fallback);
}

}  // namespace

void KM_EventEditor_ModuleEditor::Describe(Fields& fields) {
    fields.Required("moduleDatabase", moduleDatabase).Required("currentModuleTitleText", currentModuleTitleText);
    fields.Required("editModuleNameText", editModuleNameText).Required("moduleTitleInputField", moduleTitleInputField);
    fields.Required("moduleTitleWarningText", moduleTitleWarningText);
    fields.Required("moduleChangeNameOKButton", moduleChangeNameOKButton);
    fields.Required("moduleChangeNameCancelButton", moduleChangeNameCancelButton);
    fields.Required("changeModuleNameButton", changeModuleNameButton).Required("confirmButton", confirmButton);
    fields.Required("editModuleButton", editModuleButton).Required("deleteModuleButton", deleteModuleButton);
    fields.Required("createModuleButton", createModuleButton)
        .Required("template_modCoverImage", template_modCoverImage);
    fields.Required("template_headFront", template_headFront).Required("template_headBack", template_headBack);
    // These two are not required: OnCreated tests the upload button before using it, and
    // templateFolder has a default.
    fields("uploadModuleButton", uploadModuleButton)("templateFolder", templateFolder);
}

void KM_EventEditor_ModuleEditor::OnCreated() {
    using Self = KM_EventEditor_ModuleEditor;
    // The templates are read once here, so later changes to the shipped files do not reach a
    // window that already exists.
    ReadTemplates();
    if (uploadModuleButton) uploadModuleButton->SetActive(false);
    editModuleButton->onClick.Add(this, &Self::EditModule);
    changeModuleNameButton->onClick.Add(this, [this] { ToggleModuleNameEditor(true); });
    // The rename OK button and the create button share one handler, which tells the two cases
    // apart by the state set in Show.
    moduleChangeNameOKButton->onClick.Add(this, &Self::PrepareConfirmChangeTitleAndTag);
    createModuleButton->onClick.Add(this, &Self::PrepareConfirmChangeTitleAndTag);
    moduleChangeNameCancelButton->onClick.Add(this, [this] { ToggleModuleNameEditor(false); });
    confirmButton->onClick.Add(this, &Self::Confirm);
    deleteModuleButton->onClick.Add(this, &Self::PrepareToDeleteModule);
    // An edit takes back the tint of a rejected title at once, while the title itself is not
    // judged again until the next submission.
    moduleTitleInputField->onValueChanged.Add(
        this, [this](const std::string&) { EditorForms::Tint(moduleTitleInputField, true); });
}

// Creating uses the title field without the rename row's OK and cancel buttons, because the create
// button submits the title. The adjustments must follow Show, whose ToggleModuleNameEditor(false)
// hides the field and brings the rename button back.
void KM_EventEditor_ModuleEditor::ShowModuleEditor_Create(Action onClose) {
    Show(State::CREATE, "", std::move(onClose));
    currentModuleTitleText->SetText(kTitleCaption + std::string("<i>NEW</i>"));
    changeModuleNameButton->SetActive(false);
    SetShown(true, moduleTitleInputField, moduleTitleWarningText);
    moduleTitleInputField->BeginEditing();
}

void KM_EventEditor_ModuleEditor::ShowModuleEditor_Edit(const std::string& moduleTitle, Action onClose) {
    Show(State::EDIT, moduleTitle, std::move(onClose));
    currentModuleTitleText->SetText(kTitleCaption + moduleTitle);
    changeModuleNameButton->interactable = true;
    // The base game's module can be opened here but not deleted. The flag is set on every showing
    // because the same button serves one module after another.
    deleteModuleButton->interactable = moduleTitle != moduleDatabase->basegameModule->modName;
}

// Common start of both modes. Everything that depends on the mode or on an earlier showing is
// reset here, so the two callers only add their differences afterwards.
void KM_EventEditor_ModuleEditor::Show(State mode, const std::string& moduleTitle, Action onClose) {
    state = mode;
    originalModuleTitle = moduleTitle;
    _OnClose = std::move(onClose);
    ToggleModuleNameEditor(false);
    // A window shown again must not keep the warning of an earlier attempt.
    EditorForms::ShowProblem(moduleTitleInputField, moduleTitleWarningText, "");
    SetShown(mode == State::EDIT, editModuleButton, deleteModuleButton);
    createModuleButton->SetActive(mode == State::CREATE);
    SetActive(true);
    moduleTitleInputField->SetText(moduleTitle);
}

// Switches between the rename row and the button that opens it, so that just one of them is
// visible. Opening the row also clears an old warning; closing it leaves the typed text in the
// field.
void KM_EventEditor_ModuleEditor::ToggleModuleNameEditor(bool visible) {
    SetShown(visible, editModuleNameText, moduleTitleInputField, moduleTitleWarningText, moduleChangeNameOKButton,
             moduleChangeNameCancelButton);
    changeModuleNameButton->SetActive(!visible);
    if (visible) EditorForms::ShowProblem(moduleTitleInputField, moduleTitleWarningText, "");
}

// Carries a typed title through check, action and report. The action runs only if the check found
// nothing, and its own error text takes the same way to the warning label. On any problem the row
// stays open so that the title can be corrected.
void KM_EventEditor_ModuleEditor::PrepareConfirmChangeTitleAndTag() {
    std::string problem = FindTitleProblem(moduleTitleInputField->Text());
    if (problem.empty()) problem = state == State::CREATE ? AddNewModule() : ChangeModuleTitle();
    if (EditorForms::ShowProblem(moduleTitleInputField, moduleTitleWarningText, problem)) ToggleModuleNameEditor(false);
}

// Tests the form of the title first, then the names in the database, then the disk. The boolean
// given to TitleProblem says whether the title is taken, so the first call passes false to judge
// the form alone.
std::string KM_EventEditor_ModuleEditor::FindTitleProblem(const std::string& title) const {
    if (std::string problem = EditorForms::TitleProblem(title, false); !problem.empty()) return problem;
    if (moduleDatabase->CheckIfModuleWithSameIDExists(title)) return EditorForms::TitleProblem(title, true);
    const KM_SO_Module* shown = ShownFolderModule();
    // A module's folder may be named differently from the module. If module "A" lies in folder
    // "B", renaming it to "B" finds an existing folder, but it is the module's own and so no
    // obstacle.
    const bool isOwnFolder = shown && shown->mod_folderPath == FolderFor(title);
    // A folder of that name that holds no module would be written into, or would block the move.
    return EditorForms::TitleProblem(title, Files::Exists(FolderFor(title)) && !isOwnFolder);
}

// Looks the module up by the title the window was opened with, not by the text in the field. The
// result is null if no such module exists or its folder lies elsewhere, and callers must handle
// that.
KM_SO_Module* KM_EventEditor_ModuleEditor::ShownFolderModule() const {
    KM_SO_Module* module = moduleDatabase->GetModuleByID_Mod(originalModuleTitle);
    const std::string mods = FolderFor("");
    // The prefix ends in a slash, so what remains after it is the folder's name: "Foo" for a
    // module in "Mods/Foo". The plain-name test on that remainder keeps deeper paths from being
    // taken for a module's folder.
    const bool liesInMods = module && module->mod_folderPath.starts_with(mods) &&
                            Files::IsPlainName(module->mod_folderPath.substr(mods.size()));
    return liesInMods ? module : nullptr;
}

// Writes all files before the module enters the database, so a failed attempt is never listed.
// FindTitleProblem has to run first, since it rejects folders already in use and the cleanup here
// removes the whole folder.
std::string KM_EventEditor_ModuleEditor::AddNewModule() {
    const std::string name = moduleTitleInputField->Text();
    auto* module = Assets::Create<KM_SO_Module>(name);
    module->modName = name;
    module->mod_folderPath = FolderFor(name);
    if (!WriteTemplates(*module)) {
        Files::Remove(module->mod_folderPath);
        return "The module's files could not be written!";
    }
    moduleDatabase->AddModule_Mod(module);
    // EditModule passes this title on, and in create mode it is still empty until now.
    originalModuleTitle = name;
    EditModule();
    return {};
}

void KM_EventEditor_ModuleEditor::ReadTemplates() {
    const std::string folder = fmt::format("{}/{}/", Files::AssetFolder(), templateFolder);
    // An unreadable file becomes an empty text here without a message; ParsedTemplate reports it
    // once a module is created from it.
    const auto read = [&](const std::string& path) { return Files::Read(folder + path).value_or(""); };
    template_modData = read(Layout::json_ModDataPath);
    const std::string json = Layout::json_folderPath + std::string("/");
    template_event_content_Asset = read(json + Layout::json_ContentPath);
    template_scenarioAsset = read(json + Layout::json_ScenarioPath);
    template_event_title_Asset = read(json + Layout::json_TitlePath);
    template_dialogAsset = read(json + Layout::json_DialogPath);
    template_relicData_Asset = read(json + Layout::json_RelicDataPath);
    template_utilityData_Asset = read(json + Layout::json_UtilityDataPath);
    template_spellData_Asset = read(json + Layout::json_SpellDataPath);
    template_squadData_Asset = read(json + Layout::json_SquadDataPath);
}

// Maps a content member of the module to the template member of this window that fills it. The
// search result is used without a check, so each file in ModuleFile::All() needs its row in the
// table.
const std::string& KM_EventEditor_ModuleEditor::TemplateOf(std::string KM_SO_Module::*file) const {
    using Self = KM_EventEditor_ModuleEditor;
    static constexpr std::pair<std::string KM_SO_Module::*, std::string Self::*> kTemplates[] = {
        {&KM_SO_Module::event_content_Asset, &Self::template_event_content_Asset},
        {&KM_SO_Module::scenarioAsset, &Self::template_scenarioAsset},
        {&KM_SO_Module::event_title_Asset, &Self::template_event_title_Asset},
        {&KM_SO_Module::dialogAsset, &Self::template_dialogAsset},
        {&KM_SO_Module::relic_data_Asset, &Self::template_relicData_Asset},
        {&KM_SO_Module::utility_data_Asset, &Self::template_utilityData_Asset},
        {&KM_SO_Module::spell_data_Asset, &Self::template_spellData_Asset},
        {&KM_SO_Module::squad_data_Asset, &Self::template_squadData_Asset},
    };
    return this->*std::ranges::find(kTemplates, file,
                                    &std::pair<std::string KM_SO_Module::*, std::string Self::*>::first)
                      ->second;
}

// Fills a new module's folder: descriptor, content files, hint files, then pictures. It stops at
// the first failure and leaves what was written so far, which AddNewModule then removes.
bool KM_EventEditor_ModuleEditor::WriteTemplates(KM_SO_Module& module) const {
    const std::string folder = module.mod_folderPath + "/";
    Json descriptor = ParsedTemplate(template_modData, R"({"data":{}})", Layout::json_ModDataPath);
    descriptor.At("data").Set("mod_name", module.modName);
    // The descriptor must list the content files before it is saved; the files themselves follow
    // in the next loop.
    for (const ModuleFile& file : ModuleFile::All()) file.ListIn(descriptor);
    if (!ModuleFile::SaveDescriptor(module, descriptor)) return false;

    for (const ModuleFile& file : ModuleFile::All()) {
        // A damaged template does not stop the creation: the file's own empty text takes its
        // place, and only a failed save ends the loop.
        if (!file.Save(module, ParsedTemplate(TemplateOf(file.text), file.emptyText, file.standardName))) return false;
    }
    for (const auto& [pictures, hint] : kPictureFolders) {
        if (!Files::Write(folder + pictures + "/" + hint, "")) return false;
    }

    const auto writePicture = [&](const std::string& path, const Sprite* picture) {
        return Files::Write(folder + path, EncodePng(picture->ReadPixels()));
    };
    const std::string sampleHead = Layout::image_headSpritePath + std::string("/sample/");
    // The cover is also set in memory from the template's pixels, so the new module has one
    // without reading the saved picture back.
    module.mod_cover_image = std::make_shared<Texture>(template_modCoverImage->ReadPixels());
    return writePicture(Layout::mod_modCoverPath, template_modCoverImage) &&
           writePicture(sampleHead + "headFront.png", template_headFront) &&
           writePicture(sampleHead + "headBack.png", template_headBack);
}

// Renames folder, descriptor and record in that order. The names in memory change last, so a
// failure on disk leaves the module under its old name.
std::string KM_EventEditor_ModuleEditor::ChangeModuleTitle() {
    KM_SO_Module* module = ShownFolderModule();
    if (!module) return "This module cannot be renamed!";
    const std::string name = moduleTitleInputField->Text();
    // Moving to the folder the module is already in counts as success and touches nothing on disk.
    // The stored path changes only after a successful move, so it does not point to a folder that
    // was never made.
    const auto moveTo = [module](const std::string& folder) {
        if (folder != module->mod_folderPath && !Files::Move(module->mod_folderPath, folder)) return false;
        module->mod_folderPath = folder;
        return true;
    };

    const std::string oldFolder = module->mod_folderPath;
    if (!moveTo(FolderFor(name))) return "The module's folder could not be moved!";
    Json descriptor = Json::Parse(module->mod_data).value_or(Json());
    descriptor.At("data").Set("mod_name", name);
    if (!ModuleFile::SaveDescriptor(*module, descriptor)) {
        // The folder goes back to its old place, because the record still carries the old name.
        moveTo(oldFolder);
        return "The module's files could not be written!";
    }
    module->modName = originalModuleTitle = name;
    currentModuleTitleText->SetText(kTitleCaption + name);
    return {};
}

// Hands the title to the editor and hides the window without running _OnClose, unlike Confirm.
void KM_EventEditor_ModuleEditor::EditModule() {
    if (_OnEditModuleClick) _OnEditModuleClick(originalModuleTitle);
    SetActive(false);
}

void KM_EventEditor_ModuleEditor::PrepareToDeleteModule() {
    // Nothing is removed until the question is accepted; DeleteModule looks the module up afresh
    // at that point.
    EditorForms::Confirm(this, [this] { DeleteModule(); });
}

void KM_EventEditor_ModuleEditor::DeleteModule() {
    KM_SO_Module* module = ShownFolderModule();
    // A built-in module has no folder: one under its name in "Mods" is another module's or the player's own.
    if (!module || !Files::Remove(module->mod_folderPath))
        return EditorForms::Tell("The module's folder could not be deleted!");
    // Only this record goes: another module of the same name keeps its folder, so it stays listed.
    std::erase(moduleDatabase->modModuleList, module);
    // Leaving through Confirm runs _OnClose after the record is gone, so the opener sees the
    // shortened list.
    Confirm();
}

void KM_EventEditor_ModuleEditor::Confirm() {
    if (_OnClose) _OnClose();
    SetActive(false);
}
