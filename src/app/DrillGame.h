#pragma once

#include <memory>

#include "engine/event/EventDispatcher.h"

namespace run {
class BackgroundGpu;
class BlockMapGpu;
class ControllerGpu;
class MapManager;
class PetGpu;
}  // namespace run

namespace app {

/// One run, from its title to the end of its game-over popup; then it sends COMPLETE.
///
/// There is no loop here: each object of the run has its own frame handler, and the order in which
/// they run is their order in the display tree.
class DrillGame : public engine::EventDispatcher {
public:
    /// Builds the world. Play begins when the title has gone.
    void init();
    /// Gives the pet the look of the equipped pet.
    void dressPet();

    std::shared_ptr<run::PetGpu> pet;  ///< null after the teardown

private:
    void buildWorld();
    void initGame();
    void initEvent();
    void removeEvent() { playing_.endLife(); }
    void start();
    static void onTouch();
    static void onDeactivate();
    void onGiantOn();
    void onGiantOff();
    void onChange();
    void onDamage();
    void onGameOver();
    void offerContinue();
    void createPopGameOver();
    void remove();

    std::shared_ptr<run::BackgroundGpu> background;
    std::shared_ptr<run::BlockMapGpu> blockMap;
    std::shared_ptr<run::ControllerGpu> controll;
    std::shared_ptr<run::MapManager> mapManager;
    /// Owns the listeners that end when the game-over popup takes over.
    engine::Owner playing_;
};

}  // namespace app
