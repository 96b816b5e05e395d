#pragma once

#include "run/Pictures.h"
#include "run/Pooled.h"
#include "run/item/Item.h"
#include "run/item/TimedMode.h"

namespace run {

/// The pick-up of a timed mode, which `Self::mode()` keeps. It floats down through the cells.
template <class Self>
class TimedItem : public Item, public Pooled<Self> {
public:
    static bool active() { return Self::mode().active(); }
    static void modeOn(PetGpu& pet) { Self::mode().modeOn(pet); }

    void init() override {
        Item::init();
        gravity = kGravity;
    }

protected:
    TimedItem(int itemType, std::string_view texture) : Item(itemType), texture_(texture) {}

    void setUp() override { addChild(centredPicture(texture_)); }

private:
    static constexpr double kGravity = 0.06;

    std::string_view texture_;
};

}  // namespace run
