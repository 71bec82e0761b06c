#pragma once

#include <exception>

#include "engine/engine.h"

/// The log lines of the services, with a prefix that tells them from the rest.
struct LoggerMethods {
    static constexpr const char* TAG = "Logger Methods: ";

    static void Log(std::string_view info, Ref<SceneObject> context = {});
    static void LogWarning(std::string_view info, Ref<SceneObject> context = {});
    static void LogError(std::string_view info, Ref<SceneObject> context = {});
    static void LogException(const std::exception& exception, Ref<SceneObject> context = {});
    static std::string Spelled(bool value) { return value ? "True" : "False"; }

    /// Whether the log was meant to stay on. Setting it changes nothing until the next `InitializeLog`.
    static bool& dDebug();
    /// Clears `dDebug` and switches information lines off for the rest of the run, unless the command line asked to
    /// keep it.
    static void InitializeLog();
};
