#pragma once

#include <initializer_list>

#include "run/block/BlockMapGpu.h"
#include "run/item/Item.h"
#include "run/pet/PetGpu.h"
#include "support/GameTest.h"

namespace support {

/// The whole game, in a run.
class RunTest : public GameTest {
protected:
    /// Launches, and enters the game scene with the title still showing.
    void enterRun(int tutori = 5, std::initializer_list<int> pets = {});
    /// The same, up to the frame in which the pet begins to take input.
    void startRun(int tutori = 5, std::initializer_list<int> pets = {});
    /// A run in which nothing falls, with no mode on, and these rows of cells, top row first:
    /// a digit is a block of that kind, B a box, R a rock and a dot nothing.
    void arrange(std::initializer_list<std::string_view> rows,
                 std::initializer_list<int> pets = {});

    /// Stands the pet in the middle of a column, on top of its cells.
    void standOn(int column);
    /// Holds the stick to the left (-1) or right (1).
    void hold(int way);
    void letGo();
    void tapJump();
    /// Gives the pet an item, and steps until it is taken.
    void take(int type);
    /// How often a sound was played since the log was last read.
    long heard(std::string_view sound);

    static run::PetGpu& pet();
    static run::BlockMapGpu& map() { return *run::BlockMapGpu::getInstance(); }
    static run::BlockBase& cell(int i, int ii) { return *map().map.at(i).at(ii); }
    static int countItems(int type);
};

}  // namespace support
