/*
 * Checks small pieces of the interface: the countdown text, a button, a bar, pooled labels, tokens
 * and the effects of a run. Apart from the text, each is tried in a launched game and stepped to
 * the frame where it should change. Effects that have ended are handed out again by create(), so
 * several tests compare the object they get with an earlier one.
 */
#include <fstream>

#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/GameScene.h"
#include "support/HomeTest.h"
#include "ui/fx/FxBlock.h"
#include "ui/fx/FxGold.h"
#include "ui/fx/FxScore.h"
#include "ui/fx/FxStage.h"
#include "ui/fx/TwBase.h"
#include "ui/widget/Countdown.h"
#include "ui/widget/TouchButton.h"
#include "ui/widget/UIBar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Countdown, ShowsWholeHoursOrMinutesAndSeconds) {
    // Below 3600 seconds the text is minutes and seconds, from there on whole hours, rounded down:
    // 247.9 is 4 minutes and 7 seconds, and 43199 is one second short of 12 hours. Negative time
    // reads as zero. The last case, 8.64e12 / 3600 = 2400000000 hours, is more than a signed
    // 32-bit integer holds.
    const std::pair<double, const char*> cases[]{{-3, "00:00"},     {247.9, "04:07"},
                                                 {3599.9, "59:59"}, {3600, "1H"},
                                                 {43199, "11H"},    {8.64e12, "2400000000H"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ui::countdownText(seconds), text);
}

using Widgets = support::HomeTest;

TEST_F(Widgets, AButtonBouncesBackWhereverItIsReleasedAndNotWhileDisabled) {
    launchVeteran();
    auto& button = node<ui::TouchButton>("btn_info");
    game->takeLog();
    game->press(0, button.position());
    step(15);
    EXPECT_DOUBLE_EQ(button.scaleX, 1.1);
    game->move(0, {320, 400});
    game->release(0);
    // The release itself sets 0.9, before any step; the next 15 frames bring the button back to 1.
    EXPECT_DOUBLE_EQ(button.scaleX, 0.9);
    step(15);
    EXPECT_DOUBLE_EQ(button.scaleX, 1);
    EXPECT_THAT(game->takeLog().sounds, ElementsAre("sound_btn2", "sound_btn1"));

    button.disable();
    tap("btn_info");
    EXPECT_THAT(game->takeLog().sounds, IsEmpty());
    button.able();
    tap("btn_info");
    EXPECT_TRUE(shows("Res_pop_info"));
}

TEST_F(Widgets, ABarGlidesWithinItsRangeUnlessItIsSetMeanwhile) {
    launchVeteran();
    const auto file = folder.path() / "bar.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // loadFile() reads it.
    std::ofstream(file) << R"({"symbols": {"test_bar": {"class": "UIBar", "frames": 60}}})";
    engine::library().loadFile(file);
    const auto bar =
        framework::Framework::root().addChild(engine::instantiate<ui::UIBar>("test_bar"));
    int arrivals = 0;
    bar->listen(*bar, engine::Event::COMPLETE, [&arrivals] { ++arrivals; });

    bar->init(60);
    // The bar runs backwards over its 60 frames. -3 is held at 0 and ends on the last frame, 75 is
    // held at 60 and ends on the first.
    for (const auto& [value, frame] : {std::pair{-3, 60}, {75, 1}}) {
        bar->value(value);
        step(31);
        EXPECT_EQ(bar->currentFrame(), frame);
    }
    bar->value(0);
    // setValue() jumps to frame 60 - 45 = 15 and drops the glide that value(0) began. Neither
    // counts as an arrival, so the total stays at the two from the loop.
    bar->setValue(45);
    step(60);
    EXPECT_EQ(bar->currentFrame(), 15);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Widgets, ALabelComesBackFromItsOwnPoolAsNew) {
    launchVeteran();
    const auto label = ui::FxGold::create();
    const auto gemLabel = ui::FxGem::create(0, 300);
    EXPECT_EQ(label->x, 320);
    EXPECT_EQ(gemLabel->x, 0);
    // The scale and the text are changed so that the reuse below has something to reset.
    label->setScale(3);
    label->setValue(7);
    step(121);
    EXPECT_FALSE(label->onStage());

    // Asks in the opposite order to the creation above, so a single pool for both types would be
    // noticed.
    EXPECT_EQ(ui::FxGem::create(), gemLabel);
    EXPECT_EQ(ui::FxGold::create(), label);
    EXPECT_EQ(label->scaleX, 1);
    EXPECT_EQ(label->child<engine::TextField>("tf_gold").text(), "");
    step(30);
    EXPECT_DOUBLE_EQ(label->y, 430);
}

TEST_F(Widgets, ATokenEndsAtItsCounterAndDoesNotShowWithoutOne) {
    launchVeteran();
    const auto token = ui::TwGem::create(300, 700);
    step(30);
    EXPECT_FALSE(token->onStage());
    // The token has already left the stage but keeps its last position, which must be that of the
    // counter.
    EXPECT_DOUBLE_EQ(token->x, node<engine::DisplayObject>("icon_gem").x);
    EXPECT_DOUBLE_EQ(token->y, node<engine::DisplayObject>("icon_gem").y);

    framework::Framework::scene().goGame();
    // create() still returns an object here, which is not on the stage because the run has no
    // counter for it.
    EXPECT_FALSE(ui::TwExp::create(300, 700)->onStage());
}

TEST_F(Widgets, TheRunsVectorEffectsShowAndGo) {
    launchVeteran();
    ui::FxScore::create(100);
    EXPECT_FALSE(shows("Res_fxScore"));

    framework::Framework::scene().goGame();
    ui::FxScore::create(126);
    ui::FxScore::create(125);
    EXPECT_EQ(textOf("tf2"), "Cool");
    ui::FxStage::create(4);
    EXPECT_EQ(textOf("Res_fxStage.tf"), "Stage 4");
    const auto piece = ui::FxBlock::create(300, 300);
    step(30);
    EXPECT_TRUE(piece->onStage());
    // The piece is still shown after 30 frames and goes back on the 31st, so the next create()
    // returns the same object.
    step();
    EXPECT_EQ(ui::FxBlock::create(300, 300), piece);

    step(180);
    EXPECT_EQ(countOf("Res_fxScore") + countOf("Res_fxStage") + countOf("Res_fx_block"), 0);
    // A score made after the earlier ones have gone must show its own text, whether or not it
    // reuses one of them.
    ui::FxScore::create(20);
    EXPECT_EQ(textOf("tf1"), "+20");
}

}  // namespace
