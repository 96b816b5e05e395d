/*
 * Runs a fever from the waiting popup to the last chick. The length of the cool-down comes from a
 * table indexed by the day's count, and create() opens the popup only when nothing is left of it.
 * The timeline stops on the waiting frame, a tap plays it on through begin(), and the rain frame
 * calls start(), which lets the ticker add chicks. The chicks report their removal, and the last
 * report closes the popup, whose removal brings the normal music back.
 */
#include "ui/popup/PopFever.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/display/InputEvent.h"
#include "framework/GameSound.h"
#include "framework/TimeSync.h"
#include "mobile/LocalNotificationManager.h"
#include "progress/CoolDown.h"
#include "progress/FirstTime.h"
#include "ui/fx/FeverRain.h"
#include "ui/popup/Popup.h"
#include "ui/widget/OnStage.h"

namespace ui {
namespace {

using engine::Event;
using framework::Framework;
using framework::TimeSync;

// Minutes, by the fevers started today.
constexpr std::array ar_fever_timer{30, 30, 60, 120, 240, 240, 240, 240};
constexpr double kMinuteMs = 60 * 1000;
constexpr int kFeversOfUnknownDay = 3;
constexpr unsigned kFirstFeverFlag = 2;

constexpr int kWaitFrame = 31;
constexpr int kRainFrame = 74;
constexpr double kTickMs = 100;
constexpr int kTicksPerChick = 3;  // on average

struct FeverCoolDown : progress::CoolDown {
    FeverCoolDown() : CoolDown(&framework::SaveObject::time_fever) {}
};

progress::CoolDown& coolDown() {
    return engine::shared<FeverCoolDown>();
}

int feversToday() {
    // Without synchronised time the day cannot be told, so the save is left alone and the fixed
    // count 3 gives a wait of 120 minutes.
    if (!TimeSync::isEnable()) return kFeversOfUnknownDay;
    auto& save = Framework::data().memoryLoad();
    const int today = engine::localDate(TimeSync::getTime()).day;
    // Merely asking for the cool-down can therefore write the save, on the first call of a new
    // day.
    if (save.fever_date != today) {
        save.fever_date = today;
        save.fever_count = 0;
        Framework::data().memorySave();
    }
    return save.fever_count;
}

void showMainTab(bool shown) {
    if (auto* tab = Framework::root().find("scene_main")) tab->visible = shown;
}

}  // namespace

// A count of 3 picks 120 minutes, which is 7,200,000 ms. The table has eight entries, so a count
// of 8 or more is clamped to index 7 and stays at 240 minutes.
double PopFever::getTodayTime() {
    constexpr int kLast = ar_fever_timer.size() - 1;
    return ar_fever_timer[static_cast<std::size_t>(std::clamp(feversToday(), 0, kLast))] *
           kMinuteMs;
}

double PopFever::getNeedTime() {
    return coolDown().left(getTodayTime());
}

std::shared_ptr<PopFever> PopFever::create() {
    if (getNeedTime() > 0) return nullptr;
    if (!coolDown().everStarted()) coolDown().restart();
    auto popup = open();
    progress::logFirstTime(kFirstFeverFlag, "firstFever");
    return popup;
}

std::shared_ptr<PopFever> PopFever::createFree() {
    auto popup = open();
    // Setting this after open() is early enough, because begin() reads it only at the tap.
    popup->isFree = true;
    return popup;
}

PopFever* PopFever::pop() {
    return OnStage<PopFever>::get();
}

std::shared_ptr<PopFever> PopFever::open() {
    auto popup = showPopup<PopFever>("Res_pop_fever");
    OnStage<PopFever>::set(*popup);
    return popup;
}

void PopFever::setUp() {
    script(kWaitFrame, [this] { stop(); });
    script(kRainFrame, [this] {
        stop();
        start();
    });
    listen(*this, engine::PointerEvent::CLICK, [this] {
        // It stays on that frame until the next step, and a second tap must not count again.
        if (currentLabel() == "wait" && !isPlaying()) begin();
    });
    every(kTickMs, [this] {
        // One tick of 100 ms in three adds a chick, about one every 300 ms. start() adds the first
        // at once, so the other 29 take around 8.7 seconds.
        if (enable && engine::randomBelow(kTicksPerChick) == 0) addChick();
    });
    listen(*this, Event::REMOVED_FROM_STAGE, [] {
        Framework::sound().feverStop();
        Framework::sound().bgmHappy();
    });
}

void PopFever::begin() {
    play();
    Framework::sound().bgmHappyStop();
    Framework::sound().fever_bgm();
    if (!isFree) {
        int& started = Framework::data().memoryLoad().fever_count;
        // Stops at the largest int, because overflowing a signed integer is undefined behaviour.
        if (started < std::numeric_limits<int>::max()) ++started;
        coolDown().restart();
        mobile::LocalNotificationManager::alwaysFever();
        mobile::LocalNotificationManager::initNotification();
    }
    mobile::FlurryManager::action("fever");
}

void PopFever::start() {
    enable = true;
    showMainTab(false);
    addChick();
}

void PopFever::addChick() {
    if (count == COUNT_TOTAL) return;
    ++count;
    listen(*FeverRain::create(), Event::REMOVED_FROM_STAGE, [this] {
        // Compares removals with the full total, so a moment with no chick on screen does not end
        // a fever that still has chicks to add.
        if (++count_remove == COUNT_TOTAL) close();
    });
}

void PopFever::close() {
    showMainTab(true);
    removeFromParent();
}

}  // namespace ui
