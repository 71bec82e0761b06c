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

constexpr std::pair<const char*, const char*> kPictureFolders[] = {
    {Layout::image_charaPortraitPath, "PUT YOUR CUSTOM CHARA PORTRAITS HERE"},
    {Layout::image_eventBGPath, "PUT YOUR CUSTOM EVENT BG HERE"},
    {Layout::image_relicIconPath, "PUT YOUR CUSTOM RELIC ICONS HERE"},
    {Layout::image_cardIconPath, "PUT YOUR CUSTOM CARD ICONS HERE"},
    {Layout::image_headSpritePath, "PUT YOUR CUSTOM HEAD SPRITE HERE"},
};

std::string FolderFor(const std::string& name) {
    return fmt::format("{}/{}/{}", Files::DataFolder(), Layout::module_ModPath, name);
}

/// The events of a new module: only the passage that a new outcome leads to.
Json TemplatePassages() {
    return *Json::Parse(R"({"data":{"new_event":{"title":{"type":"mod","key":"new_event_title"},
                                                 "dialog":{"type":"mod","key":"new_event_dialog"}}}})");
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
}

void KM_EventEditor_ModuleEditor::OnCreated() {
    using Self = KM_EventEditor_ModuleEditor;
    editModuleButton->onClick.Add(this, &Self::EditModule);
    changeModuleNameButton->onClick.Add(this, [this] { ToggleModuleNameEditor(true); });
    moduleChangeNameOKButton->onClick.Add(this, &Self::PrepareConfirmChangeTitleAndTag);
    createModuleButton->onClick.Add(this, &Self::PrepareConfirmChangeTitleAndTag);
    moduleChangeNameCancelButton->onClick.Add(this, [this] { ToggleModuleNameEditor(false); });
    confirmButton->onClick.Add(this, &Self::Confirm);
    deleteModuleButton->onClick.Add(this, &Self::PrepareToDeleteModule);
    moduleTitleInputField->onValueChanged.Add(
        this, [this](const std::string&) { EditorForms::Tint(moduleTitleInputField, true); });
}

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
    changeModuleNameButton->interactable = deleteModuleButton->interactable = ShownFolderModule() != nullptr;
}

void KM_EventEditor_ModuleEditor::Show(State mode, const std::string& moduleTitle, Action onClose) {
    state = mode;
    originalModuleTitle = moduleTitle;
    _OnClose = std::move(onClose);
    ToggleModuleNameEditor(false);
    SetShown(mode == State::EDIT, editModuleButton, deleteModuleButton);
    createModuleButton->SetActive(mode == State::CREATE);
    SetActive(true);
    moduleTitleInputField->SetText(moduleTitle);
}

void KM_EventEditor_ModuleEditor::ToggleModuleNameEditor(bool visible) {
    SetShown(visible, editModuleNameText, moduleTitleInputField, moduleTitleWarningText, moduleChangeNameOKButton,
             moduleChangeNameCancelButton);
    changeModuleNameButton->SetActive(!visible);
    EditorForms::ShowProblem(moduleTitleInputField, moduleTitleWarningText, "");
}

void KM_EventEditor_ModuleEditor::PrepareConfirmChangeTitleAndTag() {
    std::string problem = FindTitleProblem(moduleTitleInputField->Text());
    if (problem.empty()) problem = state == State::CREATE ? AddNewModule() : ChangeModuleTitle();
    if (EditorForms::ShowProblem(moduleTitleInputField, moduleTitleWarningText, problem)) ToggleModuleNameEditor(false);
}

std::string KM_EventEditor_ModuleEditor::FindTitleProblem(const std::string& title) const {
    if (!title.empty() && !Files::IsPlainName(title)) return "The title must be a plain folder name!";
    const KM_SO_Module* shown = ShownFolderModule();
    const bool isOwnFolder = shown && shown->mod_folderPath == FolderFor(title);
    const bool isTaken =
        moduleDatabase->CheckIfModuleWithSameIDExists(title) || (Files::Exists(FolderFor(title)) && !isOwnFolder);
    return EditorForms::TitleProblem(title, isTaken);
}

KM_SO_Module* KM_EventEditor_ModuleEditor::ShownFolderModule() const {
    KM_SO_Module* module = moduleDatabase->GetModuleByID_Mod(originalModuleTitle);
    const std::string mods = FolderFor("");
    const bool liesInMods = module && module->mod_folderPath.starts_with(mods) &&
                            Files::IsPlainName(module->mod_folderPath.substr(mods.size()));
    return liesInMods ? module : nullptr;
}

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
    originalModuleTitle = name;
    EditModule();
    return {};
}

bool KM_EventEditor_ModuleEditor::WriteTemplates(KM_SO_Module& module) const {
    const std::string folder = module.mod_folderPath + "/";
    Json descriptor;
    descriptor.At("data").Set("mod_name", module.modName);
    for (const ModuleFile& file : ModuleFile::All()) file.ListIn(descriptor);
    if (!ModuleFile::SaveDescriptor(module, descriptor)) return false;

    for (const ModuleFile& file : ModuleFile::All()) {
        const bool holdsPassages = file.text == &KM_SO_Module::event_content_Asset;
        if (!file.Save(module, holdsPassages ? TemplatePassages() : *Json::Parse(file.emptyText))) return false;
    }
    for (const auto& [pictures, hint] : kPictureFolders) {
        if (!Files::Write(folder + pictures + "/" + hint, "")) return false;
    }

    const auto writePicture = [&](const std::string& path, const Sprite* picture) {
        return Files::Write(folder + path, EncodePng(picture->ReadPixels()));
    };
    const std::string sampleHead = Layout::image_headSpritePath + std::string("/sample/");
    module.mod_cover_image = std::make_shared<Texture>(template_modCoverImage->ReadPixels());
    return writePicture(Layout::mod_modCoverPath, template_modCoverImage) &&
           writePicture(sampleHead + "headFront.png", template_headFront) &&
           writePicture(sampleHead + "headBack.png", template_headBack);
}

std::string KM_EventEditor_ModuleEditor::ChangeModuleTitle() {
    KM_SO_Module* module = ShownFolderModule();
    if (!module) return "This module cannot be renamed!";
    const std::string name = moduleTitleInputField->Text();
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
        moveTo(oldFolder);
        return "The module's files could not be written!";
    }
    module->modName = originalModuleTitle = name;
    currentModuleTitleText->SetText(kTitleCaption + name);
    return {};
}

void KM_EventEditor_ModuleEditor::EditModule() {
    if (_OnEditModuleClick) _OnEditModuleClick(originalModuleTitle);
    SetActive(false);
}

void KM_EventEditor_ModuleEditor::PrepareToDeleteModule() {
    EditorForms::Confirm(this, [this] { DeleteModule(); });
}

void KM_EventEditor_ModuleEditor::DeleteModule() {
    KM_SO_Module* module = ShownFolderModule();
    if (!module || !Files::Remove(module->mod_folderPath))
        return EditorForms::Tell("The module's folder could not be deleted!");
    std::erase(moduleDatabase->modModuleList, module);
    Confirm();
}

void KM_EventEditor_ModuleEditor::Confirm() {
    if (_OnClose) _OnClose();
    SetActive(false);
}
