#pragma once

#include "ui/home/Carousel.h"

namespace ui {

/// The carousel of the owned drills and the next one to buy. Also sends CHANGE after a purchase,
/// and COMPLETE when that purchase's popup has gone.
class DrillScroll : public Carousel {
public:
    DrillScroll() : Carousel(DIV) {}

    /// Brings the next drill to buy to the middle.
    void autoScroll();
    /// Buys and equips the drill in focus. False when gold is short.
    bool buy();

protected:
    void setUp() override;
    const DisplayObject& dragSpace() const override;

private:
    static constexpr double DIV = 200;

    void addDrills();
    void celebrate(int index);
};

}  // namespace ui
