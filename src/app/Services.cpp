#include "app/Services.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include "device/standin/StandInDevice.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/Settings.h"
#include "mobile/ADMobUtil.h"
#include "mobile/CrossPromotion.h"
#include "mobile/FlurryManager.h"
#include "mobile/GameCenterID.h"
#include "mobile/GameCenterManager.h"
#include "mobile/LocalNotificationManager.h"
#include "mobile/SystemKeepAwake.h"
#include "mobile/SystemSilentSwitch.h"
#include "mobile/VersionCheck.h"
#include "mobile/VisitCounter.h"
#include "progress/Catalogue.h"
#include "progress/CouponManager.h"
#include "progress/FirstTime.h"
#include "ui/popup/PopCoupon.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/PopMysteryBox.h"

namespace app {
namespace {

using framework::Framework;
using mobile::GameCenterID;

std::vector<device::Achievement> listAchievements() {
    std::vector<device::Achievement> list;
    // Both ends of the range are included, and a pet without an achievement id is skipped. The
    // texts are passed as keys: index 7 gives "pet_name_7" and "pet_hidden_7".
    for (int index = GameCenterID::kFirstPet; index <= GameCenterID::kLastPet; ++index) {
        if (const auto id = GameCenterID::achievementOf(index)) {
            list.push_back({*id, fmt::format("pet_name_{}", index),
                            fmt::format("pet_hidden_{}", index),
                            progress::Catalogue::getNumber(index)});
        }
    }
    return list;
}

void openInBrowser(const std::string& url) {
    // A failure is only reported on stderr, and the game carries on.
    if (SDL_OpenURL(url.c_str()) != 0) {
        fmt::print(stderr, "cannot open {}: {}\n", url, SDL_GetError());
    }
}

void startNotifications() {
    auto& hooks = mobile::LocalNotificationManager::hooks();
    // The hooks let the notification code ask about coupons and waiting times without knowing the
    // classes that answer. They are filled in before init() so that they are ready for its use.
    hooks.isCouponUnused = &progress::CouponManager::isEnable;
    hooks.feverWait = &ui::PopFever::getNeedTime;
    hooks.gemBoxWait = &ui::PopMysteryBox::getNeedTime;
    hooks.offerCoupon = [](const std::string& code) {
        // The code is stored whatever the scene, but the popup is checked at once only at home, so
        // that a coupon does not break into a run.
        ui::PopCoupon::ready_coupon() = code;
        if (Framework::scene().is(framework::GameScene::HOME)) ui::PopCoupon::checkResumed();
    };
    mobile::LocalNotificationManager::init();
}

}  // namespace

device::Device makeDevice(const Options& options, bool live, std::function<void()> onQuit) {
    // The achievements are handed over as a function, not as a finished list. Unless `live` is
    // set, the browser is null and openInBrowser() is not passed on.
    return device::makeStandInDevice({.model = options.device,
                                      .dataFolder = options.data,
                                      .language = options.lang,
                                      .achievements = listAchievements,
                                      .browser = live ? openInBrowser : nullptr,
                                      .onQuit = std::move(onQuit)});
}

void startServices() {
    const auto& settings = framework::settings();
    mobile::SystemKeepAwake::init();
    mobile::SystemSilentSwitch::init();
    mobile::ADMobUtil::getInstance().init();
    mobile::FlurryManager::init();
    mobile::VisitCounter::init(settings.counter_site_key);
    // The check is provided as a shared object because the back key handling in StartUp asks it
    // for a pending update popup.
    engine::provide(
        std::make_shared<mobile::VersionCheck>(settings.server + mobile::VersionCheck::kPath));
    startNotifications();
    mobile::GameCenterManager::init();
}

void startCrossPromotion() {
    // The tutorial takes this same flag when it gives the pet box, so nothing starts while the
    // flag is still enabled.
    if (Framework::data().isEnable(progress::kGiftPetFlag)) return;
    mobile::CrossPromotion::start(framework::settings().package_id);
}

}  // namespace app
