#include "ui/widget/BtnNotification.h"

#include "engine/display/InputEvent.h"
#include "framework/GameData.h"
#include "mobile/LocalNotificationManager.h"

namespace ui {

using framework::Framework;

void BtnNotification::setUp() {
    CircleButton::setUp();
    visible = !Framework::data().memoryLoad().check_notification_enable;
    listen(*this, engine::PointerEvent::CLICK, [this] { switchOn(); });
}

void BtnNotification::switchOn() {
    Framework::data().memoryLoad().check_notification_enable = true;
    Framework::data().memorySave();
    mobile::LocalNotificationManager::initNotification();
    visible = false;
}

}  // namespace ui
