/*
 * Books, replaces and cancels the phone's reminders, each under a fixed id, and reacts when one
 * fires or is opened. Every booking goes through `book`, which cancels the id first, so booking
 * again moves a reminder rather than doubling it. The day and Saturday reminders book themselves
 * anew when they fire, which needs the listeners that init attaches. The hooks are looked up at
 * each use, so they may be set after init.
 */
#include "mobile/LocalNotificationManager.h"

#include <algorithm>

#include "device/Device.h"
#include "device/Notifications.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "framework/GameData.h"
#include "framework/Localizing.h"
#include "framework/Settings.h"
#include "mobile/FlurryManager.h"

namespace mobile {
namespace {

using device::Notification;
using device::NotificationEvent;
using framework::Framework;
using Manager = LocalNotificationManager;
using Extra = decltype(Notification::extra);

// The id is what a booking is cancelled by, so no two reminders may share one. The type travels in
// the notification's extra data and tells the handlers which reminder came back.
struct Reminder {
    int id;
    const char* type;
};
constexpr Reminder kDay1{0, "d1"};
constexpr Reminder kDay2{1, "d2"};
constexpr Reminder kDay7{2, "d7"};
constexpr Reminder kSaturday{3, "saturday"};
constexpr Reminder kFever{4, "alwaysFever"};
constexpr Reminder kPrize{5, "alwaysPrize"};
constexpr Reminder kCan{6, "alwaysCan"};

constexpr const char* MSG_TITLE = "Burrow Hen";
constexpr double kDayMs = 24 * 60 * 60 * 1000.0;
// Five minutes, the wait used when the fever is ready already.
constexpr double kFreeFeverMs = 300 * 1000;
constexpr int kSaturdayOfWeek = 6;

device::Notifications* core() {
    return device::current().notifications.get();
}

std::string text(std::string_view key) {
    return framework::Localizing::get(key);
}

// Clamps before the cast, because converting a double beyond the range of the integer is
// undefined. The cast drops the fraction, so 1999 ms gives 1.
std::int64_t wholeSeconds(double ms) {
    return static_cast<std::int64_t>(std::clamp(ms, -engine::kLastDate, engine::kLastDate) / 1000);
}

// An unset hook counts as ready, with a wait of 0.
double waitOf(const std::function<double()>& hook) {
    return hook ? hook() : 0;
}

std::string fieldOf(const Notification& notification, const std::string& name) {
    const auto found = notification.extra.find(name);
    return found == notification.extra.end() ? "" : found->second;
}

void logStep(const std::string& type, const char* step) {
    FlurryManager::logEvent("LocalNitification-" + type + step);
}

// Tells whether a booking can go ahead. Off Android it needs the saved flag and also asks for
// registration if that is still missing, so calling it is not free of side effects.
bool check() {
    if (!core()) return false;
    if (Framework::isAndroid()) return true;
    if (!Framework::data().memoryLoad().check_notification_enable) return false;
    Manager::initIos();
    return true;
}

// Prefers the given code, then takes the first unused one of the fallback list, and returns an
// empty string when all are used. With no hook to ask, the given code counts as unused.
std::string getCoupon(const std::string& firstChoice) {
    const auto& hook = Manager::hooks().isCouponUnused;
    if (!hook || hook(firstChoice)) return firstChoice;
    const auto& ar_coupon = framework::settings().coupons.fallback;
    const auto found = std::ranges::find_if(ar_coupon, hook);
    return found == ar_coupon.end() ? "" : *found;
}

void book(Reminder reminder, double waitMs, std::string body, bool quiet, Extra extra = {}) {
    if (!check()) return;
    extra["type"] = reminder.type;
    core()->cancel(reminder.id);
    // Both times are cut to seconds separately: at 10,900 ms with a wait of 1,900 ms the reminder
    // is due at 10 + 1 = 11 s, not 12.
    core()->schedule({reminder.id, wholeSeconds(engine::clock().date()) + wholeSeconds(waitMs),
                      MSG_TITLE, std::move(body), std::move(extra)});
    if (!quiet) logStep(reminder.type, "-booking");
}

void bookCoupon(Reminder reminder, int days, const std::string& firstChoice, bool quiet) {
    const std::string code = getCoupon(firstChoice);
    // With no code left the body falls back to the fever text, and the empty "coupon" field makes
    // onOpened offer nothing.
    book(reminder, days * kDayMs, code.empty() ? text("notification-fever") : "[COUPON] " + code,
         quiet, {{"coupon", code}});
}

// Each call books the successor under the same id, so d2 comes again two days after it fired. The
// "always" types have no branch here and go off once per booking.
void onFired(engine::Event& event) {
    const std::string type = fieldOf(event.as<NotificationEvent>().notification, "type");
    if (type == kDay1.type) Manager::d1(true);
    if (type == kDay2.type) Manager::d2(true);
    if (type == kDay7.type) Manager::d7(true);
    if (type == kSaturday.type) Manager::saturday(true);
}

void onOpened(engine::Event& event) {
    const Notification& notification = event.as<NotificationEvent>().notification;
    const std::string type = fieldOf(notification, "type");
    // `book` stamps a type on each reminder, so a notification without one is left alone.
    if (type.empty()) return;
    logStep(type, "-checkin");
    const std::string code = fieldOf(notification, "coupon");
    if (!code.empty() && Manager::hooks().offerCoupon) Manager::hooks().offerCoupon(code);
}

void onActivate() {
    if (!Framework::isAndroid()) core()->setBadge(0);
}

}  // namespace

Manager::Hooks& LocalNotificationManager::hooks() {
    return engine::shared<Hooks>();
}

void LocalNotificationManager::init() {
    if (!core()) return;
    core()->start();
    engine::appOwner().listen(*core(), NotificationEvent::FIRED, &onFired);
    engine::appOwner().listen(*core(), NotificationEvent::OPENED, &onOpened);
    engine::appOwner().listen(engine::stage(), engine::Event::ACTIVATE, &onActivate);
    // Clears the badge at launch too, without waiting for the next ACTIVATE.
    onActivate();

    bool& allowed = Framework::data().memoryLoad().check_notification_enable;
    // exchange sets the flag and returns its old value, so the data is saved only if the flag was
    // still off. On Android check() does not read it.
    if (Framework::isAndroid() && !std::exchange(allowed, true)) Framework::data().memorySave();
}

void LocalNotificationManager::initNotification() {
    d1();
    d2();
    d7();
    saturday();
    alwaysFever();
}

void LocalNotificationManager::d1(bool quiet) {
    bookCoupon(kDay1, 1, framework::settings().coupons.d1, quiet);
}

void LocalNotificationManager::d2(bool quiet) {
    bookCoupon(kDay2, 2, framework::settings().coupons.d2, quiet);
}

void LocalNotificationManager::d7(bool quiet) {
    book(kDay7, 7 * kDayMs, text("notification-d7"), quiet);
}

void LocalNotificationManager::saturday(bool quiet) {
    const int today = engine::localDate(engine::clock().date()).weekday;
    // With today at 3 the wait is 3 days. On Saturday itself it is a full week, so the rebooking
    // from onFired lands on the next Saturday instead of firing at once.
    const int days = today < kSaturdayOfWeek ? kSaturdayOfWeek - today : 7;
    bookCoupon(kSaturday, days, framework::settings().coupons.saturday, quiet);
}

void LocalNotificationManager::alwaysFever() {
    if (!check()) return;  // asking for the wait may move a cool-down
    const double wait = waitOf(hooks().feverWait);
    const std::string body = text("notification-fever");
    // A wait above 0 books the reminder for the moment the fever is ready. Otherwise it is ready
    // now, so the reminder comes after five minutes and its text gains a "!".
    book(kFever, wait > 0 ? wait : kFreeFeverMs, wait > 0 ? body : body + "!", true);
}

void LocalNotificationManager::alwaysPrize() {
    // Keeps the gem box hook from being asked when nothing can be booked.
    if (!check()) return;
    initNotification();
    book(kPrize, waitOf(hooks().gemBoxWait), text("notification-prize"), true);
}

void LocalNotificationManager::alwaysCan(double ms, unsigned /*slot*/) {
    // Needs no check of its own, since no hook for a wait is asked here and `book` checks for
    // itself.
    initNotification();
    book(kCan, ms, text("notification-can"), true);
}

void LocalNotificationManager::removeAlwayCan() {
    if (core()) core()->cancel(kCan.id);
}

void LocalNotificationManager::initIos() {
    // Asks only while unregistered, because check() comes through here on each booking.
    if (core() && !Framework::isAndroid() && !core()->isRegistered()) core()->requestRegistration();
}

void LocalNotificationManager::vibrate() {
    if (core()) core()->vibrate();
}

}  // namespace mobile
