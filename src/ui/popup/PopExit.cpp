/*
 * Puts the quit question on the given parent and reports its opening and answer to Flurry; yes
 * removes the popup and then quits through the device, while no only removes it.
 */
#include "ui/popup/PopExit.h"

#include "device/Device.h"
#include "mobile/FlurryManager.h"

namespace ui {

using mobile::FlurryManager;

std::shared_ptr<PopExit> PopExit::create(engine::Sprite& parent) {
    if (pop()) return nullptr;
    FlurryManager::action("popExit");
    return parent.addChild(engine::instantiate<PopExit>("Res_pop_exit"));
}

void PopExit::setUp() {
    onClick("btn_yes", [this] {
        FlurryManager::action("popExit-yes");
        remove();
        device::current().quit();
    });
    onClick("btn_no", [this] {
        FlurryManager::action("popExit-no");
        remove();
    });
}

}  // namespace ui
