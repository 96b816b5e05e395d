#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "drive/HeadlessScreen.h"

namespace drive {

/// Noon UTC on Wednesday 10 June 2026.
constexpr double kDefaultDate = 1'781'092'800'000;

/// The whole real app on a virtual clock, with no window. Positions are in stage points.
/// What cannot be done throws.
class Driver {
public:
    struct Log {
        std::vector<std::string> sounds;
        std::vector<std::string> events;
        std::vector<std::string> calls;
    };

    explicit Driver(const app::Options& options, double date = kDefaultDate);

    /// Stops early when the player leaves the game.
    void step(int frames = 1);
    /// A stay in the background; a negative time sets the device's clock back.
    void away(double ms);
    bool hasQuit() const { return app_.wantsToQuit(); }

    void tap(std::string_view path);
    void tapAt(engine::Point at);
    void press(int id, engine::Point at);
    void move(int id, engine::Point at);
    void release(int id);
    void key(std::string_view name, bool down);
    void type(std::string_view text);

    /// A field of the save object; the currencies take plain amounts.
    void set(const std::string& field, const nlohmann::json& value);
    void open(std::string_view what);
    /// Makes the running pet invulnerable.
    void free(double ms);
    /// Puts an item of that type on the running pet.
    void item(int type);

    engine::Bitmap shot();
    engine::Renderer& renderer() { return screen_->renderer(); }
    nlohmann::json state() const;
    nlohmann::json tree() const;
    /// What happened since the last call.
    Log takeLog() { return std::exchange(log_, {}); }

private:
    static nlohmann::json runState();
    void record(engine::Trace::Channel channel, std::string_view text);

    Log log_;
    std::map<int, engine::Point> fingers_;
    std::shared_ptr<HeadlessScreen> screen_ = std::make_shared<HeadlessScreen>();
    app::App app_;
};

}  // namespace drive
