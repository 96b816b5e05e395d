/*
 * Drives the app as a player would, from calls instead of a window. Finger positions arrive in
 * stage points, are scaled to pixels and go to the stage's input, while step advances the app
 * frame by frame. Beside that, set and open reach straight into the save, the purse and the
 * scenes, to arrive at a situation without playing up to it. What the app traces on the way is
 * gathered in log_ until takeLog empties it.
 */
#include "drive/Driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

#include "drive/Scenery.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/StageData.h"
#include "progress/GoldManager.h"
#include "progress/UpgradeManager.h"
#include "ui/popup/PopRecall.h"
#include "ui/upgrade/PopShop.h"

namespace drive {
namespace {

using engine::KeyEvent;
using engine::Point;
using framework::Framework;
using framework::StageData;

// Taps have an id of their own, so that tapping leaves a finger held under another id where it is.
constexpr int kTapFinger = -2;

engine::Input& input() {
    return engine::stage().input();
}

Point toPixels(Point points) {
    return {points.x * StageData::scaleX(), points.y * StageData::scaleY()};
}

app::Options withLanguage(app::Options options) {
    if (options.lang.empty()) options.lang = "en";
    return options;
}

/// Small symbols are drawn around their origin, screens from their corner.
void showAlone(std::string_view name) {
    const auto symbol = engine::library().create(name);
    if (!symbol) throw std::invalid_argument(fmt::format("no symbol {}", name));
    const Point centre = symbol->bounds().centre();
    if (std::max(centre.x, centre.y) < StageData::centre.x / 2) {
        symbol->setPosition(StageData::centre);
    }
    Framework::root().addChild(symbol);
}

/// Takes down whatever lies over the scene, and whatever that opens as it goes.
void dismissOverlays() {
    // A reference to the live list, so the loop sees layers that are added while others go. The
    // first child is the scene and stays. Pause is lifted last, after the removals have had their
    // effects.
    const auto& layers = Framework::root().children();
    while (layers.size() > 1) layers.back()->removeFromParent();
    Framework::data().setPause(false);
}

}  // namespace

// The trace callback writes to log_ through this, so log_ and screen_ must be declared before
// app_: they then exist while the app is built and outlive it. A Driver must also stay at its
// address.
Driver::Driver(const app::Options& options, double date)
    : app_(withLanguage(options),
           {.clock = engine::Clock(date),
            .screen = screen_,
            .trace = {[this](auto channel, auto text) { record(channel, text); }}}) {}

// A channel other than sound and analytics lands in calls. The text is copied, so the view need
// not outlive the call.
void Driver::record(engine::Trace::Channel channel, std::string_view text) {
    using enum engine::Trace::Channel;
    (channel == sound       ? log_.sounds
     : channel == analytics ? log_.events
                            : log_.calls)
        .emplace_back(text);
}

// hasQuit is asked before each frame, so once the player has left, further calls do nothing.
void Driver::step(int frames) {
    if (frames < 0) throw std::invalid_argument("time does not run backward");
    for (int i = 0; i < frames && !hasQuit(); ++i) app_.step();
}

// The time passes between deactivate and activate, so the stage wakes to a clock that has already
// changed. A negative time goes to shiftDate alone and does not run through the app's skip.
void Driver::away(double ms) {
    engine::stage().deactivate();
    ms < 0 ? engine::clock().shiftDate(ms) : app_.skip(ms);
    engine::stage().activate();
}

void Driver::tap(std::string_view path) {
    const auto node = findNode(path);
    if (!node) throw std::invalid_argument(fmt::format("nothing on the screen is called {}", path));
    tapAt(node->bounds.centre());
}

// Press and release happen with no frame between them; call step to let time pass afterwards.
void Driver::tapAt(Point at) {
    press(kTapFinger, at);
    release(kTapFinger);
}

// Remembers the position in pixels as well as sending it, since release is given none and must
// repeat the last one. With a scale of 3, a press at (10, 20) is stored and sent as (30, 60).
void Driver::press(int id, Point at) {
    input().press(id, fingers_[id] = toPixels(at));
}

void Driver::move(int id, Point at) {
    if (!fingers_.contains(id)) throw std::invalid_argument("that finger is not down");
    input().move(id, fingers_[id] = toPixels(at));
}

// extract takes the finger out of the map, so a second release of the same id finds nothing and
// throws.
void Driver::release(int id) {
    const auto finger = fingers_.extract(id);
    if (!finger) throw std::invalid_argument("that finger is not down");
    input().release(id, finger.mapped());
}

void Driver::key(std::string_view name, bool down) {
    static const std::map<std::string_view, int> codes{{"left", KeyEvent::LEFT},
                                                       {"right", KeyEvent::RIGHT},
                                                       {"space", KeyEvent::SPACE},
                                                       {"back", KeyEvent::BACK},
                                                       {"backspace", KeyEvent::BACKSPACE}};
    const auto code = codes.find(name);
    if (code == codes.end()) throw std::invalid_argument(fmt::format("no key {}", name));
    down ? input().keyDown(code->second) : input().keyUp(code->second);
}

void Driver::type(std::string_view text) {
    input().type(text);
}

// The currencies go through GoldManager, and get<double> throws if the value is a text or null.
// Other fields are changed in the loaded save and then stored with memorySave.
void Driver::set(const std::string& field, const nlohmann::json& value) {
    auto& purse = progress::GoldManager::getInstance();
    if (field == "gold") {
        purse.setGold(value.get<double>());
    } else if (field == "gem") {
        purse.setGem(value.get<double>());
    } else if (field == "coin_exp") {
        purse.setCoinExp(value.get<double>());
    } else {
        Framework::data().memoryLoad().setField(field, value);
        Framework::data().memorySave();
    }
}

void Driver::open(std::string_view what) {
    auto& scenes = Framework::scene();
    if (what.starts_with("Res_")) {
        showAlone(what);
    } else if (what == "home") {
        scenes.goHomeReset();
    } else if (what == "game") {
        scenes.goGame();
    } else if (what == "intro") {
        // Leaving the title early is refused, before overlays are touched.
        if (scenes.is(framework::GameScene::TITLE)) throw std::logic_error("still starting up");
        dismissOverlays();
        scenes.goIntro();
    } else if (what == "recall") {
        ui::PopRecall::create();
    } else if (what == "upgrade") {
        progress::UpgradeManager::init();
        ui::PopShop::create();
    } else {
        throw std::invalid_argument(fmt::format("cannot open {}", what));
    }
}

// Captures without advancing time. The first use of the renderer also creates it, along with the
// GL context.
engine::Bitmap Driver::shot() {
    return renderer().captureFrame();
}

}  // namespace drive
