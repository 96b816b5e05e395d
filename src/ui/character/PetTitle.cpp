/*
 * Fills the panel from a catalogue index and picks what stands in the goal's place. Just one of
 * the calendar, the trophy and the first pet's line is shown. The calendar is settled first,
 * because the other two depend on it.
 */
#include "ui/character/PetTitle.h"

#include <string>

#include "engine/display/TextField.h"
#include "progress/Catalogue.h"
#include "ui/character/PetTitleDaily.h"

namespace ui {

using engine::TextField;
using progress::Catalogue;

void PetTitle::init(int index) {
    child("mc_hidden").visible = Catalogue::isHidden(index);
    child<TextField>("tf_name").setKey("pet_name_" + std::to_string(index));

    const auto* row = Catalogue::getObject(index);
    auto& memo = child<TextField>("tf_memo");
    if (row && row->buff != 0) {
        memo.setKey("buff_" + std::to_string(row->buff));
    } else {
        // Clears the buff of the pet shown before; an index without a row ends here too.
        memo.setText("");
    }

    auto& daily = child<PetTitleDaily>("mc_daily");
    auto& goal = child<TextField>("tf_hidden");
    daily.visible = PetTitleDaily::isCalendarPet(index);
    goal.visible = !daily.visible;
    if (daily.visible) {
        daily.init(index);
    } else {
        // Must precede the test below, which reads the text back to learn whether there is a goal.
        goal.setKey("pet_hidden_" + std::to_string(index));
    }

    // The calendar needs the trophy's room. The first pet has no goal, and gets a kind word.
    const bool hasGoalText = goal.visible && !goal.text().empty();
    child("mc_trophy").visible = hasGoalText;
    child("mc_plate").visible = hasGoalText || daily.visible;
    child("tf_first").visible = !hasGoalText && !daily.visible;
}

}  // namespace ui
