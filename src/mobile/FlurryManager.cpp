/*
 * Connects to the device's analytics and ties its sessions to the stage: one starts at init() and
 * at each activation, and stops at deactivation. Until init() has stored the service, events are
 * dropped without an error.
 */
#include "mobile/FlurryManager.h"

#include "device/Analytics.h"
#include "device/Device.h"
#include "engine/display/Stage.h"
#include "framework/GameData.h"
#include "framework/Settings.h"

namespace mobile {
namespace {

using framework::Framework;

struct Connection : engine::Owner {
    std::shared_ptr<device::Analytics> flurry;
};

bool onPhone() {
    return Framework::isAndroid() || Framework::isIOS();
}

}  // namespace

void FlurryManager::init() {
    auto& connection = engine::shared<Connection>();
    // Keeps a second call from adding the stage listeners twice, which would start and stop each
    // session double.
    if (connection.flurry) return;
    const auto flurry = connection.flurry = device::current().analytics;
    // The service is stored before this check, so logEvent() works off a phone too, though no
    // session is opened there.
    if (!flurry || !onPhone()) return;

    const auto& settings = framework::settings();
    flurry->setKeys(settings.ios_analytics_key, settings.android_analytics_key);
    flurry->setAppVersion(framework::GameData::VERSION);
    flurry->startSession();
    connection.listen(engine::stage(), engine::Event::ACTIVATE,
                      [flurry] { flurry->startSession(); });
    connection.listen(engine::stage(), engine::Event::DEACTIVATE, [flurry] {
        // Logged first, while the session it belongs to is still open.
        logEvent("stopSession");
        flurry->stopSession();
    });
    flurry->setLogEnabled(true);
}

void FlurryManager::action(std::string_view name, const Params& params) {
    if (onPhone()) logEvent("action-" + std::string(name), params);
}

void FlurryManager::logEvent(std::string_view name, const Params& params) {
    if (const auto& flurry = engine::shared<Connection>().flurry) {
        flurry->logEvent(std::string(name), params);
    }
}

}  // namespace mobile
