#pragma once

#include "ui/home/DrillScroll.h"
#include "ui/home/PickerScene.h"

namespace ui {

/// The drill tab: equips, shares or sells for gold the drill in focus.
class SceneDrill : public PickerScene {
public:
    DrillScroll& drillScroll() const { return child<DrillScroll>("drillScroll"); }

protected:
    void setUp() override;

private:
    void update() const;
    void equip();
};

}  // namespace ui
