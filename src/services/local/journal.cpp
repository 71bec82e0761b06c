/*
 * Appends JSON lines to files in the "Services" folder, checking the size of a journal before each
 * line is added.
 */
#include "services/local/journal.h"

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/world/time.h"

namespace {

constexpr std::uintmax_t LARGEST_JOURNAL_BYTES = 1 << 20;

void SetAsideIfLarge(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A journal that does not exist yet sets the error, so nothing is moved. The limit is
    // 1,048,576 bytes, and the line that crosses it still goes in.
    if (!error && size > LARGEST_JOURNAL_BYTES) std::filesystem::rename(path, path + ".old", error);
}

}  // namespace

std::string ServiceFilePath(const std::string& name) {
    return Files::DataFolder() + "/Services/" + name;
}

void AppendToJournal(const std::string& name, Json entry) {
    const std::string path = ServiceFilePath(name);
    Files::CreateFolder(ServiceFilePath(""));
    SetAsideIfLarge(path);
    entry.Set("time", static_cast<int64_t>(Time::Utc()));
    Files::Append(path, entry.Dump() + "\n");
}
