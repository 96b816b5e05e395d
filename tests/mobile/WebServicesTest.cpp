/*
 * Runs the version check, the cross promotion and the counter picture against a local server whose
 * replies each test chooses. The fixture points both server settings at it through an overlay
 * file, which has to be in the options before the launch. Replies arrive in real time, so tests
 * step frames until something holds. To show that nothing happened, settle installs a client that
 * remembers its requests and waits until none is active.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "device/standin/InstalledAppsStandIn.h"
#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "engine/image/Decode.h"
#include "engine/net/CurlClient.h"
#include "engine/store/Store.h"
#include "mobile/CrossPromotion.h"
#include "mobile/PopCrossPromotion.h"
#include "mobile/VersionCheck.h"
#include "support/LoopbackServer.h"
#include "support/PhoneTest.h"

namespace mobile {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kSwitch = "/drill/server/switch.php";
constexpr const char* kList = "/server/getpackagelist.php";
constexpr const char* kFallback = "/server/getpackagelist404.php";
constexpr const char* kCounter = "/cwidget/example00000/ffffff000000.png";

/// Tells when every request has had its reply, so that a test can see that nothing came of it.
class WatchedClient : public engine::CurlClient {
public:
    void start(std::shared_ptr<engine::HttpExchange> exchange) override {
        // The handle has to be taken first, because the next line moves the exchange away.
        started_.push_back(exchange->handle());
        CurlClient::start(std::move(exchange));
    }
    // Also true before the first request, since an empty list has no active handle.
    bool isIdle() const { return std::ranges::none_of(started_, &engine::Handle::active); }

private:
    std::vector<engine::Handle> started_;
};

class WebServicesTest : public support::PhoneTest {
protected:
    WebServicesTest() {
        options.settings = folder.write(
            "overlay.json",
            json{{"server", server.address()}, {"counter_server", server.address()}}.dump());
        server.answer("/good.png", encoded(900, 300));
    }

    std::string encoded(int width, int height, bool jpeg = false) const {
        const engine::Bitmap bitmap(width, height);
        const auto file = folder.path() / "picture";
        EXPECT_TRUE(jpeg ? bitmap.saveJpeg(file, 70) : bitmap.savePng(file));
        return engine::readAsset(file);
    }
    // A picture that starts with a slash is a path on the test server; anything else is used as a
    // whole address.
    json entry(const std::string& name, const std::string& picture = "/good.png") const {
        return {{"package", "com.example." + name},
                {"pic", picture.starts_with('/') ? server.address() + picture : picture},
                {"link", "market://details?id=" + name},
                {"str", name}};
    }
    // Filters a copy, in which requests from earlier rounds of a test are still present.
    auto requestsFor(const std::string& path) const {
        auto requests = server.requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }

    void await(const std::function<bool()>& done) {
        // A failed ASSERT leaves only this function, so the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(support::stepUntil([this] { step(); }, done));
    }
    /// Does `ask` in a running game, and waits for all that follows from it.
    void settle(const std::function<void()>& ask) {
        const auto client = std::make_shared<WatchedClient>();
        // The client must be in place before ask runs, or its requests would go unwatched.
        engine::provide<engine::HttpClient>(client);
        ask();
        // One idle moment is not the end, since a reply can lead to another request, as a list
        // leads to its picture. The step after each wait gives the game a frame to act on what
        // came in.
        for (int round = 0; round < 3; ++round) {
            await([&] { return client->isIdle(); });
            step();
        }
    }
    void promote() {
        settle([] { CrossPromotion::start("com.example.burrowhen"); });
    }

    support::LoopbackServer server;
};

TEST_F(WebServicesTest, TheSwitchShowsAClosableOrAForcedUpdate) {
    // A value of 2 brings an update that can be closed, 3 one that cannot. The text "2" counts
    // like the number, and a desktop reports its system as android.
    for (const auto& [model, os, a, closable] :
         {std::tuple{device::Model::ios, "ios", json(2), true},
          {device::Model::desktop, "android", json(3), false},
          {device::Model::android, "android", json("2"), true}}) {
        // The reply must be ready before the launch, which sends the request by itself.
        server.answer(kSwitch, json{{"a", a}, {"b", "https://store.example/hen"}}.dump());
        launchOn(model);
        await([] { return shows("Res_pop_update"); });
        const auto request = requestsFor(kSwitch).back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.fields,
                  (decltype(request.fields){
                      {"dummy", fmt::format("{:.0f}", date)}, {"os", os}, {"version", "1.3.4"}}));

        step(30);
        tap("btn_update");
        EXPECT_THAT(game->takeLog().calls, Contains("open link https://store.example/hen"));
        // An open browser would take the first back key, and the exit question below would not
        // appear.
        if (shows("standin_browser")) back();
        // The first back key opens the exit question and the second closes it, while the update
        // stays up underneath.
        for (const bool asks : {true, false}) {
            back();
            step(30);
            EXPECT_EQ(shows("Res_pop_exit"), asks);
        }
        ASSERT_TRUE(shows("Res_pop_update"));
        ASSERT_EQ(shows("Res_pop_update.btn_close"), closable);
        if (closable) tap("Res_pop_update.btn_close");
        EXPECT_EQ(shows("Res_pop_update"), !closable);

        back();
        step(30);
        tap("Res_pop_exit.btn_yes");
        EXPECT_TRUE(game->hasQuit()) << "the exit question must lie on top";
    }
}

TEST_F(WebServicesTest, NoStrayReplyLocksTheGame) {
    launch();
    // The launch sends its own request to the usual path. The checks below use /switch, so the two
    // cannot be mixed up.
    await([this] { return !requestsFor(kSwitch).empty(); });
    const std::string good = R"({"a": 3, "b": "https://store.example"})";
    const auto locks = [&](const std::string& body, int status = 200) {
        server.answer("/switch", body, status);
        // Declared outside the lambda so that the check is still alive when its reply comes in.
        std::optional<VersionCheck> check;
        settle([&] { check.emplace(server.address() + "/switch"); });
        return shows("Res_pop_update");
    };

    // Besides broken JSON these cover a missing or mistyped field, text that is not a number from
    // end to end, a link that is not a web address, and a number too large for a double.
    for (const char* body : {"", "<html>", "null", "{}", "5", "[3]", R"({"a": 3})",
                             R"({"a": "three", "b": "https://store.example"})",
                             R"({"a": "3 ", "b": "https://store.example"})",
                             R"({"a": "nan", "b": "https://store.example"})", R"({"a": 3, "b": 4})",
                             R"({"a": 3, "b": "file:///etc/passwd"})", R"({"a": 1e999})"}) {
        EXPECT_FALSE(locks(body)) << body;
    }
    // Nesting this deep would take a parser that calls itself for each bracket 50,000 levels down.
    EXPECT_FALSE(locks(std::string(50'000, '[')));
    // Trailing spaces leave the JSON valid, so the extra mebibyte alone must get it turned away.
    EXPECT_FALSE(locks(good + std::string(1 << 20, ' ')));
    EXPECT_FALSE(locks(good, 503));
    // The good reply has to come last: its popup stays up and would make later checks true. It
    // also shows that the cases above failed by what they changed.
    EXPECT_TRUE(locks(good));
}

TEST_F(WebServicesTest, TheGamePlaysOnWhileServersStallAndQuitsWithoutThem) {
    for (const char* path : {kSwitch, kList, kCounter}) server.stall(path);
    // A first start asks for no promotion list, so the wait below needs a player who has been here
    // before.
    launchVeteran();
    await([this] { return !requestsFor(kList).empty(); });
    // A request that waited for its reply would hold a frame up until it timed out.
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int frame = 0; frame < 120; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        step();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(longest, std::chrono::seconds(2));
    EXPECT_FALSE(shows("Res_pop_update") || shows("Res_popCross"));
    // The stalled requests are still without a reply, and quitting must not wait for them.
    quit();
}

TEST_F(WebServicesTest, ARefusedConnectionShowsNothing) {
    std::string refusing;
    {
        // The server closes at the end of this block, which leaves an address where nothing
        // listens.
        const support::LoopbackServer closed;
        refusing = closed.address();
    }
    options.settings = folder.write(
        "overlay.json", json{{"server", refusing}, {"counter_server", refusing}}.dump());
    launch();
    step(120);

    std::optional<VersionCheck> check;
    settle([&] { check.emplace(refusing + kSwitch); });
    promote();
    settle([&] {
        PopCrossPromotion::create({"com.example.a", refusing + "/a.png", "market://a", "a"});
    });
    EXPECT_FALSE(shows("Res_pop_update") || shows("Res_popCross"));
    EXPECT_FALSE(CrossPromotion::getData());
    // Only the failed list is logged, and once; the refused switch and the refused picture leave
    // no such event.
    EXPECT_EQ(std::ranges::count(game->takeLog().events, "action-CrossPromotion-ERROR"), 1);
}

TEST_F(WebServicesTest, TheCounterLoadsOnceAMinuteWhateverItGets) {
    server.answer(kCounter, "no picture");
    launchOn(device::Model::desktop);
    await([this] { return requestsFor(kCounter).size() == 1; });
    // Steps to ten frames past the first full minute, at 60 frames a second. If the clock stands
    // at 500 ms, 30 frames have gone by and 3,600 - 30 + 10 = 3,580 remain.
    settle([this] { step(3600 - static_cast<int>(engine::clock().millis() * 60 / 1000) + 10); });
    // One load at the start and one at the minute: the unusable reply brings no earlier retry.
    EXPECT_EQ(requestsFor(kCounter).size(), 2U);
    EXPECT_THAT(requestsFor(kList), testing::IsEmpty()) << "no promotion on a first start";
}

TEST_F(WebServicesTest, PromotesTheAppsThatAreNotInstalledInTurn) {
    json mistyped = entry("mistyped");
    mistyped["link"] = 5;
    // The game's own package, the installed one and the malformed entries drop out, which leaves
    // a, b and c in that order.
    server.answer(kList, json{entry("burrowhen"),
                              entry("a"),
                              entry("installed"),
                              mistyped,
                              nullptr,
                              entry("b"),
                              {{"str", "incomplete"}},
                              entry("c")}
                             .dump());
    launch();
    standIn<device::InstalledAppsStandIn>(&device::Device::installedApps).packages = {
        "com.example.installed"};
    // The count picks from the three that remain: 7 mod 3 is 1, which is b, and the next promotion
    // finds 8, which gives c.
    engine::store("velmor.mobile.CrossPromotion").setNumber("count", 7);

    promote();
    EXPECT_EQ(CrossPromotion::getData()->str, "b");
    // The raised count is already on disk while the game is still running.
    EXPECT_EQ(json::parse(engine::readAsset(folder.path() / "velmor.mobile.CrossPromotion.json")),
              (json{{"count", 8}}));
    EXPECT_TRUE(requestsFor(kList).at(0).fields.contains("dummy"));
    const auto reachedTheGame = count(engine::stage(), engine::KeyEvent::KEY_DOWN);
    back();
    EXPECT_FALSE(shows("Res_popCross"));
    EXPECT_EQ(*reachedTheGame, 0);

    promote();
    // Resized while the popup is open: the shadow has to grow with the stage, and the press must
    // still reach the promotion.
    engine::stage().resize(320, 1000);
    EXPECT_NEAR(drive::findNode("mc_shadow")->object->getBounds(nullptr).height, 1000, 0.01);
    game->press(0, {320, 525});
    EXPECT_FALSE(shows("Res_popCross"));
    const auto log = game->takeLog();
    EXPECT_THAT(log.events, IsSupersetOf({"action-CrossPromotion-b", "action-CrossPromotion-c",
                                          "action-CrossPromotion-c-click"}));
    EXPECT_THAT(log.calls, Contains("open link market://details?id=c"));
}

TEST_F(WebServicesTest, ABadListPromotesNothingAndOnlyAFailedLoadIsLogged) {
    launch();
    const std::string good = json::array({entry("a")}).dump();
    // Each row holds a body, a status and whether an error is logged. A list that loads but offers
    // nothing stays silent; a bad status or an oversized body counts as a failed load.
    const std::tuple<std::string, int, bool> cases[] = {
        {"oops", 200, false},
        {entry("a").dump(), 200, false},
        {json::array({entry("burrowhen")}).dump(), 200, false},
        {good, 500, true},
        {good + std::string(1 << 20, ' '), 200, true}};
    for (const auto& [body, status, logged] : cases) {
        server.answer(kList, body, status);
        promote();
        EXPECT_FALSE(CrossPromotion::getData());
        // The flag compares as 0 or 1, so a failure must be logged exactly once.
        EXPECT_EQ(std::ranges::count(game->takeLog().events, "action-CrossPromotion-ERROR"),
                  logged);
    }
}

TEST_F(WebServicesTest, AFailedPictureFallsBackOnceUnlessItIsTheSites) {
    // This picture exists and is valid, so only its file address can keep it from being shown.
    const auto onDisk = folder.write("local.png", encoded(8, 8));
    // The small picture would decode, but three mebibytes of padding make the download too heavy.
    server.answer("/heavy.png", encoded(8, 8) + std::string(3 << 20, '\0'));
    // Each row holds the first entry, the fallback reply, the expected fallback requests and
    // whether a popup shows. In the second row the fallback's picture is missing too, and that
    // must not ask for another. In the last the entry is the site itself, which gets no fallback.
    const std::tuple<json, json, std::size_t, bool> cases[] = {
        {entry("a", "file://" + onDisk.string()), entry("site"), 1, true},
        {entry("a", "/heavy.png"), entry("b", "/missing.png"), 1, false},
        {entry("a", "/missing.png"), json::array(), 1, false},
        {entry("site", "/missing.png"), entry("b"), 0, false}};
    for (const auto& [first, fallback, fetches, shown] : cases) {
        SCOPED_TRACE(first.dump());
        server.answer(kList, json::array({first}).dump());
        server.answer(kFallback, fallback.dump());
        // Requests add up over the rounds, so the new ones are counted from here.
        const auto before = requestsFor(kFallback).size();
        launch();
        promote();
        EXPECT_EQ(requestsFor(kFallback).size() - before, fetches);
        if (fetches > 0) {
            EXPECT_THAT(requestsFor(kFallback).back().fields, testing::IsEmpty());
        }
        EXPECT_EQ(shows("Res_popCross"), shown);
        EXPECT_THAT(game->takeLog().events, Not(Contains(HasSubstr("CrossPromotion-a"))));
    }
}

TEST_F(WebServicesTest, OnlyModestPngAndJpegPicturesAreDecoded) {
    const auto decodes = [](const std::string& bytes) {
        // The limits are 100 pixels a side and 2,000 in all. 100 by 20 is exactly 2,000 and
        // passes; 50 by 41 has short sides but comes to 2,050.
        return !engine::decodePicture(bytes, 100, 2000).empty();
    };
    for (const bool jpeg : {false, true}) {
        const std::string good = encoded(100, 20, jpeg);
        EXPECT_TRUE(decodes(good));
        EXPECT_FALSE(decodes(encoded(101, 1, jpeg)));
        EXPECT_FALSE(decodes(encoded(1, 101, jpeg)));
        EXPECT_FALSE(decodes(encoded(50, 41, jpeg)));
        // Cuts the file inside its first bytes, starting with an empty one, where a reader might
        // look past the end.
        for (std::size_t length = 0; length < 40; ++length) {
            EXPECT_FALSE(decodes(good.substr(0, length)));
        }
    }
    EXPECT_FALSE(decodes(R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)"));
}

}  // namespace
}  // namespace mobile
