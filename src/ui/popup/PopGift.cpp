/*
 * Trades a shared picture for a fever. share() hands over to the sharing service of the platform,
 * and it is that service's COMPLETE, not the tap, that asks for the fever and removes the popup.
 * The removal itself asks again while no fever time is saved, which gives the first fever even to
 * a player who closes without sharing.
 */
#include "ui/popup/PopGift.h"

#include "framework/GameData.h"
#include "framework/util/ArrayFunc.h"
#include "mobile/FlurryManager.h"
#include "mobile/ShareManager.h"
#include "mobile/SimpleShareManager.h"
#include "ui/popup/PopFever.h"

namespace ui {
namespace {

using engine::Event;
using framework::ArrayFunc;
using framework::Framework;
using mobile::FlurryManager;
using mobile::ShareManager;
using mobile::SimpleShareManager;

constexpr double kShareLockMs = 2000;

/// On iOS every picture is shared once before any comes again.
class PictureOrder {
public:
    // With three pictures the positions run 0, 1, 2, 0, so the shuffled order repeats unchanged.
    // The list must not be empty, because the remainder by zero is undefined.
    int next() { return ar[count++ % ar.size()]; }

private:
    std::vector<int> ar = ArrayFunc::shuffle(ArrayFunc::continual(ShareManager::pictureCount()));
    std::size_t count = 0;
};

}  // namespace

std::shared_ptr<PopGift> PopGift::create() {
    if (auto open = pop()) return open;
    FlurryManager::action("popShere");
    return showPopup<PopGift>("Res_pop_gift");
}

void PopGift::setUp() {
    onClick("btn_share", [this] { share(); });
    onClick("btn_close", [this] {
        FlurryManager::action("popShere-close");
        remove();
    });
    auto& sharing =
        Framework::isAndroid() ? ShareManager::dispatcher() : SimpleShareManager::dispatch();
    listen(sharing, Event::COMPLETE, [this] {
        // Comes before remove(), because create() starts a cool-down that has never run, and the
        // removal listener checks time_fever to decide whether to open one itself.
        PopFever::create();
        remove();
    });
    listen(*this, Event::REMOVED_FROM_STAGE, [] {
        if (!Framework::data().memoryLoad().time_fever) PopFever::create();
    });
}

void PopGift::share() {
    FlurryManager::action("popShere-shere");
    // The popup itself still takes the taps, so that they do not reach the screen below.
    touchChildren = false;
    after(kShareLockMs, [this] { touchChildren = true; });

    if (Framework::isAndroid()) {
        ShareManager::share(ShareManager::SITE_ANDOID);
    } else if (Framework::isIOS()) {
        const int index = engine::shared<PictureOrder>().next();
        SimpleShareManager::share(ShareManager::message(), ShareManager::picture(index));
    }
}

}  // namespace ui
