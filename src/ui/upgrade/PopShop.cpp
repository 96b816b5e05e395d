#include "ui/upgrade/PopShop.h"

#include "ui/upgrade/PopUpgrade.h"
#include "ui/upgrade/ShowAlone.h"

namespace ui {

std::shared_ptr<PopShop> PopShop::create() {
    return showAlone<PopShop>("Res_popShop");
}

void PopShop::setUp() {
    onClick("btn_close", [this] { removeFromParent(); });
    onClick("btn_upgrade", [this] {
        const auto upgrades = PopUpgrade::create();
        visible = false;
        listenOnce(*upgrades, engine::Event::REMOVED_FROM_STAGE, [this] { visible = true; });
    });
}

}  // namespace ui
