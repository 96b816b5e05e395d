#include <random>

#include "drive/Scenery.h"
#include "engine/display/Stage.h"
#include "framework/GameScene.h"
#include "progress/InvenManager.h"
#include "support/HomeTest.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/Popup.h"
#include "ui/widget/TouchButton.h"

namespace {

using framework::Framework;
using framework::GameScene;
using nlohmann::json;

/// Careless hands on the home screen: taps anywhere, two fingers at once, double taps, drags,
/// the back key and trips to the background, each at any moment.
class BadInput : public support::HomeTest {
protected:
    BadInput() : dice(kSeed) {}

    /// Mostly a button on the screen, so that the storm reaches far.
    engine::Point somewhere() {
        std::vector<engine::Point> buttons;
        for (const auto& node : drive::visibleNodes()) {
            if (node.onScreen && dynamic_cast<ui::TouchButton*>(node.object.get()))
                buttons.push_back(node.bounds.centre());
        }
        if (buttons.empty() || upTo(3) == 0) return anywhere();
        return buttons[static_cast<std::size_t>(upTo(static_cast<int>(buttons.size()) - 1))];
    }

    engine::Point anywhere() {
        return {std::uniform_real_distribution(0.0, 640.0)(dice),
                std::uniform_real_distribution(0.0, 1050.0)(dice)};
    }
    int upTo(int most) { return std::uniform_int_distribution(0, most)(dice); }

    void storm() {
        switch (upTo(6)) {
            case 0:
            case 1: game->tapAt(somewhere()); break;
            case 2: {
                const engine::Point at = somewhere();
                game->tapAt(at);
                step(upTo(3));
                game->tapAt(at);
                break;
            }
            case 3: {
                game->press(1, somewhere());
                game->press(2, somewhere());
                step(upTo(3));
                const int first = upTo(1) + 1;
                game->release(first);
                step(upTo(3));
                game->release(3 - first);
                break;
            }
            case 4: {
                // Mostly a swipe along a carousel, or up and down the shop.
                const engine::Point from = anywhere();
                const bool across = upTo(3) > 0;
                const double by = upTo(600) - 300;
                game->press(1, from);
                for (int move = 1; move <= 5; ++move) {
                    step();
                    game->move(1, {from.x + (across ? by * move / 5 : 0),
                                   from.y + (across ? 0 : by * move / 5)});
                }
                step(upTo(5));
                game->release(1);
                break;
            }
            case 5: back(); break;
            default: game->away(upTo(1) == 0 ? 1000 : -3000);
        }
        step(upTo(20));
    }

    /// What a patient player does next: lets what plays end, then heads for the start button,
    /// pressing the back key at whatever is in the way and saying no when it asks about quitting.
    /// True once a run begins.
    bool goOn() {
        step(660);
        if (ui::PopFever::pop()) {
            game->tapAt({320, 480});
            stepUntil([] { return !ui::PopFever::pop(); }, 3000);
        }
        // Beside an open can, which closes it; on the gold counter otherwise.
        game->tapAt({150, 46});
        for (int i = 0; i < kMostMoves; ++i) {
            step(30);
            if (Framework::scene().is(GameScene::GAME)) return true;
            if (reachable("Res_popFull.btn_yes")) {
                game->tap("Res_popFull.btn_yes");
            } else if (reachable("Res_pop_exit.btn_no")) {
                game->tap("Res_pop_exit.btn_no");
            } else if (reachable("btn_start")) {
                game->tap("btn_start");
            } else if (reachable("btn_main")) {
                game->tap("btn_main");
            } else {
                back();
            }
        }
        return false;
    }

    /// Topmost where a finger would press it.
    static bool reachable(std::string_view path) {
        const auto node = drive::findNode(path);
        if (!node) return false;
        const engine::Point at = node->bounds.centre();
        const auto* touched = engine::stage().overlay().objectAt(at, true);
        if (!touched) touched = engine::stage().objectAt(at, true);
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node->object.get());
        return touched && sprite && sprite->contains(*touched);
    }

    static void expectNothingOwedTwice() {
        EXPECT_GE(gold(), 0);
        EXPECT_GE(gems(), 0);
        for (const auto& row : progress::InvenManager::CONFIG) {
            ASSERT_LE(progress::InvenManager::getInstance().getCount(row.index), 1) << row.index;
        }
    }

    static constexpr unsigned kSeed = 7;
    static constexpr int kMostMoves = 20;
    std::mt19937 dice;
};

TEST_F(BadInput, AStormOfCarelessInputNeverStrandsThePlayer) {
    constexpr int kGusts = 500;
    const json cans = {{{"gold", 50}, {"gem", 1}, {"type", 1}},
                       {{"gold", 40}, {"gem", 2}, {"type", 1}, {"premium", true}, {"time", 1}},
                       nullptr,
                       {{"gold", 5}, {"gem", 0}, {"type", 1}, {"time", date + kHour}}};
    const json save = {
        {"gold", 3000}, {"gem", 700}, {"coin_exp", 1040}, {"play_count", 20}, {"ar_can", cans}};
    launchVeteran(save);
    for (int gust = 0; gust < kGusts; ++gust) {
        storm();
        // It is the home screen that is under test: once a run begins, the player quits.
        if (Framework::scene().is(GameScene::GAME)) {
            EXPECT_EQ(ui::Popup::getLength(), 0) << "a dialog of the home stays over the run";
            launch();
        }
        if (game->hasQuit()) launch();
        expectNothingOwedTwice();
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(goOn());
}

}  // namespace
