/*
 * Puts a test into a run with known pets, cells and input. Set-up goes in stages: startRun
 * continues from enterRun, and arrange from startRun, replacing the map's cells with the test's
 * own. The other helpers then move the pet, press fixed points of the screen or count items and
 * sounds.
 */
#include "support/RunTest.h"

#include <algorithm>

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "framework/GameData.h"
#include "run/block/Block.h"
#include "run/item/Powerup.h"

namespace support {

using run::BlockBase;

namespace {
constexpr int kStickFinger = 1;
}

void RunTest::enterRun(int tutori, std::initializer_list<int> pets) {
    auto owned = R"([{"index": 1, "count": 1}, {"index": 26, "count": 1}])"_json;
    for (const int index : pets) owned.push_back({{"index", index}, {"count", 1}});
    // The step is set late: start-up hands a veteran the gift pet, and home raises a step of 0.
    launchWith({{"tutori", 1}, {"inven", owned}});
    step(60);
    game->set("tutori", tutori);
    game->open("game");
}

void RunTest::startRun(int tutori, std::initializer_list<int> pets) {
    enterRun(tutori, pets);
    stepUntil([] { return map().player != nullptr; });
}

void RunTest::arrange(std::initializer_list<std::string_view> rows,
                      std::initializer_list<int> pets) {
    startRun(5, pets);
    map().pause();
    run::Powerup::mode().remove();
    run::Powerup::mode().init();
    pet().updateStay();
    // Sprites and grid are kept apart, so both are emptied; the grid keeps its full number of
    // columns, ready for new cells.
    map().spr_block->removeChildren();
    map().map.assign(run::BlockMapGpu::kColumns, {});

    int ii = 0;
    // Reads the rows from the last to the first, since ii counts upwards from the bottom. With
    // rows "1." and "23", the 2 lands at (0, 0), the 3 at (1, 0) and the 1 at (0, 1).
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row, ++ii) {
        for (int i = 0; i < std::ssize(*row); ++i) {
            const char sign = (*row)[i];
            if (sign == '.') continue;
            const int type = sign == 'B'   ? BlockBase::BOX
                             : sign == 'R' ? BlockBase::ROCK
                                           : BlockBase::BLOCK;
            BlockBase& made = map().createBlock(i, ii, type, sign - '0');
            made.isAir = false;
            if (type == BlockBase::BLOCK) map().firstUpdateBlock(static_cast<run::Block&>(made));
        }
    }
    standOn(3);
    // Drops what the set-up logged, so that heard counts from here.
    game->takeLog();
}

// The cell count of the column gives its top row. Speed is cleared so that earlier motion doesn't
// carry the pet off.
void RunTest::standOn(int column) {
    const int rows = static_cast<int>(map().map.at(column).size());
    pet().setPosition({(column + 0.5) * BlockBase::kWidth, map().rowTop(rows - 1) - 25});
    pet().dx = pet().dy = 0;
}

// Presses at x 95 for -1 and at x 215 for 1, and stays down until letGo.
void RunTest::hold(int way) {
    game->press(kStickFinger, {155.0 + 60 * way, 910});
}

void RunTest::letGo() {
    game->release(kStickFinger);
}

void RunTest::tapJump() {
    game->tapAt({540, 910});
}

void RunTest::take(int type) {
    // Read before the item is added, so that a return to this count means one of that type has
    // gone.
    const int before = countItems(type);
    game->item(type);
    stepUntil([&] { return countItems(type) == before; }, 1);
}

// Reading empties the log: a second call, even for another sound, hears only what played after the
// first.
long RunTest::heard(std::string_view sound) {
    return std::ranges::count(game->takeLog().sounds, sound);
}

run::PetGpu& RunTest::pet() {
    return *app::GameLogic::getInstance().drillGame->pet;
}

int RunTest::countItems(int type) {
    int count = 0;
    run::Item::list().forEach([&](const run::Item& item) { count += item.type == type; });
    return count;
}

}  // namespace support
