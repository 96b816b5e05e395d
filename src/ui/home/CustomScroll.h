#pragma once

#include "ui/home/Carousel.h"

namespace ui {

/// The carousel of every pet. Those not owned are caged, and only the one in focus breathes.
class CustomScroll : public Carousel {
public:
    CustomScroll() : Carousel(kPitch) {}

    /// Brings the equipped pet to the middle.
    void autoScroll();

protected:
    void setUp() override;
    void onFocusChange() override;
    void onMove() override;

private:
    static constexpr double kPitch = 100;

    void updateCages() const;
};

}  // namespace ui
