#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

/// Files and folders. Nothing here throws; a change that fails is logged as a warning and returns false.
class Files {
public:
    /// The player's folder: preferences, mods, maps and the log.
    static const std::string& DataFolder();
    static const std::string& AssetFolder();
    /// What the build made from the assets.
    static const std::string& BakedFolder();

    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    /// A symbolic link, whether or not what it names exists.
    static bool IsLink(const std::string& path);
    /// Where the path leads once every link in it is followed, as far as it exists; the rest is joined on as written.
    static std::string RealPath(const std::string& path);
    /// Empty for what is not a regular file, cannot be read or is larger than `maxBytes`.
    static std::optional<std::string> Read(const std::string& path, size_t maxBytes = 64 << 20);
    /// All or nothing: the old file stays whole unless the new one is on the disk. Makes missing folders.
    static bool Write(const std::string& path, std::string_view bytes);
    static bool Append(const std::string& path, std::string_view bytes);
    static bool CreateFolder(const std::string& path);
    /// Refuses to replace something that exists.
    static bool Move(const std::string& from, const std::string& to);
    /// A file, or a folder with all that is in it.
    static bool Remove(const std::string& path);

    /// Sorted names, without the folder.
    static std::vector<std::string> ListFiles(const std::string& folder);
    static std::vector<std::string> ListFolders(const std::string& folder);
    /// Sorted paths, relative to the folder, of the files below it with that ending.
    static std::vector<std::string> ListTree(const std::string& folder, std::string_view ending);

    /// True for a name that stays inside the folder it is joined to: not empty, "." or "..", and without separators.
    static bool IsPlainName(std::string_view name);
    /// One of the game's own JSON files; a missing or malformed one is an error and reads as null.
    static Json ReadAsset(const std::string& path);

    static std::string CreateTemporaryFolder();
    /// Finds the folders and claims the data folder (by the XDG rules when empty). Throws if it cannot be used.
    static void Open(const std::string& dataFolder, const std::string& assetFolder);
};
