/*
 * Runs a button that can appear two seconds after its screen is built, plays a video and pays for
 * it with random bursts of coins. A click only starts the video; the reward event leads to pay(),
 * which rolls the bursts as debts and hands them to the app's owner, so that the payment does not
 * hang on the button. The button also stops the home music when a video opens, and uses
 * holdsMusic_ to restart it once.
 */
#include "ui/offer/ADGoldButton.h"

#include <array>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "mobile/ADMobUtil.h"
#include "mobile/FlurryManager.h"
#include "progress/GoldManager.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"
#include "ui/home/Tutorial.h"
#include "ui/offer/VideoOffer.h"
#include "ui/popup/PopFever.h"

namespace ui {
namespace {

using engine::Event;
using framework::Framework;
using mobile::ADMobUtil;
using mobile::FlurryManager;

constexpr std::string_view kType = "ad_gold";
constexpr double kShowAfterMs = 2000;
constexpr double kLockMs = 5000;

// Repeats act as weights: 1 fills four of the seven places, 2 fills two and 3 fills one. With the
// sizes below, a video pays from 5 gold (one burst of 5) to 90 (three of 30).
constexpr std::array kBurstCounts{1, 1, 1, 1, 2, 2, 3};
constexpr std::array kBurstSizes{5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
                                 10, 10, 10, 10, 20, 20, 20, 30, 30, 30};
constexpr double kCoinGapMs = 100;
constexpr double kLabelGapMs = 200;

struct Played {
    bool isPlay = false;
};

/// One debt for each coin.
using Burst = std::vector<progress::Debt>;

std::vector<Burst> rollBursts() {
    std::vector<Burst> bursts(static_cast<std::size_t>(engine::randomOf(kBurstCounts)));
    for (Burst& burst : bursts) {
        for (int left = engine::randomOf(kBurstSizes); left > 0; --left) {
            burst.emplace_back([] { progress::GoldManager::getInstance().addGold(1); });
        }
    }
    return bursts;
}

// All bursts start together, with their coins 100 ms apart. A burst of 5 drops coins at 0 to 400
// ms and is due its label at 500; each later burst's label waits another 200 ms, so two bursts of
// 5 are labelled at 500 and 700 and not on top of each other.
void showBursts(const std::vector<Burst>& bursts) {
    double labelLag = 0;
    for (const Burst& burst : bursts) {
        double delay = 0;
        for (const auto& coin : burst) {
            engine::appOwner().after(delay, [coin] {
                // Only the effect needs the home screen; the coin is settled wherever the player
                // is.
                if (onHomeScreen()) {
                    const auto [x, y] = scatter(framework::StageData::centre);
                    TwCoin::create(x, y);
                }
                coin.settle();
            });
            delay += kCoinGapMs;
        }
        engine::appOwner().after(delay + labelLag, [size = static_cast<int>(burst.size())] {
            if (onHomeScreen()) PayOut::showLabel(Currency::gold, size);
        });
        labelLag += kLabelGapMs;
    }
}

/// A video takes an Android player out of the app, so there `then` waits for the return.
void onceBack(engine::Owner& owner, std::function<void()> then) {
    if (Framework::isAndroid()) {
        owner.listenOnce(engine::stage(), Event::ACTIVATE, std::move(then));
    } else {
        then();
    }
}

}  // namespace

bool& ADGoldButton::isPlay() {
    return engine::shared<Played>().isPlay;
}

void ADGoldButton::setUp() {
    TouchButton::setUp();
    visible = false;
    const auto reveal =
        after(kShowAfterMs, [this] { visible = !inTutorial() && isVideoReady() && isPlay(); });
    listen(ADMobUtil::dispatcher(), Event::OPEN, [this, reveal] {
        // Without this, a video that opens in the first two seconds would hide the button only
        // until the timer showed it again.
        reveal.cancel();
        visible = false;
        holdsMusic_ = true;
        Framework::sound().bgmHappyStop();
    });
    listen(ADMobUtil::dispatcher(), Event::CHANGE, [this] {
        // CHANGE is also sent for other news about ads, so the music waits until no video is
        // playing.
        if (!ADMobUtil::getInstance().isVideoPlaying()) releaseMusic();
    });
    listen(*this, engine::PointerEvent::CLICK, [] {
        if (!isVideoReady()) return;
        FlurryManager::action("game-AdGold");
        showVideo(kType);
    });
    onVideoReward(*this, kType, [this] { pay(); });
}

void ADGoldButton::pay() {
    // A further reward is dropped until the lock has run out, five seconds after the player is
    // back.
    if (!enable) return;
    enable = false;
    // The gold is owed from now on, even if the player never comes back from the video.
    onceBack(engine::appOwner(), [bursts = rollBursts()] {
        FlurryManager::action("AdColony-Gold");
        showBursts(bursts);
    });
    // Owned by the button, unlike the payment above: the music and the lock matter only while it
    // exists.
    onceBack(*this, [this] {
        releaseMusic();
        interval = after(kLockMs, [this] { enable = true; });
    });
}

// Both a CHANGE event and a reward can lead here; the exchange lets only the first call after a
// stop through.
void ADGoldButton::releaseMusic() {
    // A fever has music of its own, and brings the home's back when it ends.
    if (std::exchange(holdsMusic_, false) && !PopFever::pop()) Framework::sound().bgmHappy();
}

}  // namespace ui
