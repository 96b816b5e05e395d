/*
 * Draws items toward the pet while the shared magnet mode is on. Each call of action() is one step
 * of the pull, while the mode object only keeps the time and the turning picture.
 */
#include "run/item/Magnet.h"

#include <cmath>

#include "progress/Buffs.h"
#include "progress/UpgradeManager.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kReach = 400;
constexpr double kPull = 0.03;
constexpr double kCanPull = 0.0005;
constexpr int kQuarterTurnMs = 300;

class MagnetMode : public TimedMode {
public:
    MagnetMode() : TimedMode(progress::UpgradeManager::TYPE_MAGNET, progress::MagnetTime::func) {}

private:
    void begin(PetGpu& /*pet*/) override {
        showEffect("fx_magnet", 4);
        countDown();
    }

    void place(engine::Image& effect, const PetGpu& pet) const override {
        effect.setPosition(pet.rect.centre());
        // Whole-number division makes it jump by quarter turns: 1000 ms gives 3, so 270 degrees.
        effect.rotation = static_cast<double>(engine::clock().millis() / kQuarterTurnMs % 4 * 90);
    }
};

}  // namespace

TimedMode& Magnet::mode() {
    return engine::shared<MagnetMode>();
}

// Alone among the pick-ups, its picture hangs below and to the right of its place.
void Magnet::setUp() {
    TimedItem::setUp();
    DisplayObject& image = *children().front();
    image.setPosition({image.width(), image.height()});
}

void Magnet::action(const PetGpu& pet) {
    if (!active()) return;
    list().forEach([centre = pet.rect.centre()](Item& item) {
        if (!item.rect) return;
        const engine::Point way = centre - item.rect->centre();
        if (std::sqrt(way.x * way.x + way.y * way.y) >= kReach) return;
        if (item.type == BALL) {
            // A ball keeps its own speed and is only nudged sideways: 200 points away adds 0.1.
            item.dx += way.x * kCanPull;
            return;
        }
        // The item's own speed is cleared, so that gravity cannot build up against the pull; from
        // 200 points away it comes 6 nearer.
        item.dx = item.dy = 0;
        item.x += way.x * kPull;
        item.y += way.y * kPull;
    });
}

}  // namespace run
