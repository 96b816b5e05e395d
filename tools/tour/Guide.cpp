/*
 * Drives the real game for the tours. A launch starts it on a fresh data folder with chosen save
 * fields, the gestures act on it and let frames pass, and show() hands the standing screen to the
 * visitor. The launches build on one another, from the collector's down to boot(), which reads the
 * options as they are at that moment.
 */
#include "tour/Guide.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Scenery.h"
#include "drive/VeteranSave.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"
#include "progress/InvenManager.h"

namespace tour {
namespace {

constexpr int kRestFrames = 40;
constexpr int kLongestWait = 3000;

}  // namespace

Guide::Guide(app::Options launchOptions, Visitor visitor)
    : options(std::move(launchOptions)), visitor_(std::move(visitor)) {
    // A fixed seed unless the caller gave one, so that runs can be repeated.
    options.seed = options.seed.value_or(1);
}

void Guide::boot(const nlohmann::json& fields) {
    // The old game goes before its folder does, since emplace() destroys the folder that it was
    // using.
    game_.reset();
    options.data = folder_.emplace().path();
    game_.emplace(options);
    for (const auto& field : fields.items()) game_->set(field.key(), field.value());
    // It has read the save already, and a second launch would double the time that a tour takes.
    progress::InvenManager::getInstance().init();
}

void Guide::launch(const nlohmann::json& fields) {
    boot(fields);
    stepUntil([] { return framework::Framework::scene().is(framework::GameScene::HOME); }, "home");
    step(kRestFrames);
}

void Guide::launchVeteran(const nlohmann::json& fields) {
    nlohmann::json save = drive::veteranSave();
    // Replaces whole top-level fields and does not merge inside them: an "inven" given here
    // displaces the veteran's.
    save.update(fields);
    launch(save);
}

void Guide::launchVeteran() {
    launchVeteran(nlohmann::json::object());
}

void Guide::launchCollector(nlohmann::json fields) {
    const auto rows = progress::Catalogue::CONFIG;
    // All rows but the last. The first push_back turns a missing "inven" into an array.
    for (const auto& row : rows.first(rows.size() - 1)) {
        fields["inven"].push_back({{"index", row.index}, {"count", 1}});
    }
    launchVeteran(fields);
}

void Guide::stepUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr int kStride = 5;
    // The condition is tested before any step, then every 5 frames. The last test comes at frame
    // 3000, after 600 strides, and if that fails too it throws.
    for (int frame = 0; !condition(); frame += kStride) {
        if (frame >= kLongestWait) throw std::runtime_error(fmt::format("{} never came", what));
        step(kStride);
    }
}

void Guide::waitFor(std::string_view path) {
    stepUntil([path] { return drive::findNode(path).has_value(); }, path);
}

void Guide::tap(std::string_view path) {
    game().tap(path);
    step(kRestFrames);
}

void Guide::back() {
    game().key("back", true);
    game().key("back", false);
    // One frame only, so a caller that needs the closing to play out must step further.
    step(1);
}

void Guide::drag(engine::Point from, engine::Point by) {
    constexpr int kFinger = 1;
    game().press(kFinger, from);
    step(1);
    game().move(kFinger, {from.x + by.x, from.y + by.y});
    step(12);
    game().release(kFinger);
    step(12);
}

void Guide::show(const std::string& screen, int frames) {
    // The frames pass even with no visitor, so a walk runs the same either way.
    step(frames);
    if (visitor_) visitor_(game(), screen);
}

}  // namespace tour
