/*
 * Sends spoilt replies through the parts of the game that read from the web: the version switch,
 * the list of other apps and the picture decoder. A fake server hands out the damaged text, the
 * game acts on it, and the result is compared with a separate, simpler judgement written here.
 * Each fuzz loop must see some inputs accepted and some refused, so that a reader that answers the
 * same to everything fails.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/Assets.h"
#include "engine/image/Decode.h"
#include "engine/net/HttpClient.h"
#include "engine/symbol/Clip.h"
#include "mobile/CrossPromotion.h"
#include "mobile/VersionCheck.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace {

using nlohmann::json;

/// Answers a request for a path with `text`, and any other, which it notes, with `picture`.
struct Server : engine::HttpClient {
    void start(std::shared_ptr<engine::HttpExchange> exchange) override {
        const std::string& url = exchange->request.url;
        // A path such as "/switch" is the test's own request. Any other address came out of a
        // reply, and is noted so that the test can judge it.
        if (!url.starts_with('/')) pictureUrls.push_back(url);
        const engine::HttpReply reply{true, url.starts_with('/') ? text : picture};
        // Answers later and not inside start(), so a test has to step before it sees a result. The
        // reply is copied, and a later change to `text` does not alter it.
        engine::appOwner().after(0, [exchange, reply] { exchange->finish(reply); });
    }
    std::string text;
    std::string picture;
    std::vector<std::string> pictureUrls;
};

/// A second opinion on an address.
bool isSafe(const std::string& url) {
    // The final dot asks for at least one character after "://", and match_continuous below ties
    // the match to the start of the address.
    static const std::regex start("(https?|market|itms-apps)://.", std::regex::icase);
    // The unsigned char matters: with a signed char, bytes from 0x80 up would be negative and
    // count as control characters.
    return std::regex_search(url, start, std::regex_constants::match_continuous) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

/// A second opinion on the switch: a number, or a text that is a whole number alone.
std::optional<double> switchOf(const json& reply) {
    // Text that did not parse arrives as a discarded value, which is no object and so gives no
    // number.
    if (!reply.is_object() || !reply.contains("a")) return std::nullopt;
    const json& a = reply["a"];
    if (a.is_number()) return a.get<double>();
    static const std::regex whole("-?[0-9]+");
    if (!a.is_string() || !std::regex_match(a.get<std::string>(), whole)) return std::nullopt;
    const double value = std::strtod(a.get<std::string>().c_str(), nullptr);
    // A text of several hundred digits matches the pattern but overflows to infinity, and is
    // refused.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

class WebFuzzTest : public support::GameTest {
protected:
    void connect() {
        options.device = device::Model::desktop;
        launch();
        engine::provide<engine::HttpClient>(server);
    }

    /// `accepts` tries one input. A reader that takes none, or all, has not been put to the test.
    static void fuzz(const std::function<bool()>& accepts) {
        const int rounds = support::Mutator::rounds();
        int accepted = 0;
        for (int round = 0; round < rounds && !HasFailure(); ++round) accepted += accepts() ? 1 : 0;
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, rounds);
        RecordProperty("accepted", accepted);
    }

    /// Has the server give a spoilt form of that reply, and returns it parsed.
    json serveSpoilt(json reply) {
        // Half of the replies stay valid JSON with one value replaced, and reach the checks behind
        // the parser. The others are damaged as text.
        const bool wellFormed = mutator.below(2) == 0;
        if (wellFormed) mutator.replaceAValue(reply);
        server->text = wellFormed ? reply.dump() : mutator.spoil(reply.dump());
        // The last argument turns exceptions off, so broken text yields a discarded value for the
        // caller to test.
        return json::parse(server->text, nullptr, false);
    }

    std::string encoded(bool jpeg) const {
        // At 40 by 24 this is 960 pixels, within both limits of the picture test, so an undamaged
        // picture is accepted.
        const engine::Bitmap bitmap(40, 24);
        const auto file = folder.path() / "picture";
        EXPECT_TRUE(jpeg ? bitmap.saveJpeg(file, 70) : bitmap.savePng(file));
        return engine::readAsset(file);
    }

    support::Mutator mutator;
    std::shared_ptr<Server> server = std::make_shared<Server>();
};

TEST_F(WebFuzzTest, TheSwitchLocksTheGameOnlyWithANumberAndASafeLink) {
    connect();
    fuzz([this] {
        json reply = serveSpoilt({{"a", 2}, {"b", "https://store.example/hen"}});
        const auto a = switchOf(reply);
        // The test of `a` comes first because it proves that the reply is an object. Only then may
        // "b" be looked up, and a missing "b" reads as null, which is no string.
        const bool sound = a && reply["b"].is_string() && isSafe(reply["b"]);
        const mobile::VersionCheck check("/switch");
        step();
        const auto pop = check.pop();
        EXPECT_EQ(pop != nullptr, sound) << server->text;
        if (!pop || !sound) return false;

        // From 2 up to but not including 3 the popup can be closed: 2.5 shows the button, while 1
        // and 3 hide it.
        EXPECT_EQ(pop->child("btn_close").visible, *a >= 2.0 && *a < 3.0) << server->text;
        // Otherwise the popup would still be on the stage in the next round.
        pop->removeFromParent();
        return true;
    });
}

TEST_F(WebFuzzTest, AnAppListPromotesOnlyOtherAppsAndReachesOnlySafeAddresses) {
    connect();
    server->picture = encoded(false);
    const auto entry = [](const std::string& name) {
        return json{{"package", name},
                    {"pic", "https://a.example/p.png"},
                    {"link", "market://" + name},
                    {"str", name}};
    };
    fuzz([&] {
        serveSpoilt({entry("own"), entry("other")});
        mobile::CrossPromotion::start("own");
        step(3);
        // Takes the noted addresses and empties the list, so each round judges only its own.
        for (const std::string& url : std::exchange(server->pictureUrls, {})) {
            EXPECT_TRUE(isSafe(url)) << url;
        }
        const auto& shown = mobile::CrossPromotion::getData();
        if (!shows("Res_popCross")) return false;
        EXPECT_NE(shown->package, "own") << server->text;

        // Throws away earlier calls, so that the log read after the tap holds only what the tap
        // caused.
        game->takeLog();
        game->tap("Res_popCross.btn_ok");
        const auto calls = game->takeLog().calls;
        // The bool counts as 1 or 0: a link that passes is opened exactly once, any other not at
        // all. The popup closes either way.
        EXPECT_EQ(std::ranges::count(calls, "open link " + shown->link), isSafe(shown->link))
            << server->text;
        EXPECT_FALSE(shows("Res_popCross"));
        return true;
    });
}

TEST_F(WebFuzzTest, ASpoiltPictureIsRefusedOrStaysWithinTheLimits) {
    constexpr int kMaxSide = 64;
    constexpr int kMaxPixels = 1200;
    const std::string good[] = {encoded(false), encoded(true)};
    fuzz([&] {
        const std::string bytes = mutator.spoil(good[mutator.below(std::size(good))]);
        const engine::Bitmap bitmap = engine::decodePicture(bytes, kMaxSide, kMaxPixels);
        EXPECT_LE(std::max(bitmap.width(), bitmap.height()), kMaxSide);
        // A separate limit from the sides: 64 by 64 would pass the check above but has 4096
        // pixels.
        EXPECT_LE(bitmap.width() * bitmap.height(), kMaxPixels);
        return !bitmap.empty();
    });
}

}  // namespace
