/*
 * Reads, changes and lists files through POSIX calls and std::filesystem, and holds the paths of
 * the program's folders. Open fills the shared Folders and takes the lock, so it has to run before
 * the folder getters are of use. Failed changes go through Complain, which logs them and returns
 * false, while Open and CreateTemporaryFolder throw. Write goes by way of a temporary file and a
 * rename, and the three listings share one template.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/world/log.h"
#include "engine/world/service.h"

namespace fs = std::filesystem;

namespace {

// Owns one open file and closes it at the end of its life. A failed open leaves a negative number,
// on which Sync, Lock and Write return false. O_CLOEXEC keeps programs started from this process
// from inheriting the file, and the lock with it. Copies are ruled out because two owners would
// close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_File(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_File);
    }
    bool IsOpen() const { return m_File >= 0; }
    bool Sync() const { return fsync(m_File) == 0; }
    bool Lock() const { return flock(m_File, LOCK_EX | LOCK_NB) == 0; }
    // A single call may take only part of the bytes, so the rest is offered again: when 6 of 10
    // are taken, the loop goes on with 4. A call interrupted by a signal is repeated. Empty input
    // succeeds on an open file.
    bool Write(std::string_view bytes) const {
        while (IsOpen() && !bytes.empty()) {
            const ssize_t written = write(m_File, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
        return IsOpen();
    }

private:
    int m_File;
};

// Filled by Open. The data folder stays claimed for as long as `lock` keeps its descriptor open.
struct Folders {
    std::string data, assets, baked;
    std::optional<Descriptor> lock;
};

bool Complain(const char* verb, const std::string& path, const std::string& reason) {
    Log::Warning("cannot {} {}: {}", verb, path, reason);
    return false;
}

// A bare name such as "a.json" has no parent, so its folder is the working one, ".".
std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// A relative XDG_DATA_HOME is passed over in favour of HOME, as the XDG rules ask.
std::string DefaultDataFolder() {
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && base[0] == '/') return base + std::string("/velmoor");
    if (const char* home = std::getenv("HOME"); home && *home) return home + std::string("/.local/share/velmoor");
    throw std::runtime_error("HOME is not set: name a folder for saves with --data-dir");
}

// A folder that cannot be opened gives an empty list, and an error on the way ends the list with
// the names found so far. The recursive iterator yields paths such as "a/b.json". An empty
// `ending` fits every name.
template <class Iterator>
std::vector<std::string> List(const std::string& folder, bool wantFolders, std::string_view ending = {}) {
    std::vector<std::string> names;
    std::error_code error, ignored;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        const bool fits = wantFolders ? entry->is_directory(ignored) : entry->is_regular_file(ignored);
        if (fits && entry->path().native().ends_with(ending)) names.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

void Files::Open(const std::string& dataFolder, const std::string& assetFolder) {
    Folders& folders = Service<Folders>();
    const std::string program = fs::canonical("/proc/self/exe").parent_path();
    folders.assets = assetFolder.empty() ? program + "/assets" : assetFolder;
    // Baked files lie beside the default assets, but inside a folder that was named: "/x" gives
    // "/x/baked".
    folders.baked = assetFolder.empty() ? program + "/baked" : assetFolder + "/baked";
    if (!IsFolder(folders.assets)) throw std::runtime_error("the asset folder " + folders.assets + " is missing");

    // Made absolute, so that a later change of the working folder does not move it.
    folders.data = fs::absolute(dataFolder.empty() ? DefaultDataFolder() : dataFolder);
    std::error_code ignored;
    // The error can be ignored here: without the folder, opening the lock file below fails and is
    // reported.
    fs::create_directories(folders.data, ignored);
    folders.lock.emplace(folders.data + "/lock", O_WRONLY | O_CREAT);
    // An existing lock file may open even where the folder takes no new files, hence the second
    // test. It is skipped when the open failed, which leaves errno from that open for the message.
    if (!folders.lock->IsOpen() || access(folders.data.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + folders.data + ": " + std::strerror(errno));
    }
    if (!folders.lock->Lock())
        throw std::runtime_error("the game is already running on the data folder " + folders.data);
}

const std::string& Files::DataFolder() {
    return Service<Folders>().data;
}
const std::string& Files::AssetFolder() {
    return Service<Folders>().assets;
}
const std::string& Files::BakedFolder() {
    return Service<Folders>().baked;
}

// Follows links, so a link to something missing does not exist here, though IsLink is true for it.
bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool Files::IsLink(const std::string& path) {
    std::error_code ignored;
    return fs::is_symlink(path, ignored);
}

std::string Files::RealPath(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    return error ? path : real.string();
}

// An empty file gives an empty string, not nullopt. A file that has shrunk since its size was
// taken fails the read and gives nullopt.
std::optional<std::string> Files::Read(const std::string& path, size_t maxBytes) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    if (!CreateFolder(FolderOf(path))) return false;
    // In the same folder as the target, because rename replaces a file in one step only within a
    // file system. The bytes are synced before the rename, so the name never leads to a
    // half-written file after a crash.
    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.Write(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        return Complain("write", path, reason);
    }
    // The rename is an entry in the folder, so the folder is synced too for it to outlast a power
    // cut.
    Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    if (!CreateFolder(FolderOf(path))) return false;
    // Unlike Write, this neither syncs nor undoes: a failure may leave part of the bytes in the
    // file. The descriptor closes at the end of the whole expression, after errno has been read.
    return Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes) ||
           Complain("write", path, std::strerror(errno));
}

bool Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error || Complain("create", path, error.message());
}

bool Files::Move(const std::string& from, const std::string& to) {
    // Without this test, rename would silently replace an existing file.
    if (Exists(to)) return Complain("move", from, to + " exists");
    return rename(from.c_str(), to.c_str()) == 0 || Complain("move", from, std::strerror(errno));
}

// Removing what is not there counts as success.
bool Files::Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error || Complain("remove", path, error.message());
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
    return List<fs::directory_iterator>(folder, false);
}
std::vector<std::string> Files::ListFolders(const std::string& folder) {
    return List<fs::directory_iterator>(folder, true);
}
std::vector<std::string> Files::ListTree(const std::string& folder, std::string_view ending) {
    return List<fs::recursive_directory_iterator>(folder, false, ending);
}

bool Files::IsPlainName(std::string_view name) {
    // The length of 3 is given because the set itself holds a zero character, which would
    // otherwise end it. "a..b" passes, "a/b" does not.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

Json Files::ReadAsset(const std::string& path) {
    // Stands when Read fails; Parse gets the string to put its own reason in.
    std::string problem = "cannot be read";
    if (const std::optional<std::string> text = Read(path)) {
        if (std::optional<Json> json = Json::Parse(*text, &problem)) return std::move(*json);
    }
    Log::Error("{}: {}", path, problem);
    return {};
}

std::string Files::CreateTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "velmoor-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so `path` then names the new folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    return path;
}
