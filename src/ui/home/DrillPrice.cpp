/*
 * Switches a price tag between two frames, by whether the drill given to init() is owned, and
 * looks again whenever the inventory changes.
 */
#include "ui/home/DrillPrice.h"

#include <string>

#include "engine/display/TextField.h"
#include "progress/InvenManager.h"

namespace ui {
namespace {

using progress::InvenManager;

constexpr int kTagFrame = 1;
constexpr int kOwnedFrame = 2;

}  // namespace

void DrillPrice::setUp() {
    gotoAndStop(kTagFrame);
    listen(InvenManager::getInstance(), engine::Event::CHANGE, [this] { update(); });
}

void DrillPrice::init(int index) {
    index_ = index;
    update();
}

void DrillPrice::update() {
    const auto* row = InvenManager::getObject(index_);
    // An index without a catalogue row leaves the tag as it is.
    if (!row) return;
    const bool owned = InvenManager::getInstance().getCount(index_) > 0;
    gotoAndStop(owned ? kOwnedFrame : kTagFrame);
    if (!owned) child<engine::TextField>("tf_price").setText(std::to_string(row->pay));
}

}  // namespace ui
