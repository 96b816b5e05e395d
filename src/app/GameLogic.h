#pragma once

#include <functional>

#include "engine/event/EventDispatcher.h"
#include "framework/Framework.h"

namespace app {

class DrillGame;

/// The decisions between scenes: the way home after start-up, and the life of a run.
class GameLogic : public engine::EventDispatcher, public framework::GameFlow {
public:
    static GameLogic& getInstance();

    /// Called from the last frame of the title.
    void init();
    void gameStart(std::function<void()> start) override;

    /// Called from the first frame of the "game" scene.
    void game();
    void dressRunningPet() override;

    std::shared_ptr<DrillGame> drillGame;  ///< null between runs

private:
    void enterHome();
};

}  // namespace app
