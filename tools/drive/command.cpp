/*
 * Keeps the table of driver commands, runs the game for them and turns pieces of work into JSON
 * figures. Commands enter the table during static initialisation. Measure wraps one piece of work;
 * RunJobs calls it in forked processes that hand their figures back through files, and SumFigures
 * folds such results into one object.
 */
#include "drive/command.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "engine/platform/files.h"
#include "engine/platform/sanitizer_settings.h"

namespace {

// Built on first use, so registrations from other files' static initialisers find it ready in
// whatever order they run.
std::vector<DriveCommands::Entry>& Commands() {
    static std::vector<DriveCommands::Entry> commands;
    return commands;
}

void Raise(Json& figures, const std::string& name, int64_t by) {
    figures.Set(name, figures[name].AsInt64() + by);
}

}  // namespace

bool DriveCommands::Add(const char* name, const char* help, Function run) {
    Commands().push_back({name, help, run});
    return true;
}

const std::vector<DriveCommands::Entry>& DriveCommands::All() {
    return Commands();
}

Playthrough::Playthrough(const DriveOptions& drive, bool withPictures)
    : options(GameOptions()), m_IsTemporary(drive.dataFolder.empty()) {
    options.dataFolder = m_IsTemporary ? Files::CreateTemporaryFolder() : drive.dataFolder;
    options.display = withPictures ? ApplicationOptions::Display::Offscreen : ApplicationOptions::Display::None;
    options.scene = drive.scene;
    options.size = drive.size;
    options.seed = drive.seed;
    options.locale = drive.language.empty() ? "en" : drive.language;
    options.sound = false;
    options.log = drive.log;
    options.cheats = drive.cheats;
}

Playthrough::~Playthrough() {
    m_Application.reset();
    if (m_IsTemporary) Files::Remove(options.dataFolder);
}

void Playthrough::Stop() {
    m_Player.reset();
    m_Application.reset();
}

Player& Playthrough::Start() {
    // Assigning alone would build the second application while the first still lives.
    Stop();
    m_Application = std::make_unique<Application>(options);
    m_Player.emplace(*m_Application).Step();
    return *m_Player;
}

Player& Playthrough::Hands() {
    return m_Player ? *m_Player : Start();
}

Json Measure(const std::function<Json()>& work) {
    const int errorsBefore = Log::ErrorCount();
    Json figures = Json::Object();
    int stalls = 0;
    try {
        figures = work();
    } catch (const Stall& stall) {
        std::fprintf(stderr, "stall: %s\n", stall.what());
        stalls = 1;
    } catch (const std::exception& error) {
        // Logging is what counts the exception as an error below; the figures stay empty, as the
        // work returned none.
        Log::Error("{}", error.what());
    }
    Raise(figures, "errors", Log::ErrorCount() - errorsBefore);
    Raise(figures, "stalls", stalls);
    return figures;
}

std::vector<Json> RunJobs(const std::string& title, int count, int jobs, const std::function<Json(int)>& work) {
    const std::string folder = Files::CreateTemporaryFolder();
    const auto resultFile = [&](int index) { return fmt::format("{}/{}.json", folder, index); };
    int started = 0;
    for (int finished = 0; finished < count; ++finished) {
        // The jobs running now number started - finished. With 5 to do, 2 at a time, 0 and 1
        // start, and 2 follows once either ends.
        for (; started < count && started - finished < std::max(jobs, 1); ++started) {
            // Text still buffered at the fork would be copied into the child and printed twice.
            std::fflush(nullptr);
            if (fork() != 0) continue;
            Json figures = Measure([&] { return work(started); });
            // The job ends by _exit, which the leak checker does not see: it looks for leaks here instead.
            if (ReportLeaks()) Raise(figures, "errors", 1);
            Files::Append(resultFile(started), figures.Dump());
            std::fflush(nullptr);
            // Keeps the child out of the parent's loop and exit handlers. It flushes nothing,
            // hence the call above.
            _exit(0);
        }
        wait(nullptr);
        const int step = std::max(count / 10, 1);
        if ((finished + 1) % step == 0) std::fprintf(stderr, "%s: %d of %d\n", title.c_str(), finished + 1, count);
    }

    std::vector<Json> results;
    for (int index = 0; index < count; ++index) {
        // A job that died before writing leaves nothing to parse; one error stands in for it, so
        // results[i] still belongs to index i.
        const std::optional<Json> result = Json::Parse(Files::Read(resultFile(index)).value_or(""));
        if (!result) std::fprintf(stderr, "error: %s %d crashed\n", title.c_str(), index);
        results.push_back(result.value_or(Json::Object({{"errors", 1}})));
    }
    Files::Remove(folder);
    return results;
}

Json SumFigures(const std::vector<Json>& results) {
    Json sums = Json::Object();
    for (const Json& result : results) {
        for (const auto& [name, value] : result.Members()) {
            // Nested objects and texts are passed over; a name missing from some results is still
            // summed over the rest.
            if (value.IsNumber()) Raise(sums, name, value.AsInt64());
        }
    }
    return sums;
}
