#pragma once

#include <functional>

#include "engine/symbol/Clip.h"

namespace framework {

class GameData;
class GameScene;
class GameSound;

/// What the screens ask of the app's GameLogic, which stands above them.
class GameFlow {
public:
    virtual ~GameFlow() = default;

    /// Decides whether and when `start` runs: with every can slot full the player is asked first.
    virtual void gameStart(std::function<void()> start) = 0;
    /// Gives the pet of the current run, if there is one, the look of the equipped pet.
    virtual void dressRunningPet() = 0;
};

/// The hub through which the game reaches its shell. The app fills it at start-up.
class Framework {
public:
    /// The root clip, in points: 640 x 960, and a band for the banner below.
    static engine::Clip& root();
    static void setRoot(engine::Clip& root);

    static GameData& data();
    static GameSound& sound();
    static GameScene& scene();
    static GameFlow& logic();

    static bool isAndroid();
    static bool isIOS();
    static bool isSystemEnable();
    /// Makes the title wait for its start button.
    static void title();
};

}  // namespace framework
