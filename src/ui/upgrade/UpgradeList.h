#pragma once

#include <memory>
#include <vector>

#include "engine/symbol/Clip.h"
#include "ui/upgrade/SlotUpgrade.h"
#include "ui/widget/AppleScroll.h"

namespace ui {

/// A screen whose `list` scrolls through the first few kinds of upgrade.
class UpgradeList : public engine::Clip {
protected:
    void addRows(int count, double left, double pitch);

    std::vector<std::shared_ptr<SlotUpgrade>> ar_slot;

private:
    std::shared_ptr<AppleScroll> scroller_;
};

}  // namespace ui
