/*
 * Checks the display tree: the order in which sprites hear a frame, how presses become clicks,
 * what ends with a sprite's time on the stage and what rests while the app is away. Handlers
 * append letters to one shared string, so an expected string gives both which events came and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct DisplayTest : support::EngineTest {
    static std::shared_ptr<Sprite> box(Sprite& parent, const Rect& area) {
        auto sprite = parent.addChild(make<Sprite>());
        sprite->setPosition({area.x, area.y});
        sprite->addChild(make<Quad>(area.width, area.height, Color{}));
        return sprite;
    }
    void note(EventDispatcher& source, EventType type, char letter) {
        watcher.listen(source, type, [this, letter] { heard += letter; });
    }
    std::string drag(Point from, Point to) {
        heard.clear();
        stage().input().press(1, from);
        stage().input().release(1, to);
        return heard;
    }

    Owner watcher;
    std::string heard;
};

TEST_F(DisplayTest, AFrameGoesDepthFirstOverThoseThereAtItsStart) {
    const auto gpu = box(stage().gpuLayer(), {});
    const auto first = box(stage(), {});
    const auto second = box(stage(), {});
    const auto inner = box(*first, {});
    note(*gpu, Event::ENTER_FRAME, 'g');
    second->listen(*second, Event::ENTER_FRAME, [&] { heard += 's'; });
    note(*inner, Event::ENTER_FRAME, 'i');
    note(*first, Event::ENTER_FRAME, 'f');
    step();
    // The listeners were added in another order, so this one comes from the tree: a parent before
    // its child, then its sibling, and the GPU layer last.
    EXPECT_EQ(heard, "fisg");

    // The removed sprite loses its turn within the same frame, while the new one waits for the
    // next: "fig" has no s or n, and "fing" has n after i, its older sibling.
    watcher.listenOnce(*first, Event::ENTER_FRAME, [&] {
        second->removeFromParent();
        note(*box(*first, {}), Event::ENTER_FRAME, 'n');
    });
    heard.clear();
    step(2);
    EXPECT_EQ(heard,
              "fig"
              "fing");
}

TEST_F(DisplayTest, AFrameThatThrowsIsNotPlayedAgain) {
    watcher.listenOnce(stage(), Event::ENTER_FRAME, [] { throw std::runtime_error("a fault"); });
    note(stage(), Event::ENTER_FRAME, 'f');
    EXPECT_THROW(step(), std::runtime_error);
    step();
    EXPECT_EQ(heard, "f");
}

TEST_F(DisplayTest, LeavingTheStageEndsOneLifeButNotTheNext) {
    const auto parent = box(stage(), {});
    const auto child = box(*parent, {});
    // This timer belongs to the child's first stay on the stage and ends with it; the one set in
    // the handler, after the return, fires.
    child->after(10, [&] { heard += 'x'; });
    child->listen(*child, Event::REMOVED_FROM_STAGE, [&] {
        heard += 'r';
        stage().addChild(child);
        child->after(10, [&] { heard += 'n'; });
    });
    stage().addChild(parent);  // only a move to the top
    EXPECT_EQ(heard, "");
    parent->removeFromParent();
    step(2);
    EXPECT_EQ(heard, "rn");
}

TEST_F(DisplayTest, ClicksFollowWhatIsDrawnAndTouchable) {
    const auto below = box(stage(), {0, 0, 100, 100});
    const auto above = box(stage(), {50, 0, 100, 100});
    note(*below, PointerEvent::CLICK, 'b');
    note(*above, PointerEvent::CLICK, 'a');
    note(stage(), PointerEvent::CLICK, 's');

    EXPECT_EQ(drag({75, 10}, {75, 10}), "as");
    EXPECT_EQ(drag({75, 10}, {10, 10}), "s");
    // The mask is in the parent's coordinates and leaves x 100 to 150, so the press at 75 falls
    // through to the sprite below.
    above->mask = Rect{100, 0, 50, 100};
    EXPECT_EQ(drag({75, 10}, {75, 10}), "bs");
    above->touchable = false;
    EXPECT_EQ(drag({120, 10}, {120, 10}), "s");
    // A quarter turn about the corner puts the box at x -100 to 0, so (-10, 10) now lies inside
    // it.
    below->rotation = 90;
    EXPECT_EQ(drag({-10, 10}, {-10, 10}), "bs");
}

TEST_F(DisplayTest, ASecondFingerOrDeactivationEndsAPressWithoutAClick) {
    const auto button = box(stage(), {0, 0, 100, 100});
    note(*button, PointerEvent::CLICK, 'c');
    note(stage(), PointerEvent::MOUSE_UP, 'u');
    note(stage(), PointerEvent::TOUCH_END, 'e');
    note(stage(), KeyEvent::KEY_UP, 'k');
    Input& input = stage().input();

    input.press(1, {10, 10});
    input.press(2, {20, 20});
    input.release(1, {10, 10});
    input.release(2, {20, 20});
    // The first finger's press ends with u and e but no c; the second finger's own release gives
    // e, u and c.
    EXPECT_EQ(heard, "ueeuc");

    heard.clear();
    input.press(1, {10, 10});
    input.keyDown(KeyEvent::LEFT);
    stage().deactivate();
    input.release(1, {10, 10});
    EXPECT_EQ(heard, "euk");
}

TEST_F(DisplayTest, ATouchThatSendsTheAppAwayPressesNothingThere) {
    note(*box(stage().overlay(), {0, 0, 100, 100}), PointerEvent::MOUSE_DOWN, 'd');
    watcher.listen(stage().overlay(), PointerEvent::TOUCH_BEGIN, [] { stage().deactivate(); });
    EXPECT_EQ(drag({10, 10}, {10, 10}), "");
}

TEST_F(DisplayTest, OnlyTheOverlayLivesWhileTheAppIsAway) {
    note(*box(stage(), {0, 0, 100, 100}), PointerEvent::CLICK, 'x');
    note(*box(stage().overlay(), {50, 0, 50, 100}), PointerEvent::CLICK, 'c');
    note(stage().overlay(), Event::ENTER_FRAME, 'o');
    note(stage(), Event::ACTIVATE, 'a');
    watcher.after(10, [&] { heard += 't'; });
    stage().deactivate();
    // Deactivations add up: after one activate only the overlay's o is heard, and the second
    // brings a, the held-back timer's t and another o.
    stage().deactivate();

    EXPECT_EQ(drag({10, 10}, {10, 10}), "");
    EXPECT_EQ(drag({60, 10}, {60, 10}), "c");
    stage().activate();
    step();
    stage().activate();
    step();
    EXPECT_EQ(heard, "coato");
}

TEST_F(DisplayTest, AFieldTakesAnyTextUpToItsLength) {
    const auto field = stage().addChild(make<TextField>(100, 40, TextStyle{}));
    field->inputLength = 4;
    stage().input().type("unfocused");
    drag({5, 5}, {5, 5});
    // The literal is split because \xFF would otherwise take b, c and d as hex digits. The newline
    // is dropped and the bad byte becomes one replacement character; the limit of 4 counts
    // characters, not bytes.
    stage().input().type(
        "a\n한\xFF"
        "bcd");
    EXPECT_EQ(field->text(), "a한\uFFFDb");
    for (int i = 0; i < 3; ++i) stage().input().keyDown(KeyEvent::BACKSPACE);
    EXPECT_EQ(field->text(), "a");
}

}  // namespace
}  // namespace engine
