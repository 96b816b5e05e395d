/*
 * Sends coupon codes to a loopback server and checks which answers pay and which codes are
 * recorded as used. The fixture maps the checker's three outcome events to a name in heard, and
 * check() steps frames until one arrives. A positive whole number pays, a used code closes, and
 * other replies cancel.
 */
#include "progress/CouponManager.h"
#include "progress/GoldManager.h"
#include "support/DataTest.h"
#include "support/LoopbackServer.h"

namespace progress {
namespace {

using engine::Event;

constexpr const char* kPath = "/drill/server/coupon.php";

class CouponManagerTest : public support::DataTest {
protected:
    CouponManagerTest() {
        for (const auto type : {Event::COMPLETE, Event::CLOSE, Event::CANCEL}) {
            checker.listen(checker, type, [this, type] { heard = type.name(); });
        }
    }

    std::string check(const std::string& code) {
        checker.check(code);
        // The reply comes in over later frames, so stepping must go on until an event has fired;
        // the exchange then clears heard for the next call.
        EXPECT_TRUE(support::stepUntil([this] { step(); }, [this] { return !heard.empty(); }));
        return std::exchange(heard, "");
    }

    // Must stay above checker, whose address is built from the running server.
    support::LoopbackServer server;
    CouponManager checker{server.address() + kPath};
    std::string heard;
};

TEST_F(CouponManagerTest, AGoodCodePaysOnceInAnyCase) {
    server.answer(kPath, "25\n");
    // A check is already under way when the next line asks again, and the first code is the one
    // that reaches the server, in upper case.
    checker.check("a&ñ=c");
    EXPECT_EQ(check("ignored"), "complete");
    EXPECT_EQ(checker.value, 25);
    EXPECT_FALSE(CouponManager::isEnable("A&ñ=C"));
    EXPECT_EQ(check("A&Ñ=c"), "close");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].fields.at("code"), "A&Ñ=C");
    EXPECT_EQ(requests[0].body, "code=A%26%C3%91%3DC")
        << "the code goes in the form, not the query";
    EXPECT_EQ(requests[0].fields.at("dummy"), requests[1].fields.at("dummy"));
}

TEST_F(CouponManagerTest, AnythingElseIsRefusedAndRecordsNothing) {
    // With one gem held, a reward of 2147483647 would pass the int limit.
    GoldManager::getInstance().setGem(1);
    for (const char* body : {"0", "-3", "", "25 gems", "Infinity", "NaN", "1e12", "2147483647"}) {
        server.answer(kPath, body);
        EXPECT_EQ(check("code"), "cancel") << body;
    }
    server.answer(kPath, "25", 500);
    EXPECT_EQ(check("code"), "cancel");
    EXPECT_TRUE(save().coupon.empty());
}

TEST_F(CouponManagerTest, ARemovedCheckerUsesUpNoCode) {
    CouponManager removed;
    CouponManager kept;
    removed.check(settings.coupons.d1);
    kept.check(settings.coupons.d2);
    // Removal comes before the first frame, so the code must not be recorded at check() itself.
    removed.remove();
    step();
    EXPECT_EQ(save().coupon, std::set{settings.coupons.d2});
}

}  // namespace
}  // namespace progress
