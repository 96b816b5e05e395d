/*
 * Random input is thrown at a launched game, for three devices with two starting saves each. `act`
 * rolls one action from the seeded dice and records it with `note`, while `play` steps the game
 * and adds to the frame count that the test's loop runs on. After each stretch of at least 3,000
 * frames the test checks balances and worn items, then finds its way home and into a new run,
 * where the next stretch begins. The dice and the list of last actions belong to the fixture, so a
 * failure message carries what led up to it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <tuple>

#include "framework/GameScene.h"
#include "progress/InvenManager.h"
#include "support/HomeTest.h"
#include "ui/popup/Popup.h"

namespace {

using framework::Framework;
using framework::GameScene;
using progress::InvenManager;

enum class Save { fresh, advanced };
using Case = std::tuple<device::Model, Save>;

/// How many frames each case plays: a short stretch, or as many as BURROWHEN_MONKEY_FRAMES says.
int framesToPlay() {
    // With 12,000 frames and stretches of 3,000 the test makes at most four rounds. Text that is
    // not a number becomes 0 in atoi, and then the loop ends before its first stretch.
    const char* asked = std::getenv("BURROWHEN_MONKEY_FRAMES");
    return asked ? std::atoi(asked) : 12'000;
}

/// Another game for each BURROWHEN_MONKEY_SEED; each case plays its own.
std::size_t seedOf(const std::string& name) {
    const char* asked = std::getenv("BURROWHEN_MONKEY_SEED");
    // The test's name carries the device and the save, so the hash alone sets the cases apart; the
    // number from the environment shifts them all. Unset and 0 give the same game.
    return std::hash<std::string>{}(name) + (asked ? std::strtoull(asked, nullptr, 10) : 0);
}

/// A run's state, without its cells and items.
std::string withoutLists(nlohmann::json run) {
    // Erasing by key throws on JSON that is not an object, so a null run is dumped as it stands.
    // The argument is a copy, which leaves the caller's state whole.
    if (run.is_object()) {
        for (const char* list : {"cells", "items"}) run.erase(list);
    }
    return run.dump();
}

/// Plays at random, as a child might, and checks after each stretch that nothing is spoilt.
class MonkeyTest : public support::HomeTest, public testing::WithParamInterface<Case> {
protected:
    static constexpr int kStretch = 3'000;
    static constexpr engine::Point kStage{640, 1050};

    MonkeyTest() { options.device = std::get<0>(GetParam()); }

    void start() {
        if (std::get<1>(GetParam()) == Save::fresh) {
            launch();
            return;
        }
        launchVeteran({{"gold", 250'000},
                       {"gem", 900},
                       {"coin_exp", 990},
                       {"inven",
                        {{{"index", 1}, {"count", 1}},
                         {{"index", 26}, {"count", 1}},
                         {{"index", 3}, {"count", 1}},
                         {{"index", 5}, {"count", 1}},
                         {{"index", 30}, {"count", 1}}}}});
    }

    // The distribution includes both of its ends, hence the minus one: `roll(100)` gives 0 to 99.
    // `below` must be at least 1.
    int roll(int below) { return std::uniform_int_distribution(0, below - 1)(dice_); }
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points
    // again.
    engine::Point anywhere() {
        return {std::uniform_real_distribution(0.0, kStage.x)(dice_),
                std::uniform_real_distribution(0.0, kStage.y)(dice_)};
    }

    /// One thing a player might do; each takes some frames.
    void act() {
        // The thresholds are running totals. Of 100 rolls, on average 40 tap, 12 drag, 8 drag with
        // a second finger down, 15 hold a key, 8 go back, 5 go away, 2 go away for a negative
        // time, 3 type, 2 restart, and the last 5 only rest. Moving one threshold changes the
        // share of both its neighbours.
        const int pick = roll(100);
        if (pick < 40) {
            const auto at = anywhere();
            note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
            game->tapAt(at);
        } else if (pick < 52) {
            drag(0);
        } else if (pick < 60) {
            const auto at = anywhere();
            note(fmt::format("press 1 {:.0f} {:.0f}", at.x, at.y));
            // Finger 1 stays down while finger 0 makes its whole drag, so that two touches overlap
            // for at least one frame.
            game->press(1, at);
            drag(0);
            game->release(1);
        } else if (pick < 75) {
            static constexpr const char* kKeys[] = {"left", "right", "space"};
            const char* key = kKeys[roll(3)];
            // May be 0, in which case the key goes down and up with no frame between.
            const int frames = roll(90);
            note(fmt::format("key {} for {}", key, frames));
            game->key(key, true);
            play(frames);
            game->key(key, false);
        } else if (pick < 83) {
            note("back");
            back();
        } else if (pick < 88) {
            static constexpr double kStays[] = {500, 60'000, 3'600'000, 13 * 3'600'000.0};
            const double stay = kStays[roll(4)];
            note(fmt::format("away {}", stay));
            game->away(stay);
        } else if (pick < 90) {
            // The lower bound of 1 keeps the stay below zero, so this never turns into a stay of
            // no length.
            const double stay = -std::uniform_real_distribution(1.0, 7'200'000.0)(dice_);
            note(fmt::format("away {:.0f}", stay));
            game->away(stay);
        } else if (pick < 93) {
            static constexpr const char* kTexts[] = {"DIG2026", "' OR 1=1 --",
                                                     "\xea\xb0\x80\xeb\x82\x98",
                                                     "\xf0\x9f\x90\xa3\xf0\x9f\x90\xa3", ""};
            const char* text = kTexts[roll(5)];
            note(fmt::format("type {}", text));
            game->type(text);
            game->key("backspace", true);
            game->key("backspace", false);
        } else if (pick < 95) {
            note("restart");
            quit();
            // A plain launch even in the advanced case: the game goes on from what was played so
            // far, not from the values that `start` put in.
            launch();
        }
        const int rest = roll(120);
        note(fmt::format("step {}", rest));
        play(rest);
        // An action can make the game quit, and the next one needs a game that runs.
        if (game->hasQuit()) launch();
    }

    // Frames count towards the stretch only if they pass through here. The way home uses `step`
    // and `tap` directly, so its frames are not taken from the random play.
    void play(int frames) {
        step(frames);
        played_ += frames;
    }

    void drag(int finger) {
        engine::Point at = anywhere();
        const engine::Point to = anywhere();
        // At least 1, so that the division below has no zero and one move reaches the end point.
        const int frames = 1 + roll(30);
        note(fmt::format("drag {} from {:.0f} {:.0f} to {:.0f} {:.0f} in {}", finger, at.x, at.y,
                         to.x, to.y, frames));
        game->press(finger, at);
        for (int frame = 1; frame <= frames; ++frame) {
            // From x 100 to 400 in 30 frames, frame 10 is at 100 + 300 * 10 / 30 = 200, and frame
            // 30 at 400.
            game->move(finger, {at.x + (to.x - at.x) * frame / frames,
                                at.y + (to.y - at.y) * frame / frames});
            play(1);
        }
        game->release(finger);
    }

    static void expectSound() {
        auto& goods = progress::GoldManager::getInstance();
        EXPECT_GE(goods.gold(), 0);
        EXPECT_GE(goods.gem(), 0);
        EXPECT_GE(goods.coin_exp(), 0);
        auto& inven = InvenManager::getInstance();
        for (const int type : {1, 2}) {
            const auto* worn = inven.equipped(type);
            // The balances above use EXPECT, so that one failure does not hide the next. This one
            // has to leave the function, because the next line reads through the pointer.
            ASSERT_NE(worn, nullptr) << "type " << type;
            EXPECT_GT(inven.getCount(worn->index), 0) << "equipped but not owned: " << worn->index;
        }
    }

    /// As a player would: sits out a run, answers what is asked, backs out of dialogs, then plays.
    void getHomeAndStartARun() {
        // Tried in this order, and only the first that shows is tapped in a round. The list is
        // consulted only while the popup stack is empty; otherwise the back key is used.
        static constexpr const char* kWaysOn[] = {"Res_pop_exit.btn_no",
                                                  "standin_ask_notifications.btn_allow",
                                                  "standin_ask_storage.btn_allow",
                                                  "standin_share.btn_cancel",
                                                  "standin_rating.btn_later",
                                                  "standin_achievements.btn_close",
                                                  "standin_board.btn_close",
                                                  "standin_browser.btn_back",
                                                  "standin_interstitial.btn_close",
                                                  "standin_video.btn_close",
                                                  "Res_pop_continue.btn_close",
                                                  "Res_pop_new_character.btn_ok",
                                                  "Res_pop_new_drill.btn_ok",
                                                  "Res_pop_tip1",
                                                  "Res_pop_newScore",
                                                  "Res_pop_gameover.btn_ok",
                                                  "Res_pop_pause.btn_resume",
                                                  "Res_tutori_start.btn"};
        // Each round that does not get into a run ends with 60 frames, which also lets a run in
        // progress play itself out.
        for (int second = 0; second < 400; ++second) {
            if (Framework::scene().is(GameScene::HOME) && ui::Popup::getLength() == 0 &&
                shows("btn_start")) {
                tap("btn_start", 0);
                // Waits up to 600 frames for the run, since a dialog may come between the button
                // and the scene. If time runs out, the outer loop tries again.
                for (int wait = 0; wait < 600 && !Framework::scene().is(GameScene::GAME); ++wait) {
                    if (shows("Res_popFull.btn_yes")) tap("Res_popFull.btn_yes", 0);
                    step();
                }
                if (Framework::scene().is(GameScene::GAME)) return;
            }
            if (Framework::scene().is(GameScene::HOME) && ui::Popup::getLength() == 0 &&
                shows("btn_main")) {
                tap("btn_main", 60);
            }
            if (ui::Popup::getLength() > 0) {
                back();  // what the stack holds, the back key closes from the top
            } else if (const auto way = std::ranges::find_if(kWaysOn, shows);
                       way != std::end(kWaysOn)) {
                tap(*way, 0);
            }
            step(60);
            if (game->hasQuit()) launch();
        }
        std::string top;
        const auto nodes = game->tree();
        // The sizes are unsigned, so fewer than 60 nodes must not be subtracted from. Of 80 nodes
        // the list starts at 20, of 30 at 0.
        for (std::size_t i = nodes.size() > 60 ? nodes.size() - 60 : 0; i < nodes.size(); ++i) {
            top += " " + nodes[i]["path"].get<std::string>();
        }
        FAIL() << "no way home and into a run, in scene " << Framework::scene().scene()
               << "; on top:" << top << "; run: " << withoutLists(game->state()["run"])
               << "; after:" << lastDone();
    }

    /// Keeps the last things done, in the driver's words, to replay a find.
    void note(std::string done) {
        // Makes room before adding, so the list never exceeds `kRemembered`. Callers note an
        // action before doing it, so the scene, timer and popups recorded are those it was done
        // in.
        if (done_.size() == kRemembered) done_.pop_front();
        done_.push_back(fmt::format("{} (in {}, frame {}, run time {}, isRecive {}, popups {})",
                                    done, Framework::scene().scene(), played_,
                                    framework::GameData::getTimer(), Framework::data().isRecive,
                                    ui::Popup::getLength()));
    }
    std::string lastDone() const {
        std::string all;
        for (const auto& done : done_) all += "\n  " + done;
        return all;
    }

    static constexpr std::size_t kRemembered = 400;
    std::deque<std::string> done_;
    int played_ = 0;

private:
    // The fixture is built anew for each case while that case is the current test, so its name is
    // known here and the dice start afresh.
    std::mt19937 dice_{seedOf(testing::UnitTest::GetInstance()->current_test_info()->name())};
};

TEST_P(MonkeyTest, LeavesThePlayerSolventEquippedAndAbleToPlay) {
    start();
    while (played_ < framesToPlay()) {
        // The end is fixed when the stretch begins, and an action that passes it is still
        // finished. When asked for 4,000 frames, the test therefore plays two full stretches, at
        // least 6,000.
        for (const int end = played_ + kStretch; played_ < end;) act();
        SCOPED_TRACE("after " + std::to_string(played_) + " frames");
        // A fatal failure leaves only the function it happens in, so the wrapper is what stops the
        // test itself.
        ASSERT_NO_FATAL_FAILURE(expectSound());
        ASSERT_NO_FATAL_FAILURE(getHomeAndStartARun());
    }
}

std::string nameOf(const testing::TestParamInfo<Case>& param) {
    // Indexed by the value of the enumerator, so the order must follow that of `device::Model`.
    // The names also go into the seed: changing one gives that case another game.
    static constexpr const char* kDevices[] = {"Android", "Ios", "Desktop"};
    return std::string(kDevices[static_cast<int>(std::get<0>(param.param))]) +
           (std::get<1>(param.param) == Save::fresh ? "Fresh" : "Advanced");
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest,
                         testing::Combine(testing::Values(device::Model::android,
                                                          device::Model::ios,
                                                          device::Model::desktop),
                                          testing::Values(Save::fresh, Save::advanced)),
                         nameOf);

}  // namespace
