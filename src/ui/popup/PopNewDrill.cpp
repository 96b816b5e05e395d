/*
 * Fills the drill card from a catalogue index: the catalogue number picks the frame of the
 * picture, while the meter and the bonus text take the index itself.
 */
#include "ui/popup/PopNewDrill.h"

#include "engine/display/TextField.h"
#include "progress/Catalogue.h"
#include "ui/character/DrillMeter.h"
#include "ui/popup/BonusText.h"

namespace ui {

std::shared_ptr<PopNewDrill> PopNewDrill::create() {
    return showPopup<PopNewDrill>("Res_pop_new_drill");
}

void PopNewDrill::init(int index) {
    child<Clip>("drill").gotoAndStop(progress::Catalogue::getNumber(index));
    child<DrillMeter>("drillMeter").init(index);
    child<engine::TextField>("tf_memo").setText(drillBonusText(index));
}

}  // namespace ui
