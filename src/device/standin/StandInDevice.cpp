/*
 * Builds a Device from a setup. Each model gets the language, the quit handler and its links; a
 * phone also gets the remaining services, with the list of installed apps on Android only.
 */
#include "device/standin/StandInDevice.h"

#include "device/standin/AdsStandIn.h"
#include "device/standin/AnalyticsStandIn.h"
#include "device/standin/InstalledAppsStandIn.h"
#include "device/standin/NotificationsStandIn.h"
#include "device/standin/RatingStandIn.h"
#include "device/standin/SharingStandIn.h"
#include "device/standin/SystemStandIn.h"

namespace device {

Device makeStandInDevice(const StandInSetup& setup) {
    using std::make_shared;
    const bool phone = setup.model != Model::desktop;
    Device device{.maker = "Desktop", .language = setup.language, .packaged = phone};
    device.quit = setup.onQuit;
    device.links = make_shared<LinksStandIn>(phone, setup.browser);
    // On a desktop the service members below keep the defaults of Device, so code that uses them
    // must cope with that.
    if (!phone) return device;

    const bool android = setup.model == Model::android;
    device.maker = android ? "Android stand-in" : "iOS stand-in";
    device.ads = make_shared<AdsStandIn>(android);
    device.analytics = make_shared<AnalyticsStandIn>(setup.dataFolder / "analytics.log");
    device.gameService = make_shared<GameServiceStandIn>(android, setup.achievements);
    device.notifications = make_shared<NotificationsStandIn>(android);
    // Has links of its own without a browser, so its store page is only shown, even when
    // `setup.browser` is set.
    device.rating = make_shared<RatingStandIn>(make_shared<LinksStandIn>(phone, nullptr));
    device.sharing = make_shared<SharingStandIn>(setup.dataFolder / "documents");
    device.system = make_shared<SystemStandIn>();
    if (android) device.installedApps = make_shared<InstalledAppsStandIn>();
    return device;
}

}  // namespace device
