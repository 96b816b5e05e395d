#include "engine/image/Bitmap.h"
#include "support/DataTest.h"

namespace {

class WebStandInTest : public support::DataTest {
protected:
    engine::HttpReply ask(engine::HttpRequest request) {
        std::optional<engine::HttpReply> result;
        // The handler fills a local by reference, so the reply has to come within the single step
        // below; it must not come inside send itself, and value() throws if there is still none.
        web->send(engine::appOwner(), std::move(request), [&](auto& reply) { result = reply; });
        EXPECT_FALSE(result);
        step();
        return result.value();
    }
};

TEST_F(WebStandInTest, AnswersEveryStartUpRequestHarmlessly) {
    const auto version = ask({"/drill/server/switch.php?dummy=1", engine::Form{{"os", "ios"}}});
    EXPECT_TRUE(version.ok);
    EXPECT_EQ(version.body, "");
    EXPECT_EQ(ask({"/server/getpackagelist.php?dummy=1"}).body, "[]");
    const auto picture = folder.write("counter.png", ask({"/cwidget/key/ffffff000000.png"}).body);
    EXPECT_EQ(engine::Bitmap::load(picture).width(), 1);
    EXPECT_FALSE(ask({"/elsewhere"}).ok);
}

TEST_F(WebStandInTest, HonoursEveryCodeThatAReminderOffers) {
    auto codes = settings.coupons.fallback;
    ASSERT_EQ(codes.size(), 12U);
    codes.insert(codes.end(),
                 {settings.coupons.d1, settings.coupons.d2, settings.coupons.saturday});
    const auto gems = [&](const std::string& code) {
        return ask({"/drill/server/coupon.php", engine::Form{{"code", code}}}).number();
    };
    for (const auto& code : codes) EXPECT_GT(gems(code), 0) << code;
    EXPECT_EQ(gems("MADEUP"), 0);
}

}  // namespace
