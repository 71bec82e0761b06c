/*
 * Forwards messages to the engine log, adding the tag and, when a context object is given, its
 * path in brackets. The information switch is kept in a service.
 */
#include "core/framework/logger_methods.h"

namespace {

std::string Located(std::string_view text, Ref<SceneObject> context) {
    return context ? fmt::format("{} ({})", text, context->Path()) : std::string(text);
}

}  // namespace

void LoggerMethods::Log(std::string_view info, Ref<SceneObject> context) {
    ::Log::Info("{0}{1}", TAG, Located(info, context));
}

void LoggerMethods::LogWarning(std::string_view info, Ref<SceneObject> context) {
    ::Log::Warning("{0}{1}", TAG, Located(info, context));
}

void LoggerMethods::LogError(std::string_view info, Ref<SceneObject> context) {
    ::Log::Error("{0}{1}", TAG, Located(info, context));
}

// Goes out as an error without the tag, unlike the other three.
void LoggerMethods::LogException(const std::exception& exception, Ref<SceneObject> context) {
    ::Log::Error("{}", Located(exception.what(), context));
}

// Returns a reference, so callers set the flag by assigning to the call. The local struct gives
// the flag a service type of its own.
bool& LoggerMethods::dDebug() {
    struct Switch {
        bool on = false;
    };
    return Service<Switch>().on;
}

void LoggerMethods::InitializeLog() {
    // Cleared first, so the call below is given false whatever was set earlier.
    dDebug() = false;
    // Warnings and errors still go out: a failed save must be reported, and the tests count every error.
    ::Log::SetEnabled(dDebug());
}
