// Discovery of modules, and their texts.

#include "content/loading/json_manager.h"

#include "battle/flow/battle_data.h"
#include "battle/flow/boss.h"
#include "battle/flow/state.h"
#include "battle/units/factions.h"
#include "battle/units/unit_dead.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/images/image_importer.h"
#include "content/loading/module_checker.h"
#include "content/loading/module_numbers.h"
#include "content/loading/module_texts.h"
#include "content/modules/editor_utility.h"
#include "content/modules/file_directory_manager.h"
#include "content/modules/module_files.h"
#include "content/modules/modules_database.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "progression/commanders/commander_database.h"

REGISTER_TYPE(KM_JSONManager);

namespace {

using Layout = KM_FileDirectoryManager;

/// Older modules lack the files of relics and cards; they are given empty ones.
bool IsSuppliedWhenAbsent(const ModuleFile& file) {
    return std::string_view(file.descriptorKey).ends_with("_data");
}

/// "content, scenario, ... or squad_data", as a descriptor lists them.
std::string KindsOfFile() {
    std::vector<std::string> keys;
    for (const ModuleFile& file : ModuleFile::All()) keys.emplace_back(file.descriptorKey);
    const std::string last = keys.back();
    keys.pop_back();
    return Join(keys, ", ") + " or " + last;
}

/// Whether some list of the descriptor names that file of json/.
bool IsListed(const Json& lists, const std::string& name) {
    return std::ranges::any_of(lists.Members(), [&](const Json::Member& list) {
        return std::ranges::any_of(list.value.Items(),
                                   [&](const Json& entry) { return entry.AsString() + ".json" == name; });
    });
}

/// A file of the module that the modder may have meant instead of json/<entry>.json, said after "; ", and put in
/// `meant`; empty when there is none. The standard file of the kind counts when no list names it.
std::string LookAlike(const std::string& moduleFolder, const std::string& entry, const ModuleFile& kind,
                      const Json& lists, std::set<std::string>& meant) {
    const std::string folder = moduleFolder + "/" + Layout::json_folderPath;
    const std::string wanted = ToLower(entry + ".json");
    // Whatever else the line names, it stands for the kind's own file left unlisted.
    const bool isStandardUnlisted =
        Files::Exists(folder + "/" + kind.standardName) && !IsListed(lists, kind.standardName);
    if (isStandardUnlisted) meant.insert(kind.standardName);
    // A space at either end is easily typed and hard to see.
    if (const std::string trimmed(Trim(entry)); trimmed != entry && Files::Exists(folder + "/" + trimmed + ".json")) {
        meant.insert(trimmed + ".json");
        return fmt::format("; there is {}.json, and the name in the list has a space at one end", trimmed);
    }
    if (ToLower(entry).ends_with(".json") && Files::Exists(folder + "/" + entry)) {
        meant.insert(entry);
        return fmt::format("; there is {}, but the list names files without \".json\"", entry);
    }
    for (const std::string& name : Files::ListFiles(folder)) {
        if (ToLower(name) == wanted && name != entry + ".json") {
            meant.insert(name);
            return fmt::format("; there is {}, whose name differs in letter case", name);
        }
    }
    for (const std::string& path : Files::ListTree(moduleFolder, ".json")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (ToLower(name) == wanted && !path.starts_with(std::string(Layout::json_folderPath) + "/"))
            return fmt::format("; there is {} in the module, but the game reads files only from json/", path);
    }
    return isStandardUnlisted ? fmt::format("; there is {}, which no list names", kind.standardName) : "";
}

/// The folders of images/ that the game reads pictures from; a head's two pictures stand in a folder of its own.
std::vector<std::string> PictureFolders() {
    return {Layout::image_charaPortraitPath, Layout::image_eventBGPath, Layout::image_relicIconPath,
            Layout::image_cardIconPath, std::string(Layout::image_headSpritePath) + "/<head>"};
}

/// The pictures under images/ that stand where no kind of picture is read from. A folder that differs from one that is
/// read only in letter case is left to the lines of the ids that name its pictures, which say where they are.
std::vector<std::string> PicturesInNoFolder(const std::string& moduleFolder) {
    std::vector<std::string> stray;
    const std::string images = moduleFolder + "/" + Layout::image_folderPath;
    if (!Files::Exists(images) || !LinkOutOf(moduleFolder, images).empty()) return stray;
    for (const std::string& file : Files::ListTree(images, "")) {
        // Only pictures: the files that the game writes to say what goes in a folder are no mistake.
        if (!ToLower(file).ends_with(".png")) continue;
        const std::string path = std::string(Layout::image_folderPath) + "/" + file;
        const std::string folder = ToLower(path.substr(0, path.rfind('/')));
        const bool isRead = std::ranges::any_of(PictureFolders(), [&](const std::string& read) {
            const std::string wanted = ToLower(read);
            return folder == wanted ||
                   (wanted.ends_with("/<head>") && folder.starts_with(wanted.substr(0, wanted.size() - 6)) &&
                    std::ranges::count(folder, '/') == 2);
        });
        if (!isRead) stray.push_back(path);
    }
    return stray;
}

/// The files in json/ that no list of the descriptor names, but for those that a line has named already, each with a
/// hint when its name is a standard one.
std::vector<std::pair<std::string, std::string>> UnlistedFiles(const std::string& moduleFolder, const Json& lists,
                                                               const std::set<std::string>& named) {
    std::vector<std::pair<std::string, std::string>> unlisted;
    const std::string folder = moduleFolder + "/" + Layout::json_folderPath;
    // What a link out of the module's folder holds is not the module's: the link has its line.
    if (!LinkOutOf(moduleFolder, folder).empty()) return unlisted;
    for (const std::string& name : Files::ListFiles(folder)) {
        if (!name.ends_with(".json") || IsListed(lists, name) || named.contains(name)) continue;
        std::string hint;
        for (const ModuleFile& file : ModuleFile::All()) {
            if (name == file.standardName)
                hint = fmt::format(" (list it as \"{}\" under \"{}\")", file.StandardEntry(), file.descriptorKey);
        }
        unlisted.emplace_back(name, hint);
    }
    return unlisted;
}

/// "a list", "a text", ... as the modder would call what stands in a file.
const char* ShapeOf(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Array: return "a list";
        case Json::Kind::String: return "a text";
        case Json::Kind::Number: return "a number";
        case Json::Kind::Bool: return "true or false";
        case Json::Kind::Object: return "an object";
        default: return "null";
    }
}

/// Why the parsed file is not one object with its contents under "data"; empty when it is.
std::string FaultOfShape(const Json& document) {
    if (!document.IsObject())
        return fmt::format("it is {}, not one object with its contents under \"data\"", ShapeOf(document));
    if (!document.Has("data")) return "it has no \"data\", under which its contents must stand";
    if (!document["data"].IsObject()) return fmt::format("\"data\" is {}, not an object", ShapeOf(document["data"]));
    return {};
}

constexpr int kCoverSide = 512;
constexpr size_t kLargestEmptyFile = 4096;

/// Stretched over a square of that side, each pixel blended from the four nearest of the picture.
Pixels StretchedTo(const Pixels& picture, int side) {
    Pixels stretched(side, side);
    const auto channel = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d, float fx, float fy) {
        const float top = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * fx;
        const float bottom = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * fx;
        return static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
    };
    const auto place = [side](int to, int size, int& first, int& second, float& between) {
        const float at =
            std::clamp((static_cast<float>(to) + 0.5f) * static_cast<float>(size) / static_cast<float>(side) - 0.5f,
                       0.f, static_cast<float>(size - 1));
        first = static_cast<int>(at);
        second = std::min(first + 1, size - 1);
        between = at - static_cast<float>(first);
    };
    for (int y = 0; y < side; ++y) {
        int y0, y1;
        float fy;
        place(y, picture.height, y0, y1, fy);
        for (int x = 0; x < side; ++x) {
            int x0, x1;
            float fx;
            place(x, picture.width, x0, x1, fx);
            const Rgba &a = picture.At(x0, y0), &b = picture.At(x1, y0), &c = picture.At(x0, y1),
                       &d = picture.At(x1, y1);
            stretched.At(x, y) = {channel(a.r, b.r, c.r, d.r, fx, fy), channel(a.g, b.g, c.g, d.g, fx, fy),
                                  channel(a.b, b.b, c.b, d.b, fx, fy), channel(a.a, b.a, c.a, d.a, fx, fy)};
        }
    }
    return stretched;
}

/// Applies the edit to the "data" object of each of the module's text groups.
void EditTexts(const std::string& moduleName, const std::function<void(Json& texts)>& edit) {
    for (KM_Localizer::TextContentGroup& group : KM_Localizer::textContentNodeGroupList()) {
        if (group.moduleName == moduleName) edit(group.textContentNodeGroup.At("data"));
    }
    KM_Localizer::PopulateTextContentPool();
}

}  // namespace

void KM_JSONManager::Describe(Fields& fields) {
    fields.Required("moduleDatabase", moduleDatabase).Required("relicDatabase", relicDatabase);
    fields.Required("utilityCardDatabase", utilityCardDatabase).Required("spellDatabase", spellDatabase);
    fields.Required("squadDatabase", squadDatabase).Required("imageDatabase", imageDatabase);
    fields.Required("cardEffectsDatabase", cardEffectsDatabase).Required("mapConfigurations", mapConfigurations);
    fields.Required("ashenDominionFaction", ashenDominionFaction)
        .Required("lanternAccordFaction", lanternAccordFaction);
    fields.Required("unitDeadCommon", unitDeadCommon).Required("unitBehavior", unitBehavior);
    fields.Required("bossDatabase", bossDatabase).Required("battleDatabase", battleDatabase);
    fields.Required("commanderDatabase", commanderDatabase);
}

void KM_JSONManager::InitImport(const std::string& moduleName) {
    loadedEventIDList.clear();
    m_PassagesRead.erase(moduleName);
    m_BrokenFiles.erase(moduleName);
    m_ModuleName = moduleName;
    m_ListedNames.clear();
    m_KeepsParsed = false;
}

void KM_JSONManager::InitImport(const KM_SO_Module& module) {
    InitImport(module.modName);
    m_ListedNames = module.readFrom;
    m_KeepsParsed = !module.mod_folderPath.empty();
}

std::string KM_JSONManager::ListedName(const char* fileName) const {
    const auto listed = m_ListedNames.find(fileName);
    return listed == m_ListedNames.end() ? fileName : listed->second;
}

void KM_JSONManager::ClearContentJsonNode() {
    contentJsonNodeList.clear();
    m_Refused.clear();
}

void KM_JSONManager::Complain(const std::string& entry, const std::string& problem) const {
    Log::Warning("module {}, {}{}: {}", m_ModuleName, m_FileName, entry.empty() ? "" : ", " + entry, problem);
}

ContentHoldings KM_JSONManager::HoldingsFor(const KM_SO_Module& module) const {
    ContentHoldings holdings{relicDatabase,  utilityCardDatabase, spellDatabase,        squadDatabase,
                             imageDatabase,  cardEffectsDatabase, mapConfigurations,    bossDatabase,
                             battleDatabase, commanderDatabase,   &contentJsonNodeList, &m_Refused};
    for (const KM_SO_Module* loaded : moduleDatabase->loadedModuleList) {
        if (loaded->mod_folderPath.empty()) holdings.builtIns.push_back(loaded);
    }
    holdings.moduleFolder = module.mod_folderPath;
    static const std::set<std::string> kNone;
    const auto read = m_PassagesRead.find(module.modName);
    holdings.passagesRead = read == m_PassagesRead.end() ? &kNone : &read->second;
    holdings.lostFiles = module.lostFiles;
    if (const auto broken = m_BrokenFiles.find(module.modName); broken != m_BrokenFiles.end())
        holdings.lostFiles.insert(broken->second.begin(), broken->second.end());
    return holdings;
}

std::string KM_JSONManager::ValueProblem(const KM_SO_Module& module, std::string KM_SO_Module::*file,
                                         std::string_view place, std::string_view key, const Json& value,
                                         const Json& entry, const std::string& entryId) const {
    const ContentHoldings holdings = HoldingsFor(module);
    return ModuleChecker(holdings, {}).ValueProblem(file, place, key, value, entry, entryId);
}

std::vector<std::string> KM_JSONManager::EntryProblems(const KM_SO_Module& module, std::string KM_SO_Module::*file,
                                                       const std::string& entryId, const Json& entry,
                                                       const Json* passages) const {
    ContentHoldings holdings = HoldingsFor(module);
    std::vector<Json> documents;
    if (passages) {
        documents.push_back(*passages);
        documents.insert(documents.end(), contentJsonNodeList.begin(), contentJsonNodeList.end());
        holdings.eventDocuments = &documents;
    }
    return ModuleChecker(holdings, {}).EntryProblems(file, entryId, entry);
}

void KM_JSONManager::CheckModule(const KM_SO_Module& module) {
    const ContentHoldings holdings = HoldingsFor(module);
    m_ModuleName = module.modName;
    const auto complain = [this](const std::string& file, const std::string& entry, const std::string& problem) {
        m_FileName = file;
        Complain(entry, problem);
    };
    const ParsedFiles::Used parsed(m_Parsed);
    const ModuleChecker checker(holdings, complain,
                                [this](const std::string& file, const std::string& entry, const std::string& news) {
                                    Log::Note("module {}, {}, {}: {}", m_ModuleName, file, entry, news);
                                });
    checker.Check(module);
    CheckModuleTexts(module, holdings, complain);
}

const Json& KM_JSONManager::OpenFile(const std::string& text, const char* fileName) {
    m_FileName = ListedName(fileName);
    std::string problem;
    const Json* document = nullptr;
    if (m_KeepsParsed) {
        document = m_Parsed.Parse(text, &problem);
    } else if (std::optional<Json> parsed = Json::Parse(text, &problem)) {
        m_Opened = std::move(*parsed);
        document = &m_Opened;
    }
    if (document) problem = FaultOfShape(*document);
    if (problem.empty()) {
        std::vector<std::string> beside;
        for (const Json::Member& member : document->Members()) {
            if (member.key != "data") beside.push_back(fmt::format("\"{}\"", member.key));
        }
        if (!beside.empty())
            Complain({}, fmt::format("holds {} beside \"data\"; the game reads only \"data\", so it leaves {} out",
                                     Join(beside, ", "), beside.size() > 1 ? "them" : "that"));
        return *document;
    }
    m_BrokenFiles[m_ModuleName].insert(fileName);
    const bool isDescriptor = std::string_view(fileName) == Layout::json_ModDataPath;
    Complain({}, problem + (isDescriptor ? ", so the module is left out" : ", so the file is left out"));
    m_Opened = Json();
    return m_Opened;
}

void KM_JSONManager::ImportModules_Mod() {
    const std::string mods = Files::DataFolder() + "/" + Layout::module_ModPath;
    // In name order, not as the disk happens to list them, so that every machine finds the modules alike.
    for (const std::string& name : Files::ListFolders(mods)) {
        const std::string folder = mods + "/" + name;
        const std::string descriptor = folder + "/" + Layout::json_ModDataPath;
        if (!Files::Exists(descriptor)) continue;
        // The game writes into a module's folder, so it must lie in Mods.
        if (!LinkOutOf(mods, folder).empty()) {
            Log::Warning("module {}, {}/{}: links to a place outside {}, so the game leaves the module out", name,
                         Layout::module_ModPath, name, Layout::module_ModPath);
            continue;
        }
        ImportNewModule(descriptor, folder);
    }
}

void KM_JSONManager::ImportNewModule(const std::string& modDataFilePath, const std::string& modFolderPath) {
    m_ModuleName = modFolderPath.substr(modFolderPath.rfind('/') + 1);
    m_KeepsParsed = false;
    m_Meant.clear();
    if (const std::string link = LinkOutOf(modFolderPath, modDataFilePath); !link.empty()) {
        m_FileName = link;
        return Complain({}, "links to a place outside the module's folder, so the game leaves the module out");
    }
    Json descriptor = OpenFile(Files::Read(modDataFilePath).value_or(""), Layout::json_ModDataPath);
    if (descriptor.IsNull()) return;
    const std::string name = descriptor["data"]["mod_name"].AsString();
    if (name.empty()) return Complain("mod_name", "the module has no name");
    m_ModuleName = name;
    // Both are offered, but the picker shows them alike.
    if (const KM_SO_Module* twin = moduleDatabase->GetModuleByID_Mod(name)) {
        const auto folderOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
        Complain("mod_name", fmt::format("the module in {}/{} has this name too, so the picker shows the two alike",
                                         Layout::module_ModPath, folderOf(twin->mod_folderPath)));
    }

    auto* module = Assets::Create<KM_SO_Module>(name);
    module->modName = name;
    module->mod_folderPath = modFolderPath;
    module->mod_data = descriptor.Dump();
    for (const Json::Member& member : descriptor["data"]["mandatory_files"].Members()) {
        if (std::ranges::none_of(ModuleFile::All(),
                                 [&](const ModuleFile& file) { return member.key == file.descriptorKey; }))
            Complain("mandatory_files", fmt::format("\"{}\" is none of {}", member.key, KindsOfFile()));
    }
    bool completed = false;
    for (const ModuleFile& file : ModuleFile::All()) {
        const bool isAbsent =
            IsSuppliedWhenAbsent(file) && !descriptor["data"]["mandatory_files"].Has(file.descriptorKey);
        if (isAbsent) file.ListIn(descriptor);
        completed |= isAbsent;
        // A listed relic file that is missing is named, not made: only the card files are made where they are listed.
        const bool makesMissing =
            isAbsent || (IsSuppliedWhenAbsent(file) && file.text != &KM_SO_Module::relic_data_Asset);
        ReadListedFiles(*module, file, descriptor["data"]["mandatory_files"], makesMissing, !isAbsent);
    }
    if (completed)
        module->mod_data =
            KM_EditorUtility::SaveTextFile_Mod(modDataFilePath, descriptor.Dump()).value_or(descriptor.Dump());
    for (const auto& [name, hint] : UnlistedFiles(modFolderPath, descriptor["data"]["mandatory_files"], m_Meant)) {
        m_FileName = name;
        Complain({}, "no list of mod_data.json names it, so the game does not read it" + hint);
    }
    for (const std::string& picture : PicturesInNoFolder(modFolderPath)) {
        m_FileName = picture;
        Complain({}, fmt::format("it is in no folder that the game reads pictures from, so it is not read (they are "
                                 "{})",
                                 Join(PictureFolders(), ", ")));
    }

    const std::string cover = modFolderPath + "/" + Layout::mod_modCoverPath;
    if (std::optional<Pixels> pixels =
            Files::Exists(cover) ? KM_ImageImporter::ReadPicture(*module, cover) : std::nullopt) {
        module->mod_cover_image = std::make_shared<Texture>(StretchedTo(*pixels, kCoverSide));
    }
    moduleDatabase->AddModule_Mod(module);
}

void KM_JSONManager::ReadListedFiles(KM_SO_Module& module, const ModuleFile& file, const Json& lists, bool makesMissing,
                                     bool isListed) {
    const Json& listed = lists[file.descriptorKey];
    // A list that is none reads the kind's own file, as a key left out does; the line stands for that file too.
    const Json standardOnly = Json::Array({Json(file.StandardEntry())});
    const bool isNoList = !listed.IsNull() && !listed.IsArray();
    const Json& entries = isNoList ? standardOnly : listed;
    if (isNoList) {
        m_Meant.insert(file.standardName);
        Complain(file.descriptorKey, fmt::format("{} is not a list of file names, so the game reads {}",
                                                 listed.Dump().substr(0, 40), file.standardName));
    }
    std::string lastRead;
    bool isLost = isListed && !entries.Items().empty();
    if (isListed && entries.IsArray() && entries.Items().empty()) {
        const std::string standard =
            fmt::format("{}/{}/{}", module.mod_folderPath, Layout::json_folderPath, file.standardName);
        // The kind's own file, there but unlisted, is what the list was meant to name: this line stands for it.
        const bool isThere = Files::Exists(standard) && !IsListed(lists, file.standardName);
        if (isThere) m_Meant.insert(file.standardName);
        Complain(file.descriptorKey,
                 fmt::format("lists no file, so the game reads none of this kind{}",
                             isThere ? fmt::format("; there is {}, which no list names", file.standardName) : ""));
    }
    for (const Json& entry : entries.Items()) {
        if (!Files::IsPlainName(entry.AsString())) {
            Complain(file.descriptorKey, entry.Dump() + " is not a plain file name");
            continue;
        }
        const std::string name = entry.AsString() + ".json";
        const std::string path = fmt::format("{}/{}/{}", module.mod_folderPath, Layout::json_folderPath, name);
        // Neither read nor written: what it holds is not the module's.
        if (IsLedOut(module, path)) {
            isLost = isListed;
            continue;
        }
        const bool isMissing = !Files::Exists(path);
        const auto lookAlike = [&] { return LookAlike(module.mod_folderPath, entry.AsString(), file, lists, m_Meant); };
        std::string alike = isMissing ? lookAlike() : "";
        // The template is written where the list says, as the card files always were; the line says so.
        if (makesMissing && isMissing) KM_EditorUtility::SaveTextFile_Mod(path, file.emptyText);
        std::optional<std::string> text = Files::Read(path);
        // Written empty at an earlier launch, it is read in silence, though the modder's file is elsewhere. An empty
        // file is small: a large one is not read twice to find that out.
        const bool isLeftEmpty = makesMissing && !isMissing && text && text->size() <= kLargestEmptyFile &&
                                 Json::Parse(*text) == Json::Parse(file.emptyText);
        const bool isEmptyInstead = isListed && isLeftEmpty && !(alike = lookAlike()).empty();
        if (isEmptyInstead) {
            Complain(file.descriptorKey, fmt::format("{} is empty{}", name, alike));
        } else if (text && isMissing && isListed) {
            Complain(file.descriptorKey,
                     fmt::format("{} was not there, so the game wrote an empty one and read that{}", name, alike));
        } else if (!text && isMissing) {
            Complain(file.descriptorKey, fmt::format("{} is not there, so it is left out{}", name, alike));
        } else if (!text) {
            Complain(file.descriptorKey, fmt::format("cannot read {}, so it is left out", name));
        }
        if (!text) continue;
        module.*file.text = std::move(*text);
        module.readFrom[file.standardName] = lastRead = name;
        isLost = isListed && (isMissing || isEmptyInstead);
    }
    if (isLost) module.lostFiles.insert(file.standardName);
    if (Count(entries.Items()) > 1 && !lastRead.empty())
        Complain(file.descriptorKey,
                 fmt::format("lists {} files; they are read in turn, and the last read, {}, replaces the others",
                             Count(entries.Items()), lastRead));
}

void KM_JSONManager::LoadDialogFile_Base(const std::string& text, const std::string& moduleName) {
    Json document = OpenFile(text, Layout::json_DialogPath);
    if (!document.IsNull()) KM_Localizer::textContentNodeGroupList().push_back({moduleName, std::move(document)});
}

void KM_JSONManager::ModifyTextContent_Mod(const std::string& textContentID, const std::string& editedText,
                                           const std::string& languageCode, const std::string& moduleName) {
    EditTexts(moduleName, [&](Json& texts) { texts.At(textContentID).Set(languageCode, editedText); });
}

void KM_JSONManager::SwitchTextContent_Mod(const std::string& oldTextContentID, const std::string& newTextContentID,
                                           const std::string& moduleName) {
    // Moving a text onto its own key and removing the old key would lose it.
    if (oldTextContentID == newTextContentID) return;
    EditTexts(moduleName, [&](Json& texts) {
        if (texts.Has(oldTextContentID)) texts.Set(newTextContentID, texts[oldTextContentID]).Remove(oldTextContentID);
    });
}

void KM_JSONManager::CopyTextContent_Mod(const std::string& oldTextContentID, const std::string& newTextContentID,
                                         const std::string& moduleName) {
    bool found = false;
    EditTexts(moduleName, [&](Json& texts) {
        if (!texts.Has(oldTextContentID)) return;
        texts.Set(newTextContentID, texts[oldTextContentID]);
        found = true;
    });
    if (!found) Log::Info("Text Content Missing");
}

void KM_JSONManager::RemoveTextContent_Mod(const std::string& textContentID, const std::string& moduleName) {
    EditTexts(moduleName, [&](Json& texts) { texts.Remove(textContentID); });
}
