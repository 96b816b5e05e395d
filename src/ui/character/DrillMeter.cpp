/*
 * Shows a catalogue row on two bars, each counted from the minimum, so that the weakest drill
 * reads as zero.
 */
#include "ui/character/DrillMeter.h"

#include "progress/Catalogue.h"
#include "ui/widget/UIBar.h"

namespace ui {
namespace {

constexpr unsigned kMaxPow = 81;
constexpr unsigned kMaxBps = 9;

void reset(UIBar& bar, unsigned maximum) {
    bar.init(maximum);
    bar.setValue(0);
}

}  // namespace

void DrillMeter::setUp() {
    // The bars span 81 - 21 = 60 and 9 - 5 = 4.
    reset(child<UIBar>("bar1"), kMaxPow - min_pow);
    reset(child<UIBar>("bar2"), kMaxBps - min_bps);
}

void DrillMeter::init(int index) {
    const auto* row = progress::Catalogue::getObject(index);
    if (!row) return;
    child<UIBar>("bar1").value(row->pow - min_pow);
    child<UIBar>("bar2").value(row->bps - min_bps);
}

}  // namespace ui
