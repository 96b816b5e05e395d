#include <cstdlib>
#include <regex>

#include "engine/display/Stage.h"
#include "framework/TimeSync.h"
#include "progress/CouponManager.h"
#include "progress/GoldManager.h"
#include "support/DataTest.h"
#include "support/FixedServer.h"
#include "support/Mutator.h"

namespace {

using engine::Event;
using framework::TimeSync;

/// A second opinion on a reply: its number, or 0 when it is anything but one plain number.
double plainNumber(const std::string& body) {
    static const std::regex plain(R"([ \t\r\n]*-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?[ \t\r\n]*)");
    return std::regex_match(body, plain) ? std::strtod(body.c_str(), nullptr) : 0;
}

class ReplyFuzzTest : public support::DataTest {
protected:
    ReplyFuzzTest() { engine::provide<engine::HttpClient>(server); }

    /// `ask` makes one request, and returns what the game took from the reply, if anything.
    void fuzz(const char* good, double largest, const std::function<std::optional<double>()>& ask) {
        support::Mutator mutator;
        int accepted = 0;
        for (int round = 0; round < mutator.rounds(); ++round) {
            server->reply = {true, mutator.spoil(good).substr(0, kLongestReply)};
            const double number = plainNumber(server->reply.body);
            const bool sound = number > 0 && number <= largest;
            ASSERT_EQ(ask(), sound ? std::optional(number) : std::nullopt) << server->reply.body;
            accepted += sound ? 1 : 0;
        }
        EXPECT_GT(accepted, 0);
        RecordProperty("accepted", accepted);
    }

    static constexpr std::size_t kLongestReply = 400;  // matching takes stack for each character
    std::shared_ptr<support::FixedServer> server = std::make_shared<support::FixedServer>();
    std::optional<double> taken;
};

TEST_F(ReplyFuzzTest, TheClockTakesOnlyAPossibleDate) {
    TimeSync::init();
    step();
    engine::appOwner().listen(TimeSync::dispatcher(), Event::COMPLETE,
                              [this] { taken = TimeSync::getTime(); });
    fuzz("1700000000000\n", engine::kLastDate, [this] {
        engine::stage().deactivate();
        engine::stage().activate();
        // A retry may go out meanwhile, and must not be left to answer in the next round.
        do {
            server->askedAt.clear();
            step();
        } while (!server->askedAt.empty());
        return std::exchange(taken, std::nullopt);
    });
}

TEST_F(ReplyFuzzTest, ACouponIsUsedUpOnlyForGemsThatCanBePaid) {
    progress::CouponManager checker;
    checker.listen(checker, Event::COMPLETE, [&] { taken = checker.value; });
    fuzz("25\n", progress::GoldManager::kMaxAmount, [&] {
        save().coupon.clear();
        checker.check("code");
        step();
        EXPECT_EQ(checker.isEnable("code"), !taken);
        return std::exchange(taken, std::nullopt);
    });
}

}  // namespace
