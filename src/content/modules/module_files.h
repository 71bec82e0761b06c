#pragma once

#include <span>
#include <string>

#include "content/modules/module.h"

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
