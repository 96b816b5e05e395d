/*
 * Sends a coupon code to the server, reads the reply as a number of gems and records a good code
 * in the save. Codes are put in upper case before they are sent, looked up or recorded, so
 * spellings that differ only in case count as one.
 */
#include "progress/CouponManager.h"

#include "engine/net/HttpClient.h"
#include "engine/text/Utf8.h"
#include "framework/GameData.h"
#include "framework/Settings.h"
#include "mobile/FlurryManager.h"
#include "mobile/LocalNotificationManager.h"
#include "progress/GoldManager.h"

namespace progress {
namespace {

using engine::Event;
using framework::Framework;

// Also mends broken UTF-8, so that a code reads back from the save as it was recorded.
std::string upperCase(const std::string& code) {
    std::u32string letters = engine::decodeUtf8(code);
    for (char32_t& letter : letters) {
        const bool accented = letter >= U'à' && letter <= U'þ' && letter != U'÷';
        // The capitals lie 32 below. The division sign sits inside the accented range but is no
        // letter, and would turn into a multiplication sign.
        if (accented || (letter >= U'a' && letter <= U'z')) letter -= U'a' - U'A';
    }
    return engine::encodeUtf8(letters);
}

// The sum is made in double, so it cannot overflow an int before the comparison.
bool canBePaid(double gems) {
    return gems > 0 && GoldManager::getInstance().gem() + gems <= GoldManager::kMaxAmount;
}

}  // namespace

std::string CouponManager::endpoint() {
    return framework::settings().server + "/drill/server/coupon.php";
}

CouponManager::CouponManager(const std::string& url) : url_(engine::uncached(url)) {}

void CouponManager::check(const std::string& code) {
    if (request_.active()) return;
    const std::string upper = upperCase(code);
    request_ = engine::http().send(*this, {url_, engine::Form{{"code", upper}}},
                                   [this, upper](const auto& reply) { onReply(upper, reply); });
}

bool CouponManager::isEnable(const std::string& code) {
    return !Framework::data().memoryLoad().coupon.contains(upperCase(code));
}

void CouponManager::onReply(const std::string& code, const engine::HttpReply& reply) {
    value = reply.number().value_or(0);
    // Tested first, so a reply worth nothing gives CANCEL even for a code already redeemed.
    if (!canBePaid(value)) return dispatchEvent(Event::CANCEL);
    if (!isEnable(code)) return dispatchEvent(Event::CLOSE);
    // Recorded before COMPLETE goes out, so a listener already finds the code used.
    Framework::data().memoryLoad().coupon.insert(code);
    Framework::data().memorySave();
    dispatchEvent(Event::COMPLETE);
    mobile::FlurryManager::action("coupon-" + code);
    mobile::LocalNotificationManager::initNotification();
}

}  // namespace progress
