#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/map_fwd.h"

namespace Kesh::Qyv::LevelEditor {

/// Saved maps: one file per map, "<name>.map" in the folder "Map" of the player's data folder. A file is a binary
/// stream holding a single string, the map record's indented JSON.
class KM_MapSaveLoad {
public:
    static constexpr const char* m_MapDirectory = "/Map/";
    static constexpr const char* m_MapFileType = ".map";

    /// Names the record `mapName` and writes it. False, with the reason in `LastProblem`, for a name that would leave
    /// the folder (one holding a slash or a backslash; dots stay in it, ".map" follows them) or a write that failed;
    /// the old file then stays whole.
    static bool SaveMap(KM_MapData& mapData, const std::string& mapName);
    /// `mapName` as the listing gives it, extension included. Null, with the reason in `LastProblem`, for a missing
    /// or damaged file: "MAP NOT FOUND!" when there is none.
    static std::shared_ptr<KM_MapData> LoadMap(const std::string& mapName);
    /// The saved maps' file names, extension included, sorted.
    static std::vector<std::string> GetAllSavedMapNames();

    /// Why the last save or load was refused, for the window to show; empty after one that worked.
    static const std::string& LastProblem();

    /// The folder's path, without the final separator.
    static std::string MapFolder();
    /// Why a name cannot be saved under or loaded from, or an empty text.
    static std::string FindNameFault(const std::string& name);

    /// The stream's bytes for a text, and back. The reader also takes other object ids and header ids.
    static std::string WrapText(const std::string& text);
    static std::optional<std::string> UnwrapText(const std::string& bytes, std::string& problem);
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_MapSaveLoad;
