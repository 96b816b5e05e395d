/*
 * Looks a pet up in a small table, shows as many marks as its row asks for and stamps those
 * already earned in the save. setUp() has to run before init(), as it gathers and numbers the
 * marks.
 */
#include "ui/character/PetTitleDaily.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/TextField.h"
#include "framework/GameData.h"

namespace ui {
namespace {

using framework::SaveObject;

struct Calendar {
    int index;
    int marks;
    // A pointer to member, so that each row names the save counter it reads.
    int SaveObject::*count;
    double shift;  // keeps a shorter row centred
};

constexpr std::array kCalendars{Calendar{25, 7, &SaveObject::count_daily, 0},
                                Calendar{22, 3, &SaveObject::count_saturday, 50}};

constexpr int kBlankFrame = 1;
constexpr int kStampedFrame = 2;

const Calendar* calendarOf(int index) {
    const auto found = std::ranges::find(kCalendars, index, &Calendar::index);
    return found == kCalendars.end() ? nullptr : &*found;
}

}  // namespace

bool PetTitleDaily::isCalendarPet(int index) {
    return calendarOf(index) != nullptr;
}

void PetTitleDaily::setUp() {
    // The shift is added to this and not to the current x, so repeated calls don't drift.
    homeX_ = x;
    ar_num_ = {*this, "mc_num"};
    int day = 0;
    for (Clip* mark : ar_num_) {
        mark->child<engine::TextField>("tf_num").setText(std::to_string(++day));
    }
}

void PetTitleDaily::init(int index) {
    const Calendar* calendar = calendarOf(index);
    if (!calendar) return;

    x = homeX_ + calendar->shift;
    const int stamped = framework::Framework::data().memoryLoad().*calendar->count;
    int day = 0;
    for (Clip* mark : ar_num_) {
        // For pet 22 with a count of 2, marks 1 to 3 show and the first two are stamped.
        mark->visible = ++day <= calendar->marks;
        mark->gotoAndStop(day <= stamped ? kStampedFrame : kBlankFrame);
    }
    child<engine::TextField>("tf_txt").setKey("pet_hidden_" + std::to_string(index));
}

}  // namespace ui
