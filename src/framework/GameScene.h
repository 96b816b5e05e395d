#pragma once

#include <string_view>

#include "engine/event/EventDispatcher.h"

namespace framework {

/// Switches the root clip among its scenes, and sends CHANGE after each switch.
class GameScene : public engine::EventDispatcher {
public:
    static constexpr std::string_view TITLE = "title";
    static constexpr std::string_view INTRO = "intro";
    static constexpr std::string_view HOME = "home";
    static constexpr std::string_view GAME = "game";

    std::string_view scene() const { return scene_; }
    bool is(std::string_view name) const { return scene_ == name; }

    void goTitle() { go(TITLE, 1); }
    void goIntro() { go(INTRO, 1); }
    void goHome() { go(HOME, 1); }
    /// Builds a new home screen while one is showing.
    void goHomeReset() { go(HOME, 2); }
    void goGame(int frame = 1) { go(GAME, frame); }

private:
    void go(std::string_view name, int frame);

    std::string_view scene_ = TITLE;
};

}  // namespace framework
