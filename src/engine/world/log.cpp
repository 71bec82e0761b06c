/*
 * Filters lines by level and repetition, then writes them to standard error and an optional file.
 * The file, the switches and the repeat counts live in the LogFile service, while the error count
 * and the kept texts are globals that the Take functions empty. ReportException turns the
 * exception being handled into an error line.
 */
#include "engine/world/log.h"

#include <cstdio>

#include "engine/world/ref.h"
#include "engine/world/service.h"

namespace {

/// A fault that repeats every frame must not fill the disk or the memory.
constexpr size_t kMostKept = 200;
constexpr int kMostRepeats = 5;
constexpr long kLargestFile = 8 << 20;

struct LogFile {
    std::FILE* file = nullptr;
    bool enabled = false;
    bool keepEnabled = false;
    std::map<std::string, int, std::less<>> repeats;

    ~LogFile() {
        if (file) std::fclose(file);
    }
    bool IsWornOut(std::string_view text) {
        // Clearing bounds the memory, at the price that a worn out text may be written again.
        if (repeats.size() > kMostKept) repeats.clear();
        // The count rises before the test, so the first five lines of the same text pass and the
        // sixth is dropped.
        return ++repeats[std::string(text)] > kMostRepeats;
    }
};

// These belong to the process: the driver and the tests read them after an application has ended.
int g_ErrorCount = 0;
std::vector<std::string> g_Errors;
std::vector<std::string> g_Warnings;

}  // namespace

void Log::Open(const std::string& path, bool keepEnabled) {
    LogFile& log = Service<LogFile>();
    // If opening fails the pointer is null, and Write skips the file.
    log.file = std::fopen(path.c_str(), "we");
    log.keepEnabled = keepEnabled;
}

void Log::Write(Level level, std::string_view text) {
    LogFile& log = Service<LogFile>();
    if (level == Level::Info && !IsEnabled()) return;
    // Counted ahead of the limits below, so the count can exceed both the kept texts and the lines
    // written.
    if (level == Level::Error) ++g_ErrorCount;
    if (level == Level::Note && log.IsWornOut(text)) return;
    if (level == Level::Warning || level == Level::Error) {
        std::vector<std::string>& kept = level == Level::Error ? g_Errors : g_Warnings;
        if (kept.size() < kMostKept) kept.emplace_back(text);
        if (log.IsWornOut(text)) return;
    }
    const char* prefix = level == Level::Error     ? "error: "
                         : level == Level::Warning ? "warning: "
                         : level == Level::Note    ? "note: "
                                                   : "";
    const std::string line = fmt::format("{}{}\n", prefix, text);
    // SetEnabled alone sends information lines only to the file; keepEnabled sends them to
    // standard error too.
    if (level != Level::Info || log.keepEnabled) std::fputs(line.c_str(), stderr);
    // The size is tested before writing, so the last line may run past the limit of 8388608 bytes.
    if (log.file && std::ftell(log.file) < kLargestFile) {
        std::fputs(line.c_str(), log.file);
        std::fflush(log.file);
    }
}

void Log::SetEnabled(bool enabled) {
    Service<LogFile>().enabled = enabled;
}
bool Log::IsEnabled() {
    return Service<LogFile>().enabled || Service<LogFile>().keepEnabled;
}
int Log::ErrorCount() {
    return g_ErrorCount;
}

std::vector<std::string> Log::TakeErrors() {
    g_ErrorCount = 0;
    return std::exchange(g_Errors, {});
}

std::vector<std::string> Log::TakeWarnings() {
    return std::exchange(g_Warnings, {});
}

void ReportException(const Entity* where) {
    const std::string place = where ? " in " + where->Path() : "";
    try {
        // Rethrowing lets the handlers below sort the exception by type. With no exception being
        // handled, this would terminate the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("exception{}: {}", place, error.what());
    } catch (...) {
        Log::Error("unknown exception{}", place);
    }
}
