/*
 * Sends an event from the clip's last frame, ending the stroke.
 */
#include "run/pet/DrillStroke.h"

namespace run {

void DrillStroke::setUp() {
    script(totalFrames(), [this] { dispatchEvent(DRILL_COMPLETE); });
}

}  // namespace run
