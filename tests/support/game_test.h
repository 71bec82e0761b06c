#pragma once

#include "app/options.h"
#include "drive/player.h"
#include "support/engine_test.h"

/// The game with its long-lived managers up, in an empty scene unless the fixture's constructor names another
/// in `options.scene`.
class GameTest : public EngineTest {
protected:
    GameTest() {
        const ApplicationOptions game = GameOptions();
        options.title = game.title;
        options.version = game.version;
        options.bootScene = game.bootScene;
        options.scene = "Empty";
    }
    void SetUp() override {
        EngineTest::SetUp();
        Hands().AwaitScene(options.scene);
    }
    void Restart() {
        EngineTest::Restart();
        Hands().AwaitScene(options.scene);
    }
    /// For touches and keys that go through hit testing.
    Player Hands() { return Player(*application); }
};
