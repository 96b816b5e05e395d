/*
 * Drives the two carousels in which pets and drills are chosen, bought and equipped, and the
 * badges that tell when gold suffices for one. A test opens a tab with a given save, drags the
 * list until another item is in focus, and taps the button below it. Selection is checked through
 * the list's position and index, a purchase through balance, inventory and event log. List
 * positions and inventory indices are different numbers, so moving one place need not change the
 * index by one.
 */
#include "framework/Localizing.h"
#include "support/TabTest.h"
#include "ui/home/CustomScroll.h"
#include "ui/home/DrillScroll.h"

namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;

// Drags start here, and the pet in focus is expected to cover this point.
constexpr engine::Point kCarousel{320, 420};

class PetPicker : public support::TabTest {
protected:
    static ui::CustomScroll& pets() { return object<ui::CustomScroll>("customScroll"); }
    // One place is 100 units wide in the list's own scale, hence the factor. A positive number
    // drags to the left and brings up later pets.
    void turn(int places) { drag(kCarousel, {-100 * pets().scaleX * places, 0}); }
};

TEST_F(PetPicker, OpensOnTheEquippedPetAndEquipsAnotherThatIsOwned) {
    openTab("btn_custom");
    EXPECT_EQ(pets().getIndex(), 1);
    EXPECT_FALSE(shows("scene_custom.btn_buy"));

    turn(-1);
    EXPECT_EQ(textOf("petTitle.tf_memo"), "Jump again in mid-air");
    EXPECT_TRUE(shows("petTitle.mc_hidden"));
    EXPECT_THAT(game->takeLog().sounds, ElementsAre("sound_s1"));

    tap("scene_custom.btn_ok");
    // One place before pet 1 stands pet 18, so the order on screen is not that of the numbers.
    EXPECT_EQ(inventory().customData.body(), 18);
    EXPECT_TRUE(shows("btn_start"));
}

TEST_F(PetPicker, SnapsGlidesAndStopsAtItsEnds) {
    openTab("btn_custom");
    const auto& list = *pets().children().front();
    const double scale = pets().scaleX;

    // The list rests at -100. A drag of 49 is under half a place and falls back to -100, while 51
    // goes on to -200.
    drag(kCarousel, {-49 * scale, 0});
    EXPECT_NEAR(list.x, -100, 0.1);
    drag(kCarousel, {-51 * scale, 0});
    EXPECT_NEAR(list.x, -200, 0.1);

    // 300 under the finger, then 27 + 24.3 + ... until a step is 5 or less: 229 more.
    drag(kCarousel, {-300 * scale, 0}, true);
    // From -200 the drag and the glide cover 300 + 229, to -729. The nearest place is -700, the
    // seventh after the first.
    EXPECT_EQ(pets().getSelect(), 7);

    turn(40);
    // Far more places than the list has: it stops exactly at its last one, 24 places from the
    // first, and then at 0.
    EXPECT_EQ(list.x, -2400);
    turn(-40);
    EXPECT_EQ(list.x, 0);
}

TEST_F(PetPicker, OnlyThePetInFocusBreathes) {
    openTab("btn_custom");
    turn(1);
    step(5);
    int breathing = 0;
    for (const auto& node : drive::visibleNodes()) {
        if (!node.path.ends_with("Res_mc_pet_unlock.pet.mc.mc")) continue;
        // A pet at rest has a scale of exactly 1 in both directions, so any other scale means that
        // it is breathing.
        if (node.object->scaleX == 1 && node.object->scaleY == 1) continue;
        ++breathing;
        EXPECT_TRUE(node.bounds.contains(kCarousel));
    }
    EXPECT_EQ(breathing, 1);
}

TEST_F(PetPicker, SellsAPetAtItsPriceAndNotForLess) {
    openTab("btn_custom", {{"gem", 49}});
    turn(1);
    EXPECT_EQ(textOf("btn_buy.tf"), "50");
    tap("scene_custom.btn_buy", 5);
    EXPECT_TRUE(shows("Res_fx_not_enough_gem"));
    EXPECT_EQ(gems(), 49);

    game->set("gem", 50);
    step(60);
    tap("scene_custom.btn_buy");
    EXPECT_EQ(gems(), 0);
    EXPECT_THAT(game->takeLog().events, Contains("action-custom-buy-gold"));

    // Turning the hidden carousel must not bring its buttons up behind the reveal.
    const double pitch = 100 * object<engine::Sprite>("scene_custom").child("customScroll").scaleX;
    // The way out and the way back are equal, so the carousel ends on the bought pet again.
    drag(kCarousel, {-pitch, 0});
    EXPECT_FALSE(shows("scene_custom.btn_buy"));
    drag(kCarousel, {pitch, 0});
    back();
    step(30);
    EXPECT_EQ(inventory().getCount(2), 1);
    // Buying does not equip: pet 1 is still worn, and the button to confirm has taken the place of
    // the price.
    EXPECT_EQ(inventory().customData.body(), 1);
    EXPECT_TRUE(shows("scene_custom.btn_ok"));
    EXPECT_FALSE(shows("scene_custom.btn_buy"));
}

TEST_F(PetPicker, APetUnlockedWhileItsPriceShowsIsNotPaidFor) {
    openTab("btn_custom", {{"gem", 500}});
    turn(1);
    // Gives the pet while its price is on the button. The tap has to check ownership again rather
    // than trust what is shown.
    inventory().getItem(pets().getIndex());
    tap("scene_custom.btn_buy");
    EXPECT_EQ(gems(), 500);
    EXPECT_FALSE(shows("Res_pop_mysteryBox"));
    EXPECT_TRUE(shows("scene_custom.btn_ok"));
}

TEST_F(PetPicker, ADragThatStaysOnAButtonDoesNotPressIt) {
    openTab("btn_custom", {{"gem", 500}});
    turn(1);
    drag(centreOf("scene_custom.btn_buy"), {60, 0});
    EXPECT_EQ(gems(), 500);
    // A move of 5 still counts as a tap and buys for 50, whereas 60 was a drag although it ended
    // on the button.
    drag(centreOf("scene_custom.btn_buy"), {5, 0});
    EXPECT_EQ(gems(), 450);
}

TEST_F(PetPicker, CalendarPetsShowTheirStamps) {
    openTab("btn_custom", {{"count_saturday", 2}});
    turn(16);
    ASSERT_EQ(pets().getIndex(), 25);
    EXPECT_TRUE(shows("mc_daily.mc_num7"));
    EXPECT_FALSE(shows("petTitle.tf_hidden"));
    const double weekX = object("mc_daily").x;

    turn(1);
    EXPECT_EQ(object("mc_daily").x, weekX + 50);
    // With a count of 2 the second stamp is on its marked frame and the third is not; there is no
    // fourth.
    EXPECT_EQ(object<engine::Clip>("mc_num2").currentFrame(), 2);
    EXPECT_EQ(object<engine::Clip>("mc_num3").currentFrame(), 1);
    EXPECT_FALSE(shows("mc_daily.mc_num4"));

    turn(1);
    EXPECT_FALSE(shows("mc_daily"));
    EXPECT_TRUE(shows("petTitle.tf_hidden"));
}

class DrillPicker : public support::TabTest {
protected:
    static ui::DrillScroll& drills() { return object<ui::DrillScroll>("drillScroll"); }

    // Drill number n is kept in the inventory as 25 + n, so 29 drills take up 26 to 54. Entries 1
    // and 3 are owned besides.
    static json owningDrills(int count) {
        json owned = R"([{"index": 1, "count": 1}, {"index": 3, "count": 1}])"_json;
        for (int no = 1; no <= count; ++no) owned.push_back({{"index", 25 + no}, {"count", 1}});
        return {{"inven", owned}};
    }
};

TEST_F(DrillPicker, SellsTheNextDrillEquipsItAndOffersTheOneAfter) {
    openTab("btn_drill", {{"gold", 9}});
    EXPECT_EQ(textOf("price.tf_price"), "10");
    tap("scene_drill.btn_buy", 5);
    EXPECT_TRUE(shows("Res_fx_not_enough_gold"));
    EXPECT_EQ(inventory().getCount(27), 0);

    game->set("gold", 10);
    step(60);
    tap("scene_drill.btn_buy");
    EXPECT_EQ(gold(), 0);
    // Item 27 is drill 2, which buying also equips, unlike a pet.
    EXPECT_EQ(inventory().customData.drill(), 2);
    EXPECT_THAT(game->takeLog().events, Contains("action-drill-buy-27"));
    EXPECT_FALSE(shows("drillScroll"));

    tap("Res_pop_new_drill.btn_ok");
    EXPECT_TRUE(shows("btn_start"));
    tap("btn_drill");
    EXPECT_EQ(textOf("price.tf_price"), "180");
    drag(kCarousel, {-600, 0});
    // The drill on offer is the last that can be reached; even a long drag does not go past 28.
    EXPECT_EQ(drills().getIndex(), 28);
}

TEST_F(DrillPicker, WithEveryDrillOwnedItOpensOnTheLastAndEquipsAnOlderOne) {
    openTab("btn_drill", owningDrills(29));
    EXPECT_EQ(drills().getIndex(), 54);
    EXPECT_EQ(object<engine::Clip>("drillMeter.bar1").currentFrame(), 1);

    drag(kCarousel, {400, 0});
    // The memo belongs to drill 27, two places back, and must change with the language while the
    // tab stays open.
    EXPECT_EQ(textOf("scene_drill.tf_memo"), "Bonus gold +35%");
    framework::Localizing::setMode("es");
    EXPECT_EQ(textOf("scene_drill.tf_memo"), framework::Localizing::get("buff_gold", 35));
    tap("scene_drill.btn_ok");
    EXPECT_EQ(inventory().customData.drill(), 27);
}

TEST_F(DrillPicker, ComesBackFreeOfAFingerThatLiftedWhileItWasAway) {
    openTab("btn_drill", {{"gold", 10}});
    tap("scene_drill.btn_buy");
    // This finger goes down at x 20 and lifts while the carousel is away. If that start were
    // remembered, the touch at 600 would count as a drag of 580 and move the list off 28.
    game->press(1, {20, 420});
    back();
    game->release(1);
    step(30);
    tap("btn_drill");
    game->press(1, {600, 420});
    game->release(1);
    step(30);
    EXPECT_EQ(drills().getIndex(), 28);
}

using Badges = support::TabTest;

TEST_F(Badges, FollowTheGold) {
    struct Case {
        int gold;
        bool drill;
        bool pet;
    };
    launchVeteran();
    // Each price is tried one gold below and exactly at it: 10 for the drill, 390 for the pet.
    for (const auto& [amount, drill, pet] :
         {Case{9, false, false}, {10, true, false}, {389, true, false}, {390, true, true}}) {
        SCOPED_TRACE(amount);
        game->set("gold", amount);
        step(2);
        EXPECT_EQ(shows("Res_badgeDrill"), drill);
        EXPECT_EQ(shows("Res_badgePet"), pet);
    }

    // The gold would do for a drill, but during the tutorial no badge is shown.
    launchVeteran({{"tutori", 2}, {"gold", 10}});
    EXPECT_FALSE(shows("Res_badgeDrill"));
}

}  // namespace
