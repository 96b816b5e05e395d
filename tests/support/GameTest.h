#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "drive/Scenery.h"
#include "support/TempFolder.h"

namespace support {

/// The whole game under the driver, with a data folder of its own.
class GameTest : public testing::Test {
protected:
    /// In frames: a pet that is left alone does not live this long.
    static constexpr int kLongestRun = 20'000;

    GameTest() { options.data = folder.path(); }

    /// Starts the app, quitting the one before, and waits until its home screen stands.
    void launch();
    /// The same, after writing these fields of the save; gold, gem and coin_exp are plain amounts.
    void launchWith(const nlohmann::json& fields);
    /// The same, for a player who is through the tutorial and has had its gift.
    void launchVeteran(const nlohmann::json& fields = nlohmann::json::object());
    void quit() { game.reset(); }

    void step(int frames = 1) { game->step(frames); }
    /// Throws when it does not come true in time.
    void stepUntil(const std::function<bool()>& condition, int mostFrames = 1200);
    void waitFor(std::string_view path, int mostFrames = 1200);
    /// Taps, then lets a popup or slide that this starts come to rest.
    void tap(std::string_view path, int frames = 30);
    void back();

    static bool shows(std::string_view path) { return drive::findNode(path).has_value(); }
    static std::string textOf(std::string_view path);
    /// The frame that a clip shows; 0 when it is not on the screen.
    static int frameOf(std::string_view path);

    TempFolder folder;
    app::Options options;
    double date = drive::kDefaultDate;  ///< of the next launch
    std::optional<drive::Driver> game;
};

}  // namespace support
