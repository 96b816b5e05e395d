/*
 * Wears down from 200 hit points, fading as it goes, then opens, releases a random item and
 * removes itself half a second later.
 */
#include "run/block/Box.h"

#include "framework/GameATF.h"
#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/item/Item.h"

namespace run {

namespace {

constexpr double kBoxHp = 200;
constexpr double kOpenMs = 500;
constexpr std::string_view kClosed = "box_none.png";

}  // namespace

void Box::setUp() {
    image_ = addChild(picture(kClosed)).get();
    image_->setPosition({3.5, 8});
}

void Box::init(int cellKind) {
    BlockBase::init(cellKind);
    image_->texture = framework::GameATF::texture(kClosed);
    initBroken();
    setHpMax(kBoxHp);
    alpha = 1;
    isDie = popItem = false;
}

void Box::onBlockHit() {
    // At 100 of 200 hit points alpha is 0.75; at 0 it rests at 0.5.
    if (alpha > 0.5) alpha = 0.5 + hp() / kBoxHp * 0.5;
}

void Box::onBlockBreak() {
    // The open box stays in the map for 500 ms, and hits during that time end here.
    if (std::exchange(isDie, true)) return;
    pop();
    removeBroken();
    image_->texture = framework::GameATF::texture("box_open.png");
}

void Box::pop() {
    // Removal calls onDestory, which comes back here, so without the flag an opened box would
    // release a second item.
    if (std::exchange(popItem, true)) return;
    createItem(Item::getRandomItem());
    sound().coin();
    after(kOpenMs, [this] { remove(); });
}

}  // namespace run
