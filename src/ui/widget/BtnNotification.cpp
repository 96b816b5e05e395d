#include "ui/widget/BtnNotification.h"

#include "engine/display/InputEvent.h"
#include "framework/GameData.h"
#include "mobile/LocalNotificationManager.h"

namespace ui {

using framework::Framework;

void BtnNotification::setUp() {
    CircleButton::setUp();
    visible = !Framework::data().memoryLoad().check_notification_enable;
    listen(*this, engine::PointerEvent::CLICK, [this](engine::Event& tap) {
        tap.stopPropagation();  // the panel it sits on may have a use of its own for taps
        switchOn();
    });
}

void BtnNotification::switchOn() {
    Framework::data().memoryLoad().check_notification_enable = true;
    Framework::data().memorySave();
    mobile::LocalNotificationManager::initNotification();
    visible = false;
}

}  // namespace ui
