#pragma once

#include <optional>
#include <string>

/// Saves the files of a module.
struct KM_EditorUtility {
    /// Writes the JSON text indented with tabs, and returns that form for the module to keep.
    /// Nothing, with the old file left whole, when the text is no JSON or cannot be written.
    static std::optional<std::string> SaveTextFile_Mod(const std::string& fileLocation,
                                                       const std::string& textAssetContent);
    /// Has no effect: the files of built-in modules are never written.
    static void SaveTextFile_Base(const std::string&, const std::string&) {}
};
