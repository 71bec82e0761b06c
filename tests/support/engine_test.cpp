/*
 * Gives each test its own application on a fresh temporary folder: the constructor fills the
 * options, SetUp starts the application from them, and TearDown ends it, reports leftover errors
 * and deletes the folder.
 */
#include "support/engine_test.h"

#include "engine/data/templates.h"
#include "engine/platform/files.h"

EngineTest::EngineTest() {
    options.dataFolder = Files::CreateTemporaryFolder();
    options.display = ApplicationOptions::Display::None;
    options.size = {1920, 1080};
    options.sound = false;
    options.seed = 1;
    options.locale = "en_US";
}

void EngineTest::SetUp() {
    application = std::make_unique<Application>(options);
}

void EngineTest::TearDown() {
    // Quitting comes first, so that errors logged during shutdown are collected below as well.
    application.reset();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
    Log::TakeWarnings();
    Files::Remove(options.dataFolder);
}

void EngineTest::Restart() {
    // Without this reset the new application would be constructed while the old one still lives.
    application.reset();
    application = std::make_unique<Application>(options);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) application->Step(kFrame);
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / kFrame));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The limit counts frames: 30 seconds allow 1800 steps.
    for (int left = RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

Ref<SceneObject> EngineTest::Make(const char* json) {
    std::string error;
    const std::optional<Json> node = Json::Parse(json, &error);
    if (!node) throw std::invalid_argument(error);
    return Instantiate(Templates::Build(*node, "test"));
}
