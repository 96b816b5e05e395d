/*
 * Stacks the rows down the list child, row n at pitch * n, with a row's index choosing its kind,
 * then attaches the scroller and keeps hold of it.
 */
#include "ui/upgrade/UpgradeList.h"

#include "engine/symbol/Library.h"

namespace ui {

void UpgradeList::addRows(int count, double left, double pitch) {
    for (int slot = 0; slot < count; ++slot) {
        const auto row = engine::instantiate<SlotUpgrade>("Res_slotUpgrade");
        row->setPosition({left, pitch * slot});
        row->init(slot);
        ar_slot.push_back(child<Sprite>("list").addChild(row));
    }
    scroller_ = AppleScroll::forList(*this);
}

}  // namespace ui
