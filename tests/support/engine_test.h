#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"

/// An application with an empty scene on a temporary data folder, without display or sound.
/// An error that is logged and not taken with Log::TakeErrors fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    /// Change these in the fixture's constructor, or before Restart.
    ApplicationOptions options;

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Quits and starts again on the same data folder.
    void Restart();
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False if the condition still fails after that much real time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    /// A live tree from a description in the form of a template file.
    static Ref<SceneObject> Make(const char* json);

    std::unique_ptr<Application> application;
};
