/*
 * Checks the upgrade shop in its two forms, a popup and a scene, by reading and tapping the rows
 * on screen. rows() finds them, and text() and buy() pick one by its index, so the tests depend on
 * the order in which the rows are drawn. Gold is given at launch or set later, and the tests then
 * compare prices, levels and the signs of a refusal.
 */
#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "progress/UpgradeManager.h"
#include "support/TabTest.h"

namespace {

using progress::UpgradeManager;
using testing::Contains;

class UpgradeScreens : public support::TabTest {
protected:
    // Searches the screen anew on each call. The pointers own nothing, so use them at once and do
    // not keep them across a step or a tap.
    static std::vector<engine::Sprite*> rows() {
        std::vector<engine::Sprite*> found;
        for (const auto& node : drive::visibleNodes()) {
            if (node.path.ends_with("Res_slotUpgrade")) {
                found.push_back(static_cast<engine::Sprite*>(node.object.get()));
            }
        }
        return found;
    }
    static std::string text(std::size_t row, std::string_view field) {
        return rows().at(row)->child<engine::TextField>(field).text();
    }
    void buy(std::size_t row) {
        // getBounds() gives the button's place in root coordinates, where taps are aimed; the
        // button's own position is relative to its row. at() throws if the row is not there.
        game->tapAt(rows().at(row)->child("btn").getBounds(&framework::Framework::root()).centre());
        step(5);
    }
    void openPopup() {
        game->open("upgrade");
        step(30);
        tap("btn_upgrade");
    }
};

TEST_F(UpgradeScreens, ThePopupSellsLevelsThatLast) {
    launchVeteran({{"gold", 10}});
    openPopup();
    EXPECT_FALSE(shows("Res_popShop"));
    EXPECT_EQ(rows().size(), 5U);
    EXPECT_EQ(text(1, "tf_value_up"), " +0.4 ");
    EXPECT_EQ(text(2, "tf_value_up"), " +2 sec");

    // The filter marks a button that cannot be paid for: absent with 10 gold, set once the gold is
    // down to 0.
    EXPECT_FALSE(rows()[0]->child("btn").filter);
    buy(1);
    // The first level costs the whole 10 gold, and the next one is priced at 100.
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(text(1, "tf_pay"), "100");
    EXPECT_TRUE(rows()[0]->child("btn").filter);

    buy(0);
    // In the popup a refusal is heard but the effect is not shown; in the scene of the next test
    // the effect does show.
    EXPECT_THAT(game->takeLog().sounds, Contains("sound_cannot"));
    EXPECT_FALSE(shows("Res_fx_not_enough_gold"));

    tap("Res_popUpgrade.btn_close");
    tap("Res_popShop.btn_close");
    EXPECT_FALSE(shows("Res_popShop"));

    // Launches again without giving any values, so Lv.1 can only come from what the purchase
    // saved.
    launch();
    openPopup();
    EXPECT_EQ(text(0, "tf_level"), "Lv.0");
    EXPECT_EQ(text(1, "tf_level"), "Lv.1");
}

TEST_F(UpgradeScreens, TheSceneShowsARefusalAndSellsNothingPastTheTop) {
    // One short of the first price of 10.
    launchVeteran({{"gold", 9}});
    UpgradeManager::data().spd = 10;
    game->open("Res_sceneUpgrade");
    step();
    EXPECT_EQ(rows().size(), 6U);
    buy(0);
    EXPECT_TRUE(shows("Res_fx_not_enough_gold"));

    // Now there is plenty of gold, so an unchanged balance points to the top level and not to the
    // price.
    game->set("gold", 100000);
    buy(1);
    EXPECT_EQ(gold(), 100000);
    const auto& bar = rows()[1]->child<engine::Clip>("bar");
    EXPECT_EQ(bar.currentFrame(), bar.totalFrames());
    // A row shows either its price or tf_max: row 0 can still be bought, row 1 is at the top.
    for (const std::size_t row : {0U, 1U}) {
        EXPECT_EQ(rows()[row]->child("tf_max").visible, row == 1);
        EXPECT_EQ(rows()[row]->child("tf_pay").visible, row == 0);
    }
}

TEST_F(UpgradeScreens, ASecondShopReplacesTheFirstAndItsBadgeCountsWhatIsAffordable) {
    launchVeteran({{"gold", 10}});
    game->open("upgrade");
    game->open("upgrade");
    step(30);
    EXPECT_EQ(textOf("Res_badgeUpgrade.tf_num"), "6");
    // At 10 gold all six upgrades can be paid for, at 9 none can, and the badge then hides instead
    // of showing 0. It follows the gold without a step.
    game->set("gold", 9);
    EXPECT_FALSE(shows("Res_badgeUpgrade"));
    tap("Res_popShop.btn_close");
    EXPECT_FALSE(shows("Res_popShop"));
}

}  // namespace
