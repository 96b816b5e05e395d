/*
 * Creates the pick-ups of a run, chooses their types and moves them. An item comes from its type's
 * pool, and init() begins its life: it joins the shared list, gets its first speed and listens to
 * the frame event. Each unpaused frame then applies gravity and drag, moves it, renews its hit box
 * and hands over to collide(), until it falls below the stage.
 */
#include "run/item/Item.h"

#include <array>

#include "engine/core/Random.h"
#include "framework/StageData.h"
#include "run/Contact.h"
#include "run/RunState.h"
#include "run/item/Ball.h"
#include "run/item/Coin.h"
#include "run/item/Double.h"
#include "run/item/Gem.h"
#include "run/item/Giant.h"
#include "run/item/Magnet.h"
#include "run/item/Powerup.h"

namespace run {

namespace {

using framework::StageData;

constexpr double kGravity = 0.1;
constexpr double kPopSpeed = -6;
constexpr double kSideDrag = 0.03;
constexpr double kFallDrag = 0.01;
constexpr double kHitShare = 0.75;

std::shared_ptr<Item> fromPool(int type) {
    switch (type) {
        case Item::COIN: return Coin::create();
        case Item::MAGNET: return Magnet::create();
        case Item::POWERUP: return Powerup::create();
        case Item::GIANT: return Giant::create();
        case Item::DOUBLE: return Double::create();
        case Item::GEM: return Gem::create();
        case Item::BALL: return Ball::create();
        default: return nullptr;
    }
}

}  // namespace

LiveList<Item>& Item::list() {
    return engine::shared<LiveList<Item>>();
}

std::shared_ptr<Item> Item::createItem(int itemType) {
    auto item = fromPool(itemType);
    if (item) item->init();
    return item;
}

// In steps 1 and 2 the new type is certain while count_item is 0; after that the type is drawn
// from a list, and the ball is in none of them.
int Item::getRandomItem() {
    using engine::randomOf;
    const bool noneTaken = framework::Framework::data().count_item == 0;
    switch (tutorialStep()) {
        case 0: return POWERUP;
        case 1: return noneTaken ? GIANT : randomOf(std::array{POWERUP, GIANT});
        case 2: return noneTaken ? BALL : randomOf(std::array{POWERUP, GIANT, DOUBLE, MAGNET});
        default: return randomOf(std::array{POWERUP, GIANT, MAGNET, DOUBLE});
    }
}

int Item::getStartRandomItem() {
    switch (tutorialStep()) {
        case 0: return POWERUP;
        case 1: return GIANT;
        case 2: return BALL;
        default: return COIN;
    }
}

void Item::removeAll() {
    list().forEach([](Item& item) {
        item.remove();
        list().drop(item);
    });
}

void Item::init() {
    gravity = kGravity;
    // A reused item must not be touchable at the place where its last life ended.
    rect.reset();
    list().join(*this);
    dy = kPopSpeed;
    // A random number from 0 to 1 gives a speed from -1.5 to 3, so the drift is mostly to the
    // right.
    dx = (engine::random() * 3 - 1) * 1.5;
    listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
}

void Item::onEnterframe() {
    if (isPaused()) return;
    dy += gravity;
    dx -= dx * kSideDrag;
    // Drag limits the fall: the speed settles at 99 times gravity, which is 9.9 points a frame for
    // 0.1.
    dy -= dy * kFallDrag;
    y += dy;
    x += dx;

    const engine::Rect box = bounds();
    if (inGame()) keepInside(box);
    // This is 1 + 0.125 - 0.75 = 0.375, so in a picture 100 wide the hit box runs from 37.5 to
    // 112.5.
    constexpr double kInset = 1 + kHitOverhang - kHitShare;
    rect = {box.x + box.width * kInset, box.y + box.height * kInset, box.width * kHitShare,
            box.height * kHitShare};

    if (y > StageData::stageHeight) {
        remove();
    } else {
        collide();
    }
}

void Item::keepInside(const engine::Rect& box) {
    x += pushInside(box, StageData::stageWidth);
}

void Item::moveRectFrom(engine::Point before) {
    rect = rect->moved(x - before.x, y - before.y);
}

}  // namespace run
