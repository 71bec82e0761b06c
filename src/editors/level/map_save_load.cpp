#include "editors/level/map_save_load.h"

#include "battle/map/map_data.h"
#include "engine/data/serializer.h"
#include "engine/platform/files.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaders = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
/// The longest text a 7-bit length of five bytes can give without overflowing a signed 32-bit number.
constexpr int kMaxLengthBytes = 5;
constexpr int kIndent = 4;
constexpr const char* kNotFound = "MAP NOT FOUND!";

struct LastMapProblem {
    std::string text;
};

/// Keeps the reason for the window that asked, and logs it. A player's bad file or name is no fault of the game.
void Refuse(std::string text) {
    Log::Warning("{}", text);
    Service<LastMapProblem>().text = std::move(text);
}

void PutInt(std::string& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
}

/// Reads the stream front to back; any read past its end fails it.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool Byte(uint8_t& value) {
        if (m_At >= m_Bytes.size()) return false;
        value = static_cast<uint8_t>(m_Bytes[m_At++]);
        return true;
    }
    bool Int(int32_t& value) {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint8_t byte = 0;
            if (!Byte(byte)) return false;
            bits |= uint32_t{byte} << shift;
        }
        value = static_cast<int32_t>(bits);
        return true;
    }
    bool Length(int64_t& value) {
        value = 0;
        for (int index = 0; index < kMaxLengthBytes; ++index) {
            uint8_t byte = 0;
            if (!Byte(byte)) return false;
            value |= int64_t{byte & 0x7f} << (7 * index);
            if ((byte & 0x80) == 0) return value <= INT32_MAX;
        }
        return false;
    }
    bool Text(int64_t length, std::string& text) {
        if (length < 0 || static_cast<uint64_t>(length) > m_Bytes.size() - m_At) return false;
        text.assign(m_Bytes.substr(m_At, static_cast<size_t>(length)));
        m_At += static_cast<size_t>(length);
        return true;
    }
    bool AtEnd() const { return m_At == m_Bytes.size(); }

private:
    std::string_view m_Bytes;
    size_t m_At = 0;
};

}  // namespace

std::string KM_MapSaveLoad::MapFolder() {
    std::string folder = Files::DataFolder() + m_MapDirectory;
    folder.pop_back();
    return folder;
}

std::string KM_MapSaveLoad::FindNameFault(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        return "a map name cannot hold a slash";
    }
    return {};
}

std::string KM_MapSaveLoad::WrapText(const std::string& text) {
    std::string bytes;
    bytes.push_back(static_cast<char>(kSerializedStreamHeader));
    PutInt(bytes, kRootId);
    PutInt(bytes, kNoHeaders);
    PutInt(bytes, kMajorVersion);
    PutInt(bytes, kMinorVersion);
    bytes.push_back(static_cast<char>(kBinaryObjectString));
    PutInt(bytes, kRootId);
    for (uint32_t length = static_cast<uint32_t>(text.size());; length >>= 7) {
        const auto group = static_cast<uint8_t>(length & 0x7f);
        if (length < 0x80) {
            bytes.push_back(static_cast<char>(group));
            break;
        }
        bytes.push_back(static_cast<char>(group | 0x80));
    }
    bytes += text;
    bytes.push_back(static_cast<char>(kMessageEnd));
    return bytes;
}

std::optional<std::string> KM_MapSaveLoad::UnwrapText(const std::string& bytes, std::string& problem) {
    StreamReader reader(bytes);
    uint8_t type = 0;
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0, objectId = 0;
    if (!reader.Byte(type) || type != kSerializedStreamHeader || !reader.Int(rootId) || !reader.Int(headerId) ||
        !reader.Int(major) || !reader.Int(minor)) {
        problem = "it is not a saved map";
        return std::nullopt;
    }
    if (major != kMajorVersion || minor != kMinorVersion) {
        problem = fmt::format("its stream version {}.{} is unknown", major, minor);
        return std::nullopt;
    }
    if (!reader.Byte(type) || type != kBinaryObjectString || !reader.Int(objectId)) {
        problem = "it holds no map";
        return std::nullopt;
    }
    if (objectId != rootId) {
        problem = "its string is not the stream's root object";
        return std::nullopt;
    }
    int64_t length = 0;
    std::string text;
    if (!reader.Length(length) || !reader.Text(length, text)) {
        problem = "its text is cut short or its length is damaged";
        return std::nullopt;
    }
    if (!reader.Byte(type) || type != kMessageEnd || !reader.AtEnd()) {
        problem = "it does not end after its text";
        return std::nullopt;
    }
    return text;
}

const std::string& KM_MapSaveLoad::LastProblem() {
    return Service<LastMapProblem>().text;
}

bool KM_MapSaveLoad::SaveMap(KM_MapData& mapData, const std::string& mapName) {
    Service<LastMapProblem>().text.clear();
    // The name is a file's in the map folder: only a slash could lead it elsewhere, for ".map" follows it.
    if (const std::string fault = FindNameFault(mapName); !fault.empty()) {
        Refuse(fmt::format("The map \"{}\" was not saved: {}.", mapName, fault));
        return false;
    }
    std::string previousName = std::exchange(mapData.m_MapName, mapName);
    const std::string path = MapFolder() + "/" + mapName + m_MapFileType;
    if (!Files::Write(path, WrapText(ToJson(mapData).Dump(kIndent)))) {
        // A map that was not written keeps the name it had.
        mapData.m_MapName = std::move(previousName);
        Refuse(fmt::format("The map \"{}\" could not be written.", mapName));
        return false;
    }
    return true;
}

std::shared_ptr<KM_MapData> KM_MapSaveLoad::LoadMap(const std::string& mapName) {
    Service<LastMapProblem>().text.clear();
    // As for saving: the name may not lead out of the map folder.
    if (const std::string fault = FindNameFault(mapName); !fault.empty()) {
        Refuse(fmt::format("The map \"{}\" was not loaded: {}.", mapName, fault));
        return nullptr;
    }
    const std::string path = MapFolder() + "/" + mapName;
    if (!Files::Exists(path)) {
        Refuse(kNotFound);
        return nullptr;
    }
    const std::optional<std::string> bytes = Files::Read(path);
    std::string problem;
    auto map = std::make_shared<KM_MapData>();
    if (!bytes) {
        problem = "it cannot be read";
    } else if (const std::optional<std::string> text = UnwrapText(*bytes, problem)) {
        std::string parseError;
        const std::optional<Json> json = Json::Parse(*text, &parseError);
        if (!json) {
            problem = "its text is not JSON: " + parseError;
        } else if (!json->IsObject() || !FromJson(*json, *map)) {
            problem = "its text is not a map record";
        } else {
            // A record that would break the editor or a battle is refused as damaged.
            problem = map->FindFault();
        }
    }
    if (!problem.empty()) {
        Refuse(fmt::format("The map file \"{}\" is damaged: {}.", mapName, problem));
        return nullptr;
    }
    return map;
}

std::vector<std::string> KM_MapSaveLoad::GetAllSavedMapNames() {
    std::vector<std::string> names;
    const std::string folder = MapFolder();
    if (!Files::IsFolder(folder)) return names;
    // Sorted by name, so that the list reads the same on every machine.
    for (std::string& name : Files::ListFiles(folder)) {
        // A map saved under a dotted name is listed too, so that every saved map can be loaded again.
        if (std::ranges::count(name, '.') == 1 || name.ends_with(m_MapFileType)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Kesh::Qyv::LevelEditor
