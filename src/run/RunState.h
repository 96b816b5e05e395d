#pragma once

#include <algorithm>

#include "framework/Framework.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"

namespace run {

inline bool isPaused() {
    return framework::Framework::data().pause();
}

/// False in the intro, which borrows the pet and the cells but not all of their rules.
inline bool inGame() {
    return framework::Framework::scene().is(framework::GameScene::GAME);
}

/// Minutes of run time, up to the three after which the game gets no faster.
inline double pace() {
    return std::min(framework::GameData::getTimer() / (1000.0 * 60), 3.0);
}

inline int tutorialStep() {
    return framework::Framework::data().memoryLoad().tutori.value_or(0);
}

inline framework::GameSound& sound() {
    return framework::Framework::sound();
}

}  // namespace run
