/*
 * Passes rating calls on to the device's rating service, which init looks up and keeps. Before
 * init, or on a device without the service, the calls do nothing and isRated answers false.
 */
#include "mobile/RateManager.h"

#include "device/Device.h"
#include "device/Rating.h"
#include "engine/display/Stage.h"
#include "framework/Localizing.h"
#include "framework/Settings.h"

namespace mobile {
namespace {

constexpr device::Rating::Conditions kConditions{0, 1, 0, 1};

// Read afresh for create and for each show, so the prompt does not depend on texts stored at init.
device::Rating::Texts localizedTexts() {
    const auto text = [](std::string_view key) { return framework::Localizing::get(key); };
    return {text("RateManager-title"), text("RateManager-description"), text("RateManager-rate"),
            text("RateManager-later"), text("RateManager-dont")};
}

}  // namespace

RateManager& RateManager::getInstance() {
    return engine::shared<RateManager>();
}

void RateManager::init() {
    service_ = device::current().rating;
    if (!service_) return;
    service_->create(framework::settings().store_id, localizedTexts(), kConditions);
    // Attached only past the null check, so the handler can use service_ unguarded. Each ACTIVATE
    // counts as a launch, so coming back to the app counts too.
    listen(engine::stage(), engine::Event::ACTIVATE, [this] { service_->countLaunch(); });
}

bool RateManager::isRated() const {
    return service_ && service_->hasRated();
}

void RateManager::reset() {
    if (service_) service_->reset();
}

void RateManager::gotoRatingsNow() {
    if (service_) service_->openStorePage();
}

void RateManager::customEvent() {
    if (service_) service_->countEvent();
}

void RateManager::show() {
    if (service_) service_->prompt(localizedTexts());
}

}  // namespace mobile
