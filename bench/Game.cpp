/*
 * Puts the game into the states that the benchmarks start from. A first driver writes a save, a
 * second one plays from it, and the renderer draws to the shown window.
 */
#include "bench/Game.h"

#include <GLES2/gl2.h>
#include <nlohmann/json.hpp>

#include "run/block/BlockMapGpu.h"

namespace bench {
namespace {

constexpr int kFramesToHome = 120;

}  // namespace

void saveVeteran(const std::filesystem::path& folder) {
    // This driver is gone when the function returns, before Game makes its own on the same folder.
    drive::Driver game({.data = folder});
    game.set("tutori", 5);
    game.set("newMark", "[null, null, null, null, null, null, true]"_json);
    game.set("inven", R"([{"index": 1, "count": 1}, {"index": 26, "count": 1},
                          {"index": 3, "count": 1}])"_json);
}

Game::Game() {
    saveVeteran(folder_.path());
    driver_.emplace(app::Options{.data = folder_.path()});
    window_.show();
    driver_->step(kFramesToHome);
    draw();
}

void Game::draw() {
    renderer_->drawFrame({});
    glFinish();
}

void Game::idle() {
    using namespace std::chrono_literals;
    while (renderer_->warmUp(std::chrono::steady_clock::now() + 10ms)) draw();
}

void Game::startRun() {
    driver_->open("game");
    draw();
    idle();
    while (!run::BlockMapGpu::getInstance()->player) driver_->step();
}

}  // namespace bench
