#include "run/intro/PetDummy.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/symbol/Library.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kClipScale = 0.78;
constexpr double kScatter = 10;
constexpr double kLongestDelayMs = 1000;

constexpr double kPush = 20;
constexpr double kPushReach = 10;
/// A chick more than this far behind the pet's line steps back instead of forward.
constexpr double kBehind = 20;

}  // namespace

void PetDummy::setUp() {
    mc = addChild(engine::instantiate("pet"));
    mc->setScale(kClipScale);
    mc->playSequence("none_stay");
    // The drill is what tells the player from the crowd.
    mc->child<Sprite>("img1").child("drill").visible = false;
    if (auto* eye = PetGpu::findEye(*mc)) eye->stop();
    tw.emplace(*mc);
}

void PetDummy::init(PetGpu& pet) {
    player = sharedOf(pet);
    tx = x + engine::random() * kScatter;
    ty = y + engine::random() * kScatter;
    listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
    // Or the whole crowd would blink and breathe in step.
    after(engine::random() * kLongestDelayMs, [this] {
        if (auto* eye = PetGpu::findEye(*mc)) eye->play();
        tw->restart();
    });
}

void PetDummy::onEnterframe() {
    const double side = ty > player->y - kBehind ? 1 : -1;
    const double push = std::sin(std::atan2(kPushReach, tx - player->x)) * kPush * side;
    setPosition({tx + push, ty + push * 0.5});
}

}  // namespace run
