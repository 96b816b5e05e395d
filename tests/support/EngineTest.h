#pragma once

#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/Runtime.h"
#include "engine/core/Assets.h"

namespace support {

/// The bare engine with the game's asset folder, and no app.
class EngineTest : public testing::Test {
protected:
    EngineTest() { engine::shared<engine::Assets>().folder = app::App::findAssets(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.step();
    }

    engine::Runtime runtime;
};

}  // namespace support
