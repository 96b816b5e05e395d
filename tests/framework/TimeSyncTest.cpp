/*
 * Checks the game's clock, which takes its date from a time server and counts on from there. The
 * fixture sets the device to one date and lets a fake server answer with another, so a result
 * shows its source. stayAway() plays leaving the app and coming back, which makes TimeSync ask
 * again. Until an answer comes, time is taken from the cache or the device.
 */
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "framework/TimeSync.h"
#include "support/DataTest.h"
#include "support/FixedServer.h"
#include "support/LoopbackServer.h"

namespace framework {
namespace {

constexpr double kDeviceDate = 1.6e12;
constexpr double kServerDate = 1.7e12;

class TimeSyncTest : public support::DataTest {
protected:
    TimeSyncTest() {
        engine::clock().shiftDate(kDeviceDate);
        engine::provide<engine::HttpClient>(server);
    }
    void stayAway(double ms) {
        engine::stage().deactivate();
        runtime.skip(ms);
        engine::stage().activate();
        step();
    }

    std::shared_ptr<support::FixedServer> server = std::make_shared<support::FixedServer>();
};

TEST_F(TimeSyncTest, CountsSecondsFromTheCacheAndThenFromTheAnswer) {
    // The cached time has to be on disk before init() for it to be the first time given.
    const auto cache = folder.write("velmor.utils.TimeSync.json", R"({"time_server": 5000})");
    server->reply = {true, "1700000000000\n"};
    int calls = 0;
    TimeSync::init();
    TimeSync::initEvent([&] { ++calls; });
    EXPECT_EQ(TimeSync::getTime(), 5000);
    // Sixty steps make a second and only full seconds are counted: after 59 the time is still the
    // server's, after 600 it is ten seconds more.
    step(59);
    EXPECT_EQ(TimeSync::getTime(), kServerDate);
    step(541);
    EXPECT_EQ(TimeSync::getTime(), kServerDate + 10'000);
    EXPECT_EQ(engine::readAsset(cache), "{\"time_server\":1700000010000}\n");
    stayAway(1000);
    EXPECT_EQ(TimeSync::getTime(), kServerDate);
    // The second answer sets the time again but does not repeat the call.
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeSyncTest, TriesThreeTimesOnDeviceTimeAndThenOncePerReturn) {
    TimeSync::init();
    step(600);
    EXPECT_NEAR(TimeSync::getTime(), engine::clock().date(), 1000);
    stayAway(10'000);
    step(600);
    // The tries come at 0, 1 and 3 s. After ten seconds in the app and ten away, the return at 20
    // s brings one more and no repeats.
    EXPECT_EQ(server->askedAt, (std::vector<std::int64_t>{0, 1, 3, 20}));
    EXPECT_FALSE(TimeSync::isEnable());
}

TEST_F(TimeSyncTest, OnlyAPossibleDateIsAnAnswer) {
    TimeSync::init();
    // Four seconds use up the three tries, so a return below asks once and gets exactly the body
    // under test.
    step(240);
    for (const char* body : {"", "<html>Log in", "0", "-5", "Infinity", "nan", "1e300", "12 ms"}) {
        server->reply = {true, body};
        stayAway(0);
        EXPECT_FALSE(TimeSync::isEnable()) << body;
        EXPECT_EQ(TimeSync::getTime(), engine::clock().date()) << body;
    }
}

TEST_F(TimeSyncTest, AfterAnAnswerAFailureLeavesTheClockBehindByTheTimeAway) {
    server->reply = {true, "1700000000000"};
    TimeSync::init();
    step();
    server->reply = {};
    stayAway(30'000);
    // The thirty seconds away are not added, because the clock counts only while the app runs and
    // the new request failed.
    EXPECT_EQ(TimeSync::getTime(), kServerDate);
    EXPECT_TRUE(TimeSync::isEnable());
}

TEST_F(TimeSyncTest, AsksARealServerAgainAfterAnErrorStatus) {
    support::LoopbackServer real;
    engine::provide<engine::HttpClient>(web);
    settings.time_server = real.address();
    // The body would be a readable number; it is the status 503 that makes this a failure.
    real.answer("/time", "1", 503);
    TimeSync::init();
    ASSERT_TRUE(support::stepUntil([&] { step(); }, [&] { return real.requests().size() == 1; }));
    real.answer("/time", "1700000000000");
    ASSERT_TRUE(support::stepUntil([&] { step(); }, TimeSync::isEnable));
    EXPECT_NEAR(TimeSync::getTime(), kServerDate, 1000);
    // The request carries the device's date in milliseconds.
    EXPECT_EQ(real.requests().front().fields.at("dummy"), "1600000000000");
}

}  // namespace
}  // namespace framework
