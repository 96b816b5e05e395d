/*
 * Keeps booked notifications in a map by id, mirrored in a store, and takes out the due ones by
 * two paths. A poll turns them into FIRED events during play, while `start` and each return to the
 * app queue them for strips shown one after another, whose open button sends OPENED. Both paths
 * use `takeDue`, which removes what it finds, so a booking goes down only one of them. `start`
 * loads the bookings and sets up the poll, so it belongs before the other calls.
 */
#include "device/standin/NotificationsStandIn.h"

#include <nlohmann/json.hpp>

#include "device/standin/Sheet.h"
#include "device/standin/TraceCall.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace device {

// Defines the JSON conversions that `save` and `load` rely on; reading an entry throws if a field
// is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, fireTime, title, body, extra)

namespace {

constexpr double kPollMs = 1000;
constexpr double kStripDelayMs = 1500;  // lets the title pass
constexpr int kStripFrames = 6 * 60;
constexpr int kBuzzFrames = 50;

nlohmann::json& stored() {
    return engine::store("standin.Notifications").data();
}

bool carriesCoupon(const Notification& notification) {
    const auto found = notification.extra.find("coupon");
    return found != notification.extra.end() && !found->second.empty();
}

}  // namespace

void NotificationsStandIn::start() {
    traceCall("notifications start");
    load();
    collectMissed();
    // Before the game hears of its return, and books the same ids anew.
    listen(engine::stage(), engine::Event::ACTIVATE, [this] { collectMissed(); }, {.priority = 1});
    // Timers stand still while the app is inactive, so what comes due then is left to
    // `collectMissed`.
    every(kPollMs, [this] { fireDue(); });
}

void NotificationsStandIn::load() {
    // A key never written reads as null, which leaves `allowed_` empty and the question still
    // open.
    if (stored()["allowed"].is_boolean()) allowed_ = stored()["allowed"].get<bool>();
    for (const auto& entry : stored()["bookings"]) {
        try {
            // Checked by hand because the JSON library would cut a fraction such as 1.5 to 1
            // without throwing.
            if (entry.at("id").is_number_integer() && entry.at("fireTime").is_number_integer()) {
                bookings_[entry.at("id")] = entry.get<Notification>();
            }
        } catch (const nlohmann::json::exception&) {
            // A damaged booking is only a reminder lost.
        }
    }
}

void NotificationsStandIn::save() const {
    auto list = nlohmann::json::array();
    for (const auto& [id, notification] : bookings_) list.push_back(notification);
    stored()["bookings"] = std::move(list);
}

void NotificationsStandIn::schedule(const Notification& notification) {
    traceCall("notification schedule {} at {}: {}", notification.id, notification.fireTime,
              notification.body);
    bookings_[notification.id] = notification;
    save();
}

void NotificationsStandIn::cancel(int id) {
    traceCall("notification cancel {}", id);
    if (bookings_.erase(id) > 0) save();
}

std::vector<Notification> NotificationsStandIn::takeDue() {
    std::vector<Notification> due;
    for (const auto& [id, notification] : bookings_) {
        // Bookings count in seconds and the clock in milliseconds: a `fireTime` of 90 is due at
        // 90000.
        const double fireDate = static_cast<double>(notification.fireTime) * 1000;
        if (fireDate <= engine::clock().date()) due.push_back(notification);
    }
    // Erased in a second loop, as erasing inside the first would invalidate its iterator; `due`
    // holds copies.
    for (const Notification& notification : due) bookings_.erase(notification.id);
    if (!due.empty()) save();
    // Without permission the due bookings are still gone from the map and the store, so they don't
    // turn up late once it is granted.
    if (!isRegistered()) due.clear();
    return due;
}

void NotificationsStandIn::fireDue() {
    // The due bookings are erased before the first event goes out, so a listener may book the same
    // id again without losing it.
    for (const Notification& notification : takeDue()) {
        traceCall("notification fired {}", notification.id);
        NotificationEvent event(NotificationEvent::FIRED, notification);
        dispatchEvent(event);
    }
}

void NotificationsStandIn::collectMissed() {
    for (const Notification& notification : takeDue()) {
        traceCall("notification delivered {}", notification.id);
        missed_.push_back(notification);
        if (!android_) ++badge_;
    }
    // The flag is raised only if something waits. If it was up already, the running chain of
    // strips will reach the newcomers by itself.
    if (missed_.empty() || std::exchange(stripBusy_, true)) return;
    after(kStripDelayMs, [this] { showNextStrip(); });
}

// Coupons come first and wait for the player; the others pass by themselves.
void NotificationsStandIn::showNextStrip() {
    // Falls once the queue is empty, which lets the next `collectMissed` start a new chain.
    stripBusy_ = !missed_.empty();
    if (!stripBusy_) return;
    // Done anew for each strip, since the queue may have grown meanwhile; being stable, it keeps
    // the order within both groups.
    std::stable_partition(missed_.begin(), missed_.end(), carriesCoupon);
    // A copy, because `pop_front` destroys the element and the answer below needs it later.
    const Notification notification = missed_.front();

    Sheet& strip = Sheet::show("standin_strip", Sheet::Mode::notice);
    auto& content = strip.view().child<engine::Sprite>("btn_open");
    content.child<engine::TextField>("tf_title").setText(notification.title);
    content.child<engine::TextField>("tf_body").setText(notification.body);
    // Read before the pop, so the count includes this strip: with three waiting it says 3.
    strip.setText("tf_count", std::to_string(missed_.size()));
    missed_.pop_front();

    if (!carriesCoupon(notification)) strip.closeAfter(kStripFrames);
    strip.closeOn({"btn_open", "btn_dismiss"}).then(*this, [this, notification](auto button) {
        if (button == "btn_open") {
            traceCall("notification opened {}", notification.id);
            NotificationEvent event(NotificationEvent::OPENED, notification);
            dispatchEvent(event);
        }
        // Reached however the strip closes, a timeout included, so the chain can't stall.
        after(0, [this] { showNextStrip(); });
    });
}

// Like iOS, it asks only once.
void NotificationsStandIn::requestRegistration() {
    // A stored refusal also counts as an answer here; `asking_` keeps a second dialog from opening
    // over the first.
    if (allowed_ || std::exchange(asking_, true)) return;
    traceCall("notifications ask permission");
    Sheet::show("standin_ask_notifications", Sheet::Mode::dialog)
        .closeOn({"btn_allow", "btn_deny"})
        .then(*this, [this](auto button) {
            asking_ = false;
            // The back key closes with an empty button, which stores nothing, so the question may
            // be asked again.
            if (!button.empty()) stored()["allowed"] = *(allowed_ = button == "btn_allow");
        });
}

void NotificationsStandIn::setBadge(int number) {
    traceCall("badge {}", number);
    badge_ = number;
}

void NotificationsStandIn::vibrate() {
    traceCall("vibrate");
    Sheet::show("standin_buzz", Sheet::Mode::notice).closeAfter(kBuzzFrames);
}

}  // namespace device
