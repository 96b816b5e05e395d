#pragma once

#include "engine/symbol/Clip.h"

namespace run {
class DrillGameIntro;
}
namespace ui {
class Home;
}

namespace app {

/// The root clip. The frames of its "title" scene start the app step by step, and the first
/// frame of each other scene builds what that scene shows.
class AppRoot : public engine::Clip {
public:
    /// Stretches the stage over the device's screen.
    void update();

protected:
    void setUp() override;

private:
    void scriptTitle();
    void scriptScenes();
    void loadRunArt();
    void loadTexts();
    void loadIntro();

    std::shared_ptr<run::DrillGameIntro> intro_;
    std::shared_ptr<ui::Home> home_;
};

}  // namespace app
