/*
 * Replaces an open upgrade popup with a new one, and lists the first five kinds at a pitch of 150.
 */
#include "ui/upgrade/PopUpgrade.h"

#include "ui/upgrade/ShowAlone.h"

namespace ui {
namespace {

constexpr int kRows = 5;
constexpr double kPitch = 150;

}  // namespace

std::shared_ptr<PopUpgrade> PopUpgrade::create() {
    return showAlone<PopUpgrade>("Res_popUpgrade");
}

void PopUpgrade::setUp() {
    addRows(kRows, 0, kPitch);
    onClick("btn_close", [this] { removeFromParent(); });
}

}  // namespace ui
