/*
 * Shows the shop in place of an open one; its upgrade button opens PopUpgrade and pairs the two
 * through hideBehind().
 */
#include "ui/upgrade/PopShop.h"

#include "ui/popup/HideBehind.h"
#include "ui/upgrade/PopUpgrade.h"
#include "ui/upgrade/ShowAlone.h"

namespace ui {

std::shared_ptr<PopShop> PopShop::create() {
    return showAlone<PopShop>("Res_popShop");
}

void PopShop::setUp() {
    onClick("btn_close", [this] { removeFromParent(); });
    onClick("btn_upgrade", [this] { hideBehind(*this, *PopUpgrade::create()); });
}

}  // namespace ui
