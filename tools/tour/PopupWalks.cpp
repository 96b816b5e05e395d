/*
 * Walks through the popups: the dialogs reached from home, the prizes, and whatever belongs to the
 * phone, such as sharing, leaderboards and notifications. Popups that a tap would not easily bring
 * are created or opened directly. Within a walk the order matters, because each popup has to be
 * gone before the next tap on home can land.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/SeasonCheck.h"
#include "device/Notifications.h"
#include "drive/Scenery.h"
#include "engine/store/Store.h"
#include "mobile/GameCenterManager.h"
#include "mobile/LocalNotificationManager.h"
#include "mobile/RateManager.h"
#include "progress/BuffManager.h"
#include "progress/InvenManager.h"
#include "tour/Guide.h"
#include "tour/Walks.h"
#include "ui/popup/PopMysteryBox.h"
#include "ui/popup/PopNewCharacter.h"
#include "ui/popup/PopNewDrill.h"

namespace tour {
namespace {

using progress::InvenManager;

void ownEverything() {
    auto& inven = InvenManager::getInstance();
    for (const auto& row : InvenManager::CONFIG) inven.getItem(row.index);
    inven.equip(InvenManager::CONFIG.back().index);
    // Comes after the items are owned and the last is equipped, so that the buffs are set up with
    // them in place.
    progress::BuffManager::init();
}

}  // namespace

void walkDialogs(Guide& guide) {
    guide.launchVeteran();
    guide.tap("btn_option");
    guide.show("options");
    guide.tap("btn_mute");
    guide.show("options, muted");
    guide.tap("btn_local");
    guide.show("languages");
    guide.back();
    guide.tap("btn_coupon");
    guide.show("coupon");
    guide.tap("tf_code");
    guide.game().type("NOSUCHCODE");
    guide.game().tap("Res_pop_coupon.btn_ok");
    guide.show("coupon refused", 20);
    guide.back();
    guide.back();
    // This third press is the one that brings up the exit popup, and the press after the shot puts
    // it away.
    guide.back();
    guide.show("exit", 40);
    guide.back();

    guide.tap("btn_info");
    guide.show("info");
    guide.back();
    // The same popup is shown twice, with the veteran's few buffs and then with everything owned,
    // to see the text at its longest.
    ownEverything();
    guide.tap("btn_info");
    guide.show("longest info");
    guide.back();

    guide.game().set("item_can_speed", 4);
    guide.game().open("recall");
    guide.show("recall", 40);
    guide.tap("Res_pop_recall.btn_ok");

    guide.game().set("play_count", 9);
    // The number goes only into the screen's name. Home is opened afresh on each pass to bring the
    // next question, and back() clears it before the following one.
    for (int question = 1; question <= 6; ++question) {
        guide.game().open("home");
        guide.show(fmt::format("question {}", question), 140);
        guide.back();
    }

    // The entry must be in the store before checkSeason() runs, as the popup depends on it. This
    // stands last in the walk, after everything that needs the save as it was.
    engine::store("test.drill.GameData").data()["data"] = nlohmann::json::object();
    app::checkSeason([] {});
    guide.show("new season", 40);
}

void walkPrizes(Guide& guide) {
    constexpr int kSecretPet = 22;
    guide.launchVeteran();
    ui::PopMysteryBox::create(5);
    guide.show("mystery box", 50);
    // The new pet comes out of the mystery box by itself, so the walk waits for its popup and does
    // not tap.
    guide.waitFor("Res_pop_new_character");
    guide.show("new pet", 60);
    guide.back();
    ui::PopNewCharacter::create()->init(kSecretPet);
    guide.show("secret pet", 60);
    guide.back();
    ui::PopNewDrill::create()->init(InvenManager::CONFIG.back().index);
    guide.show("new drill", 60);
    guide.back();

    guide.tap("gift");
    guide.show("gift");
    guide.tap("Res_pop_gift.btn_share");
    // Grants the permission that sharing asks for. walkPhone() stops to show that prompt; here it
    // is only passed.
    guide.tap("btn_allow");
    guide.show("gift share");
    guide.back();
    // back() steps a single frame, so these 30 let the share screen go before the fever shot.
    guide.step(30);
    guide.show("fever", 30);
    guide.game().tapAt({320, 480});
    guide.waitFor("Res_fever_rain");
    guide.show("fever rain", 200);
}

void walkPhone(Guide& guide) {
    // 129,600,000 ms; the product is worked out in int and fits.
    constexpr double kDayAndAHalfMs = 36 * 60 * 60 * 1000;
    guide.launchVeteran();
    guide.tap("btn_like");
    guide.show("browser");
    guide.tap("standin_browser.btn_back");
    mobile::RateManager::getInstance().show();
    guide.show("rating", 40);
    guide.tap("btn_later");
    // Shown before any score is submitted, for the empty list, then again with three scores of
    // two, three and five digits.
    mobile::GameCenterManager::showLeaderboard();
    guide.show("empty leaderboard", 40);
    guide.back();
    guide.step(40);
    for (const int score : {12, 340, 99'999}) mobile::GameCenterManager::submitScore({}, score);
    mobile::GameCenterManager::showLeaderboard();
    guide.show("leaderboard", 40);
    guide.back();
    guide.step(40);
    mobile::GameCenterManager::showAchievements();
    guide.step(40);
    guide.tap("emblem17");
    guide.show("achievements");
    guide.back();
    guide.step(40);

    guide.tap("btn_custom");
    guide.tap("scene_custom.btn_share");
    guide.show("storage permission");
    guide.tap("btn_allow");
    guide.show("share");

    // A new launch has a new save, so nothing from the sharing above carries over.
    guide.launchVeteran();
    guide.game().open("Res_pop_update");
    guide.show("update", 40);
    // Taken off the stage directly, so none of the popup's own buttons has to be pressed.
    drive::findNode("Res_pop_update").value().object->removeFromParent();
    guide.game().open("Res_popCross");
    guide.show("promotion", 40);
    drive::findNode("Res_popCross").value().object->removeFromParent();
    // Notifications are set up before the app goes away; the day and a half that passes then lets
    // one fall due.
    mobile::LocalNotificationManager::initNotification();
    guide.game().away(kDayAndAHalfMs);
    guide.waitFor("standin_strip.btn_open");
    guide.show("notification", 40);

    // On iOS the prompt is for notifications. It is answered first, and the share further down
    // then opens with no storage permission in between.
    guide.options.device = device::Model::ios;
    guide.launchVeteran();
    device::current().notifications->requestRegistration();
    guide.show("notification permission", 40);
    guide.tap("btn_allow");
    guide.tap("btn_custom");
    guide.tap("scene_custom.btn_share");
    guide.show("share, iOS");
}

}  // namespace tour
