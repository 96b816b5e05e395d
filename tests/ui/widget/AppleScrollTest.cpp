/*
 * Checks how a scroller moves a sprite in its viewport under one finger. fill() has to come first,
 * as it builds the scroller. drag() leaves the finger down, and release() lifts it and gives the
 * motion 60 frames to run out. The expected positions are worked out from the lag and the
 * slowing-down, frame by frame.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "support/EngineTest.h"
#include "ui/widget/AppleScroll.h"

namespace {

using engine::Point;

class AppleScrollTest : public support::EngineTest {
protected:
    /// Square content at the corner of a viewport of 200 x 200.
    void fill(double side) {
        content->addChild(engine::make<engine::Quad>(side, side, engine::Color{}));
        scroller.emplace(*content, engine::Rect{0, 0, 200, 200});
        engine::stage().addChild(content);
        step(2);
    }
    void drag(Point from, Point to, int frames) {
        input.press(1, from);
        // The finger jumps the whole way in one move, so the frames stepped afterwards alone
        // decide how far the content has followed.
        input.move(1, to);
        step(frames);
    }
    void release() {
        input.release(1, input.pointer());
        step(60);
    }

    engine::Input& input = engine::stage().input();
    std::shared_ptr<engine::Sprite> content = engine::make<engine::Sprite>();
    // Empty until fill() has run. It is declared after content and so is destroyed before it.
    std::optional<ui::AppleScroll> scroller;
};

TEST_F(AppleScrollTest, LagsBehindTheFingerThenGlidesOn) {
    fill(1000);
    scroller->direction = ui::AppleScroll::VERTICAL;
    const Point start = content->position();
    drag({150, 180}, {50, 20}, 2);
    // The finger went up by 160. Each frame covers half of what is left: 80, then 40.
    EXPECT_DOUBLE_EQ(content->y, start.y - 80 - 40);

    release();
    // At release the content is 120 up and moving at 40 a frame. The speed falls to 0.6 of itself
    // each frame, so 24 + 14.4 + ... adds up to 60 more, 180 in all.
    EXPECT_NEAR(content->y, start.y - 120 - 40 * 0.6 / (1 - 0.6), 0.3);
    EXPECT_EQ(content->x, start.x);
    EXPECT_EQ(scroller->acc, Point{});
}

TEST_F(AppleScrollTest, StopsHardAtItsEnds) {
    fill(300);
    drag({190, 10}, {-400, 500}, 1);
    // Content of 300 in a viewport of 200 can travel from -100 to 0. The finger asks for -590 and
    // +490, and the content stops 0.1 inside either end.
    EXPECT_NEAR(content->x, -99.9, 1e-9);
    EXPECT_NEAR(content->y, -0.1, 1e-9);
}

TEST_F(AppleScrollTest, ContentThatFitsMovesFreelyAndSettlesBack) {
    fill(100);
    drag({50, 50}, {130, 110}, 30);
    EXPECT_NEAR(content->x, 80, 0.3);
    EXPECT_NEAR(content->y, 60, 0.3);
    release();
    EXPECT_NEAR(content->x, 0, 0.3);
    EXPECT_NEAR(content->y, 0, 0.3);
}

TEST_F(AppleScrollTest, AnInnerMarginResistsAndPullsBack) {
    fill(1000);
    scroller->inner = true;
    step(60);
    EXPECT_NEAR(content->y, -100, 0.3);
    drag({100, 20}, {100, 120}, 2);
    // The first frame moves half of the 100, to -50. The 25 of the second frame counts half as it
    // meets the margin, which gives -37.5.
    EXPECT_NEAR(content->y, -100 + 50 + 25 * 0.5, 0.5);
}

TEST_F(AppleScrollTest, IgnoresPressesWhileDisabledAndEndsWithItsTarget) {
    fill(1000);
    const double start = content->y;
    scroller->enable = false;
    drag({100, 180}, {100, 20}, 5);
    release();
    EXPECT_EQ(content->y, start);

    scroller->enable = true;
    drag({100, 180}, {100, 20}, 1);
    // The stage and the fixture both let go of the content while the finger is still down; the
    // move and the release that follow must not reach it.
    content->removeFromParent();
    content.reset();
    input.move(1, {100, 100});
    release();
}

}  // namespace
