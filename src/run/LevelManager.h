#pragma once

#include "engine/event/EventDispatcher.h"

namespace run {

class Item;

/// Turns run time into the stage number, and drops items from the top of the screen.
class LevelManager {
public:
    static void init();
    /// There is nothing to undo: the stage is still read after the run.
    static void remove() {}
    /// Advances the run clock, and celebrates when that begins a new stage.
    static void update();
    /// The stage last computed.
    static int getLevel();
    /// Sends CHANGE at each stage rise.
    static engine::EventDispatcher& dispatch();

    /// The help that a player's first runs begin with.
    static void createStartItem();
    static void createBoxItem();
    /// Null for an unknown type, or without a map.
    static Item* createItem(int type = 0);
};

}  // namespace run
