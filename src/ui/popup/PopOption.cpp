/*
 * Wires the settings popup's buttons to the mute flag, the language and coupon popups, the links
 * and the rating request. The option_mute flag in the shared game data is the one source for the
 * sound state: a tap flips it, and applyMute() then brings the button's look and the volume in
 * line with it. Popups opened from here are paired with this one through hideBehind().
 */
#include "ui/popup/PopOption.h"

#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "framework/Settings.h"
#include "framework/SoundMaster.h"
#include "mobile/FlurryManager.h"
#include "mobile/OpenLink.h"
#include "mobile/RateManager.h"
#include "ui/popup/HideBehind.h"
#include "ui/popup/PopCoupon.h"
#include "ui/popup/PopLocal.h"

namespace ui {

using engine::Event;
using framework::Framework;
using mobile::FlurryManager;

std::shared_ptr<PopOption> PopOption::create() {
    FlurryManager::action("game-option");
    return showPopup<PopOption>("Res_pop_option");
}

void PopOption::setUp() {
    // The flag may already be set when the popup opens, so the button is drawn from it before the
    // first tap.
    applyMute();
    onClick("btn_local", [this] { openLanguages(); });
    onClick("btn_mute", [this] {
        Framework::data().option_mute = !Framework::data().option_mute;
        applyMute();
    });
    onClick("btn_facebook", [] {
        mobile::openLink(framework::settings().links.facebook);
        FlurryManager::action("game-link-facebook");
    });
    onClick("btn_more", [] { mobile::openLink(framework::settings().links.site); });
    onClick("btn_rate", [] { mobile::RateManager::getInstance().gotoRatingsNow(); });
    onClick("btn_coupon", [this] {
        hideBehind(*this, *PopCoupon::create());
        FlurryManager::action("game-coupon(option)");
    });
    onClick("btn_close", [this] { remove(); });
}

void PopOption::openLanguages() {
    const auto languages = PopLocal::create();
    // CLOSE from the language popup takes the settings down too, through remove(), which also
    // leaves the popup stack.
    listenOnce(*languages, Event::CLOSE, [this] { remove(); });
    hideBehind(*this, *languages);
    FlurryManager::action("game-local");
}

void PopOption::applyMute() {
    const bool mute = Framework::data().option_mute;
    auto& button = child<engine::Sprite>("btn_mute");
    button.filter = mute ? std::optional(FILTER) : std::nullopt;
    // Grey alone reads as disabled, so the speaker shows its cross as well.
    button.child("icon").visible = !mute;
    button.child("icon_off").visible = mute;
    button.child<engine::TextField>("tf").setKey(mute ? "option-sound-off" : "option-sound-on");
    framework::SoundMaster::volume(mute ? 0 : 1);
}

}  // namespace ui
