/*
 * Steps the engine frame by frame to check two motions: a shake that swings a sprite and dies
 * down, and a gauge that glides to a new value. Exact positions are compared after counted frames,
 * so a change in timing or easing shows up here.
 */
#include <gmock/gmock.h>

#include "engine/display/Stage.h"
#include "framework/util/Shock.h"
#include "framework/util/UIBar.h"
#include "support/EngineTest.h"

namespace {

class MotionTest : public support::EngineTest {
protected:
    void shake(double power) { framework::Shock::start(*button, &engine::DisplayObject::x, power); }

    std::shared_ptr<engine::Sprite> button =
        engine::stage().addChild(engine::make<engine::Sprite>());
};

TEST_F(MotionTest, AShakeSwingsLessAndLessAndThenUnhooks) {
    const auto listeners = engine::Link::countActive(engine::Link::Kind::listener);
    shake(4.7);
    std::vector<double> path{button->x};
    for (int i = 0; i < 5; ++i) step(), path.push_back(button->x);
    // The power 4.7 is cut to 4, and each pair of swings is 2 smaller than the last: -4, 4, -2, 2,
    // 0.
    EXPECT_THAT(path, testing::ElementsAre(-4, 4, -2, 2, 0, 0));
    EXPECT_EQ(engine::Link::countActive(engine::Link::Kind::listener), listeners);

    shake(5);
    step(10);
    EXPECT_EQ(button->x, 1) << "an odd power ends one above its start";
}

TEST_F(MotionTest, OverlappingOrInterruptedShakesPutTheButtonBack) {
    shake(20);
    step(3);
    // Starts while the button is off its place, so the second shake must not take that position as
    // its rest.
    shake(10);
    step(18);
    EXPECT_EQ(button->x, 0);

    shake(20);
    step(3);
    button->removeFromParent();
    EXPECT_EQ(button->x, 0);
}

TEST_F(MotionTest, AGaugeGlidesToItsClampedValue) {
    const auto bar = engine::stage().addChild(engine::make<framework::UIBar>());
    int completed = 0;
    bar->listen(*bar, engine::Event::COMPLETE, [&] { ++completed; });
    bar->setValue(20);
    EXPECT_EQ(bar->scaleY, 0.2);

    bar->value(50);
    // Replaces the first glide, so COMPLETE comes once. 150 is clamped to 100, and halfway through
    // the 90 frames three quarters of the way is done: 0.2 + 0.75 * 0.8 = 0.8.
    bar->value(150);
    step(45);
    EXPECT_DOUBLE_EQ(bar->scaleY, 0.8);
    step(44);
    EXPECT_EQ(completed, 0);
    step();
    EXPECT_EQ(completed, 1);

    bar->value(-5);
    step(30);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(bar->scaleY, 0);
}

}  // namespace
