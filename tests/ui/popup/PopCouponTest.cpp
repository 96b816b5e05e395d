/*
 * Sends codes from the coupon popup to a local server that answers as each test tells it, and
 * checks the message, the requests and the gems. The server's address goes into a settings file
 * before the launch, so the game talks to it from the start. A test sets the reply, submits a
 * code, waits for the answer, and then steps frames to see when the gems arrive. The pay-out
 * outlives the popup, so several tests close it or leave the app midway.
 */
#include "drive/Scenery.h"
#include "mobile/LocalNotificationManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/popup/PopCoupon.h"

namespace ui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPath = "/drill/server/coupon.php";
constexpr const char* kOk = "Res_pop_coupon.btn_ok";

class PopCouponTest : public support::GameTest {
protected:
    void SetUp() override {
        const nlohmann::json settings{{"server", server.address()}};
        options.settings = folder.write("settings.json", settings.dump());
        launchVeteran();
        tap("btn_option");
        tap("btn_coupon");
    }

    void submit(std::string_view code) {
        game->type(code);
        game->tap(kOk);
    }
    // Steps frames while it waits, since the reply comes over a real connection and takes no fixed
    // number of them.
    void await(const std::function<bool()>& condition) {
        ASSERT_TRUE(support::stepUntil([this] { step(); }, condition));
    }
    // The ok button is opaque again once the check is over. Call this after submit(), because with
    // no check running it returns at once.
    void awaitAnswer() {
        await([] { return drive::findNode(kOk)->object->alpha == 1; });
    }
    std::vector<std::string> codesSent() const {
        std::vector<std::string> codes;
        for (const auto& request : server.requests()) {
            if (request.path == kPath) codes.push_back(request.fields.at("code"));
        }
        return codes;
    }
    // Frame 0 means no message, 1 a code already used, and 2 any other refusal tried here.
    static int message() { return frameOf("Res_pop_coupon.msg"); }
    /// What is drawn over the message, but its own parts.
    static std::vector<std::string> overMessage() {
        // Relies on the nodes coming in drawing order, so what follows the message lies above it.
        // If the message is not visible the result is empty, so check message() first.
        const auto nodes = drive::visibleNodes();
        const auto msg = std::ranges::find_if(
            nodes, [](const auto& node) { return node.path.ends_with("Res_pop_coupon.msg"); });
        std::vector<std::string> over;
        for (auto node = msg; node != nodes.end(); ++node) {
            // The dot keeps a sibling whose name merely begins the same from passing for a part of
            // the message.
            if (node == msg || node->path.starts_with(msg->path + ".")) continue;
            if (!node->bounds.intersection(msg->bounds).empty()) over.push_back(node->path);
        }
        return over;
    }
    int gems() const { return game->state()["gem"]; }

    support::LoopbackServer server;
};

TEST_F(PopCouponTest, AGoodCodeIsSentOnceAndPaysOnceAfterItsTokens) {
    server.answer(kPath, "25");
    game->tap(kOk);  // with an empty field
    // The code goes out in capitals, without the line break, and with its & and = intact. The
    // empty field before it and the second code during the check send nothing.
    submit("nest&egg=ñ 닭\n");
    submit("impatient");
    awaitAnswer();
    EXPECT_THAT(codesSent(), ElementsAre("NEST&EGG=Ñ 닭"));

    back();  // the pay-out goes on without the popup
    step(55);
    EXPECT_EQ(gems(), 0);
    step(10);
    EXPECT_EQ(gems(), 25);
    EXPECT_THAT(game->takeLog().sounds, Contains("sound_cashreg"));

    tap("btn_coupon");
    // The server would still answer 25, so it is the game that recognises the used code, whatever
    // its case.
    submit("Nest&Egg=ñ 닭");
    awaitAnswer();
    EXPECT_EQ(message(), 1);
    step(120);
    EXPECT_EQ(gems(), 25);
}

TEST_F(PopCouponTest, LeavingTheAppDuringThePayOutLosesNothingAndPaysNothingTwice) {
    server.answer(kPath, "25");
    submit("first");
    awaitAnswer();
    game->away(1000);
    // Coming back pays at once what was still on its way. The 120 steps then leave time for a
    // second payment, which would push the final sum above 50.
    EXPECT_EQ(gems(), 25);
    step(120);
    submit("second");
    awaitAnswer();
    launch();
    EXPECT_EQ(gems(), 50);
}

TEST_F(PopCouponTest, EachRefusalShowsForTwoSecondsAndTheNextCodeCanBeTried) {
    // A zero, an amount written as 1e12, and a good amount under status 500 are all refused. The
    // same code is sent each time and gets message 2, not 1, so a refusal does not mark it as
    // used.
    const std::pair<const char*, int> replies[] = {{"0", 200}, {"1e12", 200}, {"25", 500}};
    for (const auto& [body, status] : replies) {
        server.answer(kPath, body, status);
        submit("nope");
        awaitAnswer();
        EXPECT_THAT(game->takeLog().sounds, Contains("sound_cannot"));
        step(110);
        EXPECT_EQ(message(), 2) << body;
    }
    // 110 steps after the answer the message still shows; at 125 it is gone.
    step(15);
    EXPECT_EQ(message(), 0);
    EXPECT_EQ(gems(), 0);
}

TEST_F(PopCouponTest, ARefusalRightAfterARedeemIsReadAndTheGemsArePaid) {
    server.answer(kPath, "25");
    int paid = 0;
    // One redeem, then two in a row, whose labels rise one after the other.
    const std::vector<std::vector<std::string>> rounds{{"fresh"}, {"first", "second"}};
    for (const auto& redeems : rounds) {
        for (const auto& code : redeems) {
            submit(code);
            awaitAnswer();
        }
        await([] { return drive::findNode("Res_fx_gem").has_value(); });  // rising for two seconds

        // Sends a code that has just been redeemed, so the refusal appears while the gems are
        // still rising.
        submit(redeems.front());
        awaitAnswer();
        EXPECT_EQ(message(), 1);
        for (int frame = 0; frame < 110; ++frame) {
            ASSERT_THAT(overMessage(), IsEmpty()) << redeems.size() << " redeems, " << frame;
            step();
        }
        // The sum runs on over both rounds: 25 after the first, then 25 + 50 = 75.
        paid += 25 * static_cast<int>(redeems.size());
        EXPECT_EQ(gems(), paid);
    }
}

TEST_F(PopCouponTest, ClosingDuringTheCheckDropsItAndKeepsTheCodeGood) {
    server.answer(kPath, "25");
    submit("later");
    back();
    tap("btn_coupon", 120);
    EXPECT_EQ(gems(), 0);
    // The same code must still pay, so the dropped check may not have marked it as used.
    submit("later");
    awaitAnswer();
    step(120);
    EXPECT_EQ(gems(), 25);
}

TEST_F(PopCouponTest, TheCodeOfAReminderOpensThePopupAtHomeAndWaitsElsewhere) {
    const auto& offer = mobile::LocalNotificationManager::hooks().offerCoupon;
    // Closes the coupon popup and then the options, which leaves the bare home.
    back();
    back();
    offer("PEEP");
    EXPECT_EQ(textOf("tf_code"), "PEEP");
    // The popup has taken the code over; during the run below it stays here, waiting.
    EXPECT_EQ(PopCoupon::ready_coupon(), "");
    back();

    tap("btn_start", 120);
    offer("CLUCK");
    EXPECT_FALSE(shows("Res_pop_coupon"));
    EXPECT_EQ(PopCoupon::ready_coupon(), "CLUCK");
}

}  // namespace
}  // namespace ui
