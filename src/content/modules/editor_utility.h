#pragma once

#include <string>

/// Saves the files of a module.
struct KM_EditorUtility {
    /// Writes the JSON text pretty-printed, and returns that form for the module to keep.
    static std::string SaveTextFile_Mod(const std::string& fileLocation, const std::string& textAssetContent);
    /// Has no effect: the files of built-in modules are never written.
    static void SaveTextFile_Base(const std::string& targetTextAsset, const std::string& textAssetContent);
};
