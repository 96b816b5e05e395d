/*
 * Drops a meteor down a random column after a blinking warning, hurting the pet and removing the
 * cells it touches. init() places the hidden meteor and starts the wait, startFall() swaps the
 * warning for the fall, and the frame step moves it and tests for hits. The meteor's position is
 * in screen space, so it is converted to map space before it is compared with the pet or cells.
 */
#include "run/Meteor.h"

#include "engine/core/Random.h"
#include "framework/GpuMain.h"
#include "framework/StageData.h"
#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Coin.h"
#include "run/item/Giant.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kWarningMs = 2000;
constexpr double kSpeed = 10;
/// How far off the screen it starts and ends.
constexpr double kMargin = 100;
constexpr double kHitSize = 50;
constexpr engine::Point kPictureAt{-41, -162};

}  // namespace

LiveList<Meteor>& Meteor::list() {
    return engine::shared<LiveList<Meteor>>();
}

void Meteor::removeAll() {
    // Each removal drops an entry from this very list, which LiveList allows during a walk.
    list().forEach([](Meteor& meteor) { meteor.removeFromParent(); });
}

void Meteor::setUp() {
    touchable = false;
    list().join(*this);
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { remove(); });
}

void Meteor::init(PetGpu& pet, BlockMapGpu& map) {
    player = sharedOf(pet);
    blockMap = sharedOf(map);
    const double left = BlockBase::kWidth * engine::randomBelow(BlockMapGpu::kColumns);
    // The meteor is placed by the middle of its column, the warning by the left edge.
    setPosition({left + BlockBase::kWidth / 2, -kMargin});
    visible = false;
    addChild(picture("meteor.png", 2))->setPosition(kPictureAt);

    img_danger = framework::GpuMain::getInst().addChild(picture("danger.png", 2));
    img_danger->x = left;
    img_danger->touchable = false;
    img_danger->tween(*img_danger, &DisplayObject::alpha, {1, 0.45, engine::seconds(0.2)}).yoyo();
    interval = after(kWarningMs, [this] { startFall(); });
}

void Meteor::startFall() {
    visible = true;
    removeWarning();
    falling_ = listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
    sound().meteor();
}

void Meteor::remove() {
    interval.cancel();
    falling_.cancel();
    removeWarning();
}

void Meteor::removeWarning() {
    // The warning hangs on the GPU root, not on the meteor, so it must be taken off separately.
    // Emptying the member first makes a second call, such as remove() after startFall(), do
    // nothing.
    if (const auto warning = std::exchange(img_danger, {})) warning->removeFromParent();
}

engine::Point Meteor::placeOnMap() const {
    // With the meteor at y 500 and the map at -200, the result is 700.
    return position() - blockMap->position();
}

void Meteor::onEnterframe() {
    using framework::StageData;
    if (isPaused()) return;
    // A fixed step per frame: over a height of 1000 the way from -100 to 1100 takes 120 frames.
    y += kSpeed;
    // A window can have fewer pixels than the stage has points.
    if (y >= std::max(StageData::moniterHeight(), StageData::stageHeight) + kMargin) {
        removeFromParent();
        return;
    }

    const engine::Point at = placeOnMap();
    // A square around the meteor's position: at (300, 400) it spans 275 to 325 and 375 to 425.
    const engine::Rect square{at.x - kHitSize / 2, at.y - kHitSize / 2, kHitSize, kHitSize};
    if (!player->isFree() && square.touches(player->rect)) {
        // In giant mode the pet smashes the meteor instead of being hurt. Otherwise damage() is
        // called again on each frame of contact.
        if (Giant::active()) {
            destroy();
        } else {
            player->damage(PlayerEvent::kFire);
        }
    }
    BlockBase::list().forEach([&](BlockBase& cell) {
        if (!square.touches(cell.getRect())) return;
        cell.remove();
        sound().meteorHit();
    });
}

void Meteor::destroy() {
    // The burst belongs to the map, so it needs map coordinates.
    Coin::burst(*blockMap, placeOnMap());
    removeFromParent();
    sound().jumphit();
}

}  // namespace run
