/*
 * Scrolls a row of items by moving the list that holds them, whose x runs from 0 at the first item
 * down to -pitch_ * (count() - 1) at the last. Touches only record the press; each enabled frame
 * moves the list, takes the focus from its x and then calls onMove(). At least one item must be
 * added before enable is set, since the clamp and the focus both need one.
 */
#include "ui/home/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "progress/InvenManager.h"
#include "ui/widget/DragGuard.h"

namespace ui {
namespace {

using engine::PointerEvent;
using progress::InvenManager;

constexpr double kSlowestGlide = 5;
constexpr double kFriction = 0.9;
constexpr double kSnapRate = 0.1;
constexpr double kFocusScale = 1.5;
constexpr double kSideScale = 0.5;
constexpr double kGrowRate = 0.3;

}  // namespace

bool Carousel::isOwned(int index) {
    return InvenManager::getInstance().getCount(index) > 0;
}

void Carousel::clickSelect() const {
    if (isHave()) InvenManager::getInstance().equip(getIndex());
}

void Carousel::setUp() {
    list_ = addChild(engine::make<Sprite>());
    listen(engine::stage(), PointerEvent::MOUSE_DOWN, [this] { grab(); });
    listen(engine::stage(), PointerEvent::MOUSE_MOVE, [this] {
        if (isDown_) cancelClickIfDragged((pointerX() - pressedAt_) * scaleX);
    });
    // Also while disabled, or the list would come back stuck to a finger that has long gone.
    listen(engine::stage(), PointerEvent::MOUSE_UP, [this] { isDown_ = false; });
    listen(*this, engine::Event::ENTER_FRAME, [this] { step(); });
}

void Carousel::addItem(std::shared_ptr<Clip> clip, int index) {
    clip->x = pitch_ * count();
    items_.push_back({list_->addChild(std::move(clip)), index});
}

void Carousel::jumpTo(int position) {
    list_->x = -pitch_ * position;
    // Speed left from an earlier glide would carry the list off the chosen item.
    dx_ = 0;
}

double Carousel::pointerX() const {
    return dragSpace().globalToLocal(engine::stage().input().pointer()).x;
}

// Adding half a pitch rounds to the nearest item: with a pitch of 100, an x of -149 gives 1 and
// -150 gives 2.
int Carousel::nearestPosition() const {
    return static_cast<int>((-list_->x + pitch_ / 2) / pitch_);
}

void Carousel::grab() {
    if (!enable) return;
    pressedAt_ = pointerX();
    x_start_ = pressedAt_ - list_->x;
    isDown_ = true;
}

void Carousel::step() {
    if (!enable) return;
    move();
    focus();
    onMove();
}

void Carousel::move() {
    double& scroll = list_->x;
    if (isDown_) {
        // dx_ is the movement of this frame, and after release it is the speed from which the
        // glide slows down.
        dx_ = pointerX() - x_start_ - scroll;
        scroll += dx_;
    } else if (std::abs(dx_) > kSlowestGlide) {
        dx_ *= kFriction;
        scroll += dx_;
    } else {
        // Each frame closes a tenth of the gap: at -130 with a pitch of 100 the goal is -100, and
        // the list moves to -127.
        scroll += kSnapRate * (-pitch_ * nearestPosition() - scroll);
    }
    scroll = std::clamp(scroll, -pitch_ * (count() - 1), 0.0);
}

void Carousel::focus() {
    select_ = nearestPosition();
    const auto& focused = items_[static_cast<std::size_t>(select_)].clip;
    for (const auto& [clip, _] : items_) {
        const double target = clip == focused ? kFocusScale : kSideScale;
        clip->setScale(clip->scaleX + kGrowRate * (target - clip->scaleX));
    }
    // Adding it again puts it on top of its neighbours, while items_ keeps the order of the row.
    if (list_->children().back() != focused) list_->addChild(focused);

    if (std::exchange(select_prev_, select_) == select_) return;
    onFocusChange();
    framework::Framework::sound().s1();
    dispatchEvent(engine::Event::CHANGE);
}

}  // namespace ui
