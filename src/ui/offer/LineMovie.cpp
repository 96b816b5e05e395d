#include "ui/offer/LineMovie.h"

#include "ui/offer/VideoOffer.h"

namespace ui {

void LineMovie::initAdColony() {
    visible = isVideoReady();
}

void LineMovie::setUp() {
    initAdColony();
    onClick("btn", [this] {
        if (!isVideoReady()) return;
        showVideo(TYPE_AD);
        visible = false;
    });
}

}  // namespace ui
