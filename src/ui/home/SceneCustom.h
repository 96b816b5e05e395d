#pragma once

#include "ui/home/CustomScroll.h"
#include "ui/home/PickerScene.h"

namespace ui {

/// The pet tab: equips, shares or sells for gems the pet in focus.
class SceneCustom : public PickerScene {
public:
    CustomScroll& customScroll() const { return child<CustomScroll>("customScroll"); }

protected:
    void setUp() override;

private:
    void update() const;
    void buy();
    void setRevealing(bool revealing);

    bool revealing_ = false;
};

}  // namespace ui
