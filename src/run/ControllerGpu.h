#pragma once

#include "engine/display/Sprite.h"

namespace run {

/// The pictures of the controls, and the icons of the run's counters.
class ControllerGpu : public engine::Sprite {
public:
    using Picture = std::shared_ptr<engine::DisplayObject>;

    /// The one built last, even after its run; null before the first.
    static ControllerGpu* instance();

    // Both concern the controls only: the icons stay.
    void visibleOff();
    void remove();

    Picture ui_center;
    Picture ui_pause;  ///< hidden while the run is paused, or cannot be
    Picture ui_gold;
    Picture ui_gem;

protected:
    void setUp() override;

private:
    Picture place(Picture image, const char* imageName, engine::Point at);

    Picture ui_button;
    Picture ui_bar;
};

}  // namespace run
