/*
 * Ties each content file of a module to its descriptor key, its standard name and the member that
 * holds its text, and uses that table to locate and save the files. Saving goes through the
 * descriptor first, then the content file, and refuses paths that a link leads out of the module's
 * folder. ParsedFiles keeps parsed documents so that several readers can share one parse, either
 * directly or through the files that a Used object puts in use.
 */
#include "content/modules/module_files.h"

#include "content/modules/editor_utility.h"
#include "content/modules/file_directory_manager.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"

namespace {

using Layout = KM_FileDirectoryManager;
constexpr const char* kEmpty = R"({"data":{}})";

// The key and the file name are separate things: "title" is the descriptor's key for
// event_title.json.
constexpr ModuleFile kFiles[] = {
    {"content", Layout::json_ContentPath, &KM_SO_Module::event_content_Asset, kEmpty},
    {"scenario", Layout::json_ScenarioPath, &KM_SO_Module::scenarioAsset, kEmpty},
    {"title", Layout::json_TitlePath, &KM_SO_Module::event_title_Asset, kEmpty},
    {"dialog", Layout::json_DialogPath, &KM_SO_Module::dialogAsset, kEmpty},
    {"relic_data", Layout::json_RelicDataPath, &KM_SO_Module::relic_data_Asset, kEmpty},
    {"utility_data", Layout::json_UtilityDataPath, &KM_SO_Module::utility_data_Asset, kEmpty},
    {"spell_data", Layout::json_SpellDataPath, &KM_SO_Module::spell_data_Asset, kEmpty},
    {"squad_data", Layout::json_SquadDataPath, &KM_SO_Module::squad_data_Asset,
     R"({"data":{"player_squad":{},"enemy_squad":{}}})"},
};

}  // namespace

std::span<const ModuleFile> ModuleFile::All() {
    return kFiles;
}

// Finds the entry by comparing pointers to members. A member outside the table is a programming
// error and throws.
const ModuleFile& ModuleFile::For(std::string KM_SO_Module::*text) {
    const ModuleFile* found = std::ranges::find(kFiles, text, &ModuleFile::text);
    if (found == std::end(kFiles)) throw std::logic_error("that member of a module is no content file");
    return *found;
}

// Cuts at the last dot, so "relic_data.json" becomes "relic_data".
std::string ModuleFile::StandardEntry() const {
    const std::string name = standardName;
    return name.substr(0, name.rfind('.'));
}

// Starts from the standard name and lets each acceptable entry replace it: if "a" and "b" are
// listed and both are plain names, the result ends in json/b.json. Entries that are not plain
// names are passed over, and an unreadable descriptor gives the standard name.
std::string ModuleFile::PathIn(const KM_SO_Module& module) const {
    const Json descriptor = Json::Parse(module.mod_data).value_or(Json());
    std::string name = StandardEntry();
    for (const Json& entry : descriptor["data"]["mandatory_files"][descriptorKey].Items()) {
        if (Files::IsPlainName(entry.AsString())) name = entry.AsString();
    }
    return fmt::format("{}/{}/{}.json", module.mod_folderPath, Layout::json_folderPath, name);
}

void ModuleFile::ListIn(Json& descriptor) const {
    descriptor.At("data").At("mandatory_files").Set(descriptorKey, Json::Array({StandardEntry()}));
}

bool ModuleFile::SaveDescriptor(KM_SO_Module& module, const Json& descriptor) {
    const std::string path = module.mod_folderPath + "/" + Layout::json_ModDataPath;
    // Nothing is written through a link out of the module's folder.
    if (IsLedOut(module, path)) return false;
    const std::optional<std::string> saved = KM_EditorUtility::SaveTextFile_Mod(path, descriptor.Dump());
    // The record changes only after the write has worked, so mod_data still matches the file after
    // a failure.
    if (saved) module.mod_data = *saved;
    return saved.has_value();
}

bool ModuleFile::Save(KM_SO_Module& module, const Json& document) const {
    // An empty folder path marks a built-in module, which is not written.
    if (module.mod_folderPath.empty()) return false;
    Json descriptor = Json::Parse(module.mod_data).value_or(Json());
    // Must come before PathIn is used below, which reads the descriptor text that SaveDescriptor
    // has just renewed.
    if (descriptor["data"]["mandatory_files"][descriptorKey].Items().empty()) {
        ListIn(descriptor);
        if (!SaveDescriptor(module, descriptor)) return false;
    }
    if (IsLedOut(module, PathIn(module))) return false;
    const std::optional<std::string> saved = KM_EditorUtility::SaveTextFile_Mod(PathIn(module), document.Dump());
    if (saved) module.*text = *saved;
    return saved.has_value();
}

std::string LinkOutOf(const std::string& folder, const std::string& path) {
    // The added slash keeps a sibling out: "Mods/ab" does not count as lying below "Mods/a".
    if (!path.starts_with(folder + "/")) return {};
    // Links are compared with the folder's real path, so a module folder that is itself reached
    // through a link is not taken for one leading out.
    const std::string inside = Files::RealPath(folder);
    std::string at = folder;
    for (const std::string& part : Split(path.substr(folder.size() + 1), '/')) {
        at += "/" + part;
        // Only links need resolving. If "images" in the folder links elsewhere, the path
        // "images/head/x.png" gives "images", while a link to another place within the folder is
        // walked past.
        if (!Files::IsLink(at)) continue;
        const std::string real = Files::RealPath(at);
        if (real != inside && !real.starts_with(inside + "/")) return at.substr(folder.size() + 1);
    }
    return {};
}

bool IsLedOut(const KM_SO_Module& module, const std::string& path) {
    if (module.mod_folderPath.empty()) return false;
    const std::string link = LinkOutOf(module.mod_folderPath, path);
    if (link.empty()) return false;
    // The insertion succeeds only for a link not seen before, which limits the warning to once per
    // link and module. linksOut is mutable so that this works on a const module.
    if (module.linksOut.insert(link).second)
        Log::Warning("module {}, {}: links to a place outside the module's folder, so the game leaves it out",
                     module.modName, link);
    return true;
}

namespace {

// The files of the innermost living Used, not owned; null when there is none.
ParsedFiles* g_InUse = nullptr;

}  // namespace

// The key is the text's address and length, not its content, which makes a repeated lookup cheap.
// Failures are kept too, so a later caller still gets the error without a new parse. Map entries
// don't move, so returned pointers stay good while more texts are added.
const Json* ParsedFiles::Parse(const std::string& text, std::string* error) {
    auto [place, isNew] = m_Documents.try_emplace({text.data(), text.size()});
    Parsed& parsed = place->second;
    if (isNew) parsed.document = Json::Parse(text, &parsed.error);
    if (error && !parsed.document) *error = parsed.error;
    return parsed.document ? &*parsed.document : nullptr;
}

// Remembers the files that were in use before, so that uses can nest. They must end in the reverse
// order of their start, as scopes do.
ParsedFiles::Used::Used(ParsedFiles& files) : m_Outer(std::exchange(g_InUse, &files)) {}

ParsedFiles::Used::~Used() {
    g_InUse = m_Outer;
}

const Json* ParsedFiles::Of(const std::string& text) {
    if (g_InUse) return g_InUse->Parse(text);
    static std::optional<Json> unkept;
    unkept = Json::Parse(text);
    return unkept ? &*unkept : nullptr;
}
