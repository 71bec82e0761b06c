#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/modules/module.h"
#include "engine/data/json.h"

/// One of the eight content files that a module can have.
struct ModuleFile {
    const char* descriptorKey;
    const char* standardName;
    std::string KM_SO_Module::*text;
    const char* emptyText;

    /// In the order in which a descriptor is read.
    static std::span<const ModuleFile> All();
    /// `ModuleFile::For(&KM_SO_Module::relic_data_Asset)`
    static const ModuleFile& For(std::string KM_SO_Module::*text);

    /// The standard name as a descriptor lists it: without ".json".
    std::string StandardEntry() const;
    /// Where a folder module keeps it: under the name that its descriptor lists last, else the standard one.
    std::string PathIn(const KM_SO_Module& module) const;
    /// Makes the descriptor name the standard file.
    void ListIn(Json& descriptor) const;
    /// Writes the file of a folder module, and only if that worked keeps the new text in the record.
    /// A descriptor that names no such file is made to, or it would never be loaded.
    bool Save(KM_SO_Module& module, const Json& document) const;
    static bool SaveDescriptor(KM_SO_Module& module, const Json& descriptor);
};

/// The first part of `path` (the folder's own or a path below it), from the folder down, that is a symbolic link to a
/// place outside the folder, relative to the folder; empty when the whole path stays inside. A module reads and writes
/// only what lies inside its own folder.
std::string LinkOutOf(const std::string& folder, const std::string& path);

/// True when the path of a folder module leads out of its folder through a link; the first time for a link, with a
/// line that names it.
bool IsLedOut(const KM_SO_Module& module, const std::string& path);

/// Module files parsed once, however many readers and checks look through them.
class ParsedFiles {
public:
    /// The text parsed, or null when it is not JSON, saying why in `error`. Kept here until Clear, under the text's
    /// place: the text must stay as it is until then.
    const Json* Parse(const std::string& text, std::string* error = nullptr);
    void Clear() { m_Documents.clear(); }

    /// Has Of look in these files while it lasts.
    class Used {
    public:
        explicit Used(ParsedFiles& files);
        ~Used();
        Used(const Used&) = delete;
        Used& operator=(const Used&) = delete;

    private:
        ParsedFiles* m_Outer;
    };
    /// Through the files in use; with none, parsed anew and good until the next call.
    static const Json* Of(const std::string& text);

private:
    struct Parsed {
        std::optional<Json> document;
        std::string error;
    };
    std::map<std::pair<const char*, size_t>, Parsed> m_Documents;
};
