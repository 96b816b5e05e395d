#include "ui/offer/ADGoldButton.h"

#include <array>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "framework/GameData.h"
#include "framework/GameSound.h"
#include "mobile/ADMobUtil.h"
#include "mobile/FlurryManager.h"
#include "progress/GoldManager.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"
#include "ui/offer/VideoOffer.h"

namespace ui {
namespace {

using engine::Event;
using framework::Framework;
using mobile::FlurryManager;

constexpr std::string_view kType = "ad_gold";
constexpr int kFirstTutorialStep = 3;
constexpr double kShowAfterMs = 2000;
constexpr double kLockMs = 5000;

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

void showBursts(const std::vector<Burst>& bursts) {
    double labelLag = 0;
    for (const Burst& burst : bursts) {
        double delay = 0;
        for (const auto& coin : burst) {
            engine::appOwner().after(delay, [coin] {
                const auto [x, y] = scatter(framework::StageData::centre);
                TwCoin::create(x, y);
                coin.settle();
            });
            delay += kCoinGapMs;
        }
        engine::appOwner().after(delay + labelLag, [size = static_cast<int>(burst.size())] {
            PayOut::showLabel(Currency::gold, size);
        });
        labelLag += kLabelGapMs;
    }
}

}  // namespace

bool& ADGoldButton::isPlay() {
    return engine::shared<Played>().isPlay;
}

void ADGoldButton::setUp() {
    TouchButton::setUp();
    visible = false;
    const auto reveal = after(kShowAfterMs, [this] {
        visible = Framework::data().memoryLoad().tutori >= kFirstTutorialStep && isVideoReady() &&
                  isPlay();
    });
    listen(mobile::ADMobUtil::dispatcher(), Event::OPEN, [this, reveal] {
        reveal.cancel();
        visible = false;
        Framework::sound().bgmHappyStop();
    });
    listen(*this, engine::PointerEvent::CLICK, [] {
        if (!isVideoReady()) return;
        FlurryManager::action("game-AdGold");
        showVideo(kType);
    });
    onVideoReward(*this, kType, [this] { pay(); });
}

void ADGoldButton::pay() {
    if (!enable) return;
    enable = false;
    // The gold is owed from now on, even if the player never comes back from the video.
    const auto show = [weak = weakOf(*this), bursts = rollBursts()] {
        FlurryManager::action("AdColony-Gold");
        showBursts(bursts);
        const auto button = weak.lock();
        if (!button || !button->onStage()) return;
        Framework::sound().bgmHappy();
        button->interval = button->after(kLockMs, [&self = *button] { self.enable = true; });
    };
    if (Framework::isAndroid()) {
        engine::appOwner().listenOnce(engine::stage(), Event::ACTIVATE, show);
    } else {
        show();
    }
}

}  // namespace ui
