/*
 * Walks through the home screen, the can slots, the pet picker and the shops. Each walk launches
 * the game on a save made for the screens it wants, brings up one state after another by taps,
 * drags or direct changes to the game's data, and names each for the visitor. Several launches in
 * one walk are needed where the states cannot follow from a single save.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Scenery.h"
#include "framework/GameData.h"
#include "mobile/AD2xManager.h"
#include "mobile/ADMobUtil.h"
#include "progress/CanManager.h"
#include "progress/Catalogue.h"
#include "progress/GoldManager.h"
#include "progress/UpgradeManager.h"
#include "tour/Guide.h"
#include "tour/Walks.h"

namespace tour {
namespace {

using nlohmann::json;
using progress::Catalogue;

// The saves give their times relative to this date, in milliseconds, so that a wait has the same
// length left on every run.
constexpr double kNow = drive::kDefaultDate;
constexpr double kMinute = 60'000;
constexpr double kHour = 60 * kMinute;
constexpr auto kFortune = progress::GoldManager::kMaxAmount;
constexpr engine::Point kMiddle{320, 420};

void waitForVideo(Guide& guide) {
    guide.stepUntil([] { return mobile::ADMobUtil::getInstance().isRewardedVideoReady(); },
                    "a video");
}

// One entry of the save's "ar_can". A null time means that no opening has been started; otherwise
// it is the moment when the can is due.
json can(int gold, int gems, json time = nullptr, bool premium = false) {
    return {{"gold", gold}, {"gem", gems}, {"type", 1}, {"premium", premium}, {"time", time}};
}

/// As the game-over popup leaves things: a can in a slot, its chicks and a bonus to pay.
void comeHomeFromRun(Guide& guide) {
    constexpr int kChicks = 80;
    auto& data = framework::Framework::data();
    // The slot that push() returns is kept, so that home can tell which can is the new one.
    data.new_can = progress::CanManager::getInstance().push(kChicks, 1);
    data.setGetGold(kChicks);
    data.get_bonus_gold = 25;
    data.isNotExp = false;
    progress::GoldManager::getInstance().addCoinExp(kChicks);
    // Opened last, with all of the run's results already in place.
    guide.game().open("home");
}

}  // namespace

void walkHome(Guide& guide) {
    // boot() stops at the first frame, whereas launch() would run on past the title to home.
    guide.boot(json::object());
    guide.show("title", 45);

    guide.launchVeteran({{"gold", 120}, {"gem", 8}, {"coin_exp", 340}, {"coin_best", 87}});
    // Waits for the video so that the shot does not depend on how soon it gets ready.
    waitForVideo(guide);
    guide.show("home", 90);
    // The time is added first, so that the home opened next starts with it.
    mobile::AD2xManager::addTime(10 * kMinute);
    guide.game().open("home");
    guide.show("double gold time", 90);

    guide.launchCollector(
        {{"gold", kFortune}, {"gem", kFortune}, {"coin_exp", 1040}, {"coin_best", 99'999}});
    guide.show("fortune, gem box full", 90);
    guide.tap("view_box");
    guide.show("gem box paying", 30);

    // A change of device takes effect at the next launch, so it is set before each one and put
    // back to Android for those that follow.
    guide.options.device = device::Model::ios;
    // Both times lie in the past, by an hour and by a minute.
    guide.launchVeteran({{"time_box", kNow - kHour}, {"time_fever", kNow - kMinute}});
    guide.show("panels waiting, iOS", 60);

    guide.options.device = device::Model::desktop;
    guide.launchVeteran();
    guide.show("desktop", 30);
    guide.options.device = device::Model::android;

    guide.launchVeteran({{"gold", 120}, {"coin_exp", 340}});
    comeHomeFromRun(guide);
    guide.show("a run's can coming home", 40);
    // The frames add up: this shot comes 170 after home was opened, 130 after the one before.
    guide.show("a run's bonus paid", 130);

    guide.launchVeteran({{"play_count", 3}});
    guide.show("question", 90);

    // Entry 6 of "newMark", the seventh, is the only one set.
    guide.launch(
        {{"tutori", 2}, {"newMark", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true}}});
    guide.show("tutorial, gift pet had", 90);
}

void walkCans(Guide& guide) {
    // One can for each state: not started, 11 hours to go, premium with 9 minutes to go, and
    // premium that was due an hour ago. They also fill all four slots, which the "slots full"
    // popup needs.
    guide.launchVeteran({{"ar_can",
                          {can(50, 0), can(9999, 99, kNow + 11 * kHour),
                           can(12, 1, kNow + 9 * kMinute, true), can(40, 2, kNow - kHour, true)}}});
    waitForVideo(guide);
    guide.show("slots", 60);
    for (const auto& [slot, screen] :
         {std::pair{"slot0", "can waiting"}, {"slot1", "can opening"}, {"slot2", "premium can"}}) {
        guide.tap(slot);
        guide.show(screen);
        guide.game().tapAt({320, 200});
    }
    guide.tap("slot1");
    // Tapped through the game and not the guide, which would add 40 frames of rest; the message is
    // to be caught 20 frames on.
    guide.game().tap("btn_ok");
    guide.show("not enough gems", 20);
    guide.game().tapAt({320, 200});
    guide.tap("btn_start");
    guide.show("slots full");
    guide.tap("Res_popFull.btn_no");
    // The can that is due comes last, since the shot before it counts on every slot being taken.
    guide.tap("slot3");
    guide.show("can paying", 35);
}

void walkPets(Guide& guide) {
    constexpr double kPitch = 240;
    guide.launchVeteran();
    guide.tap("btn_custom");
    // Goes back one pet first, so that the loop starts at pet 1. Each later drag of -240 moves on
    // by one, and the drag after the last pet is not shown.
    guide.drag(kMiddle, {kPitch, 0});
    for (int pet = 1; pet <= Catalogue::kPetCount; ++pet) {
        guide.show(fmt::format("pet {}", pet));
        guide.drag(kMiddle, {-kPitch, 0});
    }
}

void walkShops(Guide& guide) {
    // Too little gold for the drill, which the refusal below depends on.
    guide.launchVeteran({{"gold", 5}});
    waitForVideo(guide);
    guide.tap("btn_drill");
    guide.show("drill for sale");
    guide.game().tap("scene_drill.btn_buy");
    guide.show("not enough gold", 20);
    guide.drag(kMiddle, {280, 0});
    guide.show("drill owned", 60);

    guide.tap("btn_shop");
    guide.show("shop");
    guide.drag(kMiddle, {0, -800});
    guide.show("shop, scrolled", 40);

    guide.launchCollector({{"gold", kFortune}, {"gem", kFortune}, {"item_can_speed", 4}});
    guide.tap("btn_drill");
    // 200 for each drill is at least the whole row, so one drag ends at the last drill.
    guide.drag(kMiddle, {-200.0 * Catalogue::kDrillCount, 0});
    guide.show("last drill", 30);
    guide.tap("btn_shop");
    guide.drag(kMiddle, {0, -600});
    guide.show("shop, speed bought", 40);
    guide.game().open("upgrade");
    guide.show("upgrade shop", 40);
    guide.tap("btn_upgrade");
    guide.show("upgrades");
    guide.tap("Res_popUpgrade.btn_close");
    guide.tap("Res_popShop.btn_close");
    // Written straight into the data, before the scene that shows it is opened.
    progress::UpgradeManager::data().spd = 10;
    // Hidden so that the shop does not stand in the same shot as the upgrade scene. value() throws
    // if the shop is not there.
    drive::findNode("scene_shop").value().object->visible = false;
    guide.game().open("Res_sceneUpgrade");
    guide.show("upgrade scene", 40);
}

}  // namespace tour
