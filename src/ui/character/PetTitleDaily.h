#pragma once

#include "engine/symbol/Clip.h"
#include "framework/util/ContinualObject.h"

namespace ui {

/// The row of stamps that shows how near a calendar pet is to being unlocked.
class PetTitleDaily : public engine::Clip {
public:
    static bool isCalendarPet(int index);

    void init(int index);

protected:
    void setUp() override;

private:
    framework::ContinualObject<engine::Clip> ar_num_;
    double homeX_ = 0;
};

}  // namespace ui
