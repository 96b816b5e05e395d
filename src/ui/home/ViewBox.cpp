/*
 * Works out the box's state afresh from the cool-down and the goal's shared value, and redraws
 * when the goal view reports COMPLETE. The cool-down is tested first, so a full goal still reads
 * as waiting until it ends.
 */
#include "ui/home/ViewBox.h"

#include "ui/home/ViewGoal.h"
#include "ui/popup/PopMysteryBox.h"
#include "ui/widget/OnStage.h"

namespace ui {

ViewBox* ViewBox::getInstance() {
    return OnStage<ViewBox>::get();
}

std::string_view ViewBox::getState() {
    if (PopMysteryBox::getNeedTime() > 0) return STATE_WAIT;
    return ViewGoal::prev_exp() >= PopMysteryBox::PAY ? STATE_COMPLETE : STATE_READY;
}

void ViewBox::setUp() {
    OnStage<ViewBox>::set(*this);
    listen(child("view"), engine::Event::COMPLETE, [this] { update(); });
    WaitPanel::setUp();
}

void ViewBox::update() {
    const std::string_view state = getState();
    gotoAndStop(state);
    if (state == STATE_WAIT) countDown(PopMysteryBox::getNeedTime());
}

}  // namespace ui
