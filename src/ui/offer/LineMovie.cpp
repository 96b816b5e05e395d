#include "ui/offer/LineMovie.h"

#include "mobile/ADMobUtil.h"
#include "ui/offer/VideoOffer.h"

namespace ui {

void LineMovie::initAdColony() {
    visible = !withdrawn_ && isVideoReady();
}

void LineMovie::withdraw() {
    withdrawn_ = true;
    visible = false;
}

// A video may arrive at any time while the popup is open, as one does after the continue video.
void LineMovie::setUp() {
    initAdColony();
    listen(mobile::ADMobUtil::dispatcher(), engine::Event::CHANGE, [this] { initAdColony(); });
    onClick("btn", [this] {
        if (!isVideoReady()) return;
        showVideo(TYPE_AD);
        visible = false;
    });
}

}  // namespace ui
