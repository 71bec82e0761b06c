#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

class Entity;

/// Lines go to standard error and to the log file in the data folder. Errors fail tests and the driver.
class Log {
public:
    enum class Level { Info, Note, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled()) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// Always written, as information lines are not: what a user should know, though nothing is wrong.
    template <class... Args>
    static void Note(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Note, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, std::string_view text);

    /// Switches information lines on or off, unless `--log` keeps them on. Warnings and errors are always written.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static int ErrorCount();
    /// The errors and warnings since the last call, for tests that expect some. Taking errors resets their count.
    static std::vector<std::string> TakeErrors();
    static std::vector<std::string> TakeWarnings();

    static void Open(const std::string& path, bool keepEnabled);
};

/// Call inside `catch (...)`: logs the exception as an error, with the path of the object it came from.
void ReportException(const Entity* where);

/// Runs game code from the engine, so that a fault in it costs one call and not the game.
template <class Function>
void Guarded(const Entity* where, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportException(where);
    }
}
