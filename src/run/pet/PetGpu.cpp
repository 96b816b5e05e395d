/*
 * Builds the pet and turns stick and jump events into speed. init() hooks both the steering and
 * the frame loop, which moves the pet, then meets the cells, then the items. Steering works only
 * between start() and pause(), while the frame loop does not ask for that, so a pet without input
 * still falls.
 */
#include "run/pet/PetGpu.h"

#include <cmath>

#include "run/Controller.h"
#include "run/RunState.h"
#include "run/item/Giant.h"

namespace run {

namespace {

using engine::Event;
using progress::DoubleJump;

constexpr double kJumpSpeed = -46.443;
constexpr double kSecondJump = 0.7;
constexpr double kGiantPush = 1.4;

}  // namespace

void PetGpu::init() {
    buildClip();
    // Measured once, relative to the pet; the live hit box is this one moved to the pet's place.
    rect_init = mc->child("hit").getBounds(mc.get());
    hp = MAX_HP;
    initEvent();
}

void PetGpu::initEvent() {
    const auto steer = [this](engine::EventType type, void (PetGpu::*reaction)()) {
        listen(Controller::dispatcher(), type, [this, reaction] {
            if (isStart && !isPaused()) (this->*reaction)();
        });
    };
    steer(Controller::EVENT_NONE, &PetGpu::onControllerNone);
    steer(Controller::EVENT_JUMP, &PetGpu::onControllerJump);
    steer(Controller::EVENT_MOVE, &PetGpu::onControllerMove);

    // Each step asks anew, since the one before it may have opened a popup.
    listen(*this, Event::ENTER_FRAME, [this] {
        if (!isPaused()) onEnterframe();
        if (!isPaused()) onBlock();
        updateCustom();
        // The cells may have killed the pet in this same frame, and a dead one takes nothing.
        if (!isPaused() && hp >= 0) onItem();
    });
    listen(*this, PlayerEvent::DRILL, [this] { onDrill(); });
}

void PetGpu::onControllerNone() {
    drill_course = none;
    updateStay();
}

void PetGpu::onControllerMove() {
    const double amount = Controller::move();
    // Pushing on toward the side just drilled open is ignored until the lock ends; turning to the
    // other side lifts it at once.
    if (amount == 0 || drill_course == (amount < 0 ? left : right)) return;
    drill_course = none;
    move(amount);
}

void PetGpu::move(double amount) {
    face(amount < 0 ? left : right);
    dx += (Giant::active() ? amount * kGiantPush : amount) * progress::PetSpeed::func();
}

void PetGpu::face(Side side) {
    if (!faces(side)) scaleX = -scaleX;
}

void PetGpu::jump() {
    if (flag_jump && !DoubleJump::checkDoubleJump()) return;
    flag_jump = true;
    drill_course = none;
    dy = kJumpSpeed;
    if (DoubleJump::active() && DoubleJump::count() > 0) {
        // It leaves at about -32.5 instead of -46.4, with one full turn; fmod brings the last -360
        // back to 0.
        dy *= kSecondJump;
        tween({0, -360, engine::seconds(0.3)},
              [this](double turn) { mc->rotation = std::fmod(turn, 360); });
    }
    sound().chick();
    DoubleJump::useJump();
}

void PetGpu::endJump() {
    flag_jump = false;
    DoubleJump::endJump();
}

}  // namespace run
