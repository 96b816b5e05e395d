#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "drive/TempFolder.h"

namespace tour {

constexpr std::array<std::string_view, 4> kLanguages{"en", "es", "pt", "ko"};

/// Leads a visitor through the real game. What cannot be reached throws.
class Guide {
public:
    /// Called with the screen's name while it stands.
    using Visitor = std::function<void(drive::Driver&, const std::string& screen)>;

    explicit Guide(app::Options launchOptions, Visitor visitor = {});

    /// Starts the app on a new save with these fields, and stops at its first frame.
    void boot(const nlohmann::json& fields);
    /// The same, and waits until the home screen stands.
    void launch(const nlohmann::json& fields);
    /// The same, for a player who is through the tutorial and has had its gift.
    void launchVeteran(const nlohmann::json& fields);
    void launchVeteran();
    /// The same, for one who owns everything but the last drill, so that no goal interrupts.
    void launchCollector(nlohmann::json fields);

    drive::Driver& game() { return game_.value(); }
    void step(int frames) { game().step(frames); }
    void stepUntil(const std::function<bool()>& condition, std::string_view what);
    void waitFor(std::string_view path);
    /// Taps, then lets what this starts come to rest.
    void tap(std::string_view path);
    void back();
    /// One finger, which rests before it lifts so that nothing glides on.
    void drag(engine::Point from, engine::Point by);

    /// Shows the visitor the screen, after that many frames.
    void show(const std::string& screen, int frames = 0);

    /// Of the next launch.
    app::Options options;

private:
    Visitor visitor_;
    std::optional<drive::TempFolder> folder_;
    std::optional<drive::Driver> game_;
};

}  // namespace tour
