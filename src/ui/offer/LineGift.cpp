/*
 * Opens the gift popup on a click and then logs the action for analytics.
 */
#include "ui/offer/LineGift.h"

#include "engine/display/InputEvent.h"
#include "mobile/FlurryManager.h"
#include "ui/popup/PopGift.h"

namespace ui {

void LineGift::setUp() {
    listen(*this, engine::PointerEvent::CLICK, [] {
        PopGift::create();
        mobile::FlurryManager::action("ending2-surprise");
    });
}

}  // namespace ui
