#include "ui/popup/PopExit.h"

#include "device/System.h"
#include "mobile/FlurryManager.h"

namespace ui {

using mobile::FlurryManager;

std::shared_ptr<PopExit> PopExit::create() {
    if (pop()) return nullptr;
    FlurryManager::action("popExit");
    return showPopup<PopExit>("Res_pop_exit");
}

void PopExit::setUp() {
    onClick("btn_yes", [this] {
        FlurryManager::action("popExit-yes");
        remove();
        device::quitApp();
    });
    onClick("btn_no", [this] {
        FlurryManager::action("popExit-no");
        remove();
    });
}

}  // namespace ui
