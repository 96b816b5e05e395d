/*
 * Checks how long listeners, timers and tweens last, and in what order they run, using an owner
 * that ties them to its own life.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventDispatcher.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct OwnerTest : support::EngineTest {
    EventDispatcher source;
    Owner owner;
    std::string heard;
};

TEST_F(OwnerTest, ListenersHearByPriorityFromASnapshot) {
    Handle doomed;
    // The listeners run as p, a; a cancels x before its turn and adds n too late for this
    // dispatch. The second dispatch hears p, a and the first n, giving "papan".
    owner.listen(source, Event::CHANGE, [&] {
        heard += 'a';
        doomed.cancel();
        owner.listenOnce(source, Event::CHANGE, [&] { heard += 'n'; });
    });
    doomed = owner.listen(source, Event::CHANGE, [&] { heard += 'x'; });
    owner.listen(source, Event::CHANGE, [&] { heard += 'p'; }, {.priority = 1});

    source.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(heard, "pa");
    source.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(heard, "papan");
}

TEST_F(OwnerTest, AHandlerMayDropTheLastReferenceToItsOwner) {
    struct Named : Owner {
        std::string name = "a name too long to be stored in place";
    };
    auto named = std::make_shared<Named>();
    named->listen(source, Event::CHANGE, [&, self = named.get()] {
        // The owner must stay alive until the handler returns, as the next line still reads its
        // heap-stored name.
        named.reset();
        heard = self->name;
    });
    source.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(heard, "a name too long to be stored in place");
    EXPECT_EQ(Link::countActive(Link::Kind::listener), 0U);
}

TEST_F(OwnerTest, TimersFireOnTheirExactFrameAndEndWithTheirLife) {
    owner.after(500, [&] { heard += 'a'; });
    owner.every(250, [&] { heard += 'e'; });
    // A step is a sixtieth of a second, so 250 ms is 15 steps and 500 ms is 30; at step 30 both
    // timers are due and the one set first runs first.
    step(29);
    EXPECT_EQ(heard, "e");
    step(1);
    EXPECT_EQ(heard, "eae");
    owner.endLife();
    step(60);
    EXPECT_EQ(heard, "eae");
}

TEST_F(OwnerTest, AStallMovesTimedTweensButNotFrameTweens) {
    double timed = -1;
    double counted = -1;
    owner.tween({0, 60, seconds(1)}, [&](double v) { timed = v; }).then([&] { heard += 't'; });
    owner.tween({0, 60, frames(60)}, [&](double v) { counted = v; });
    EXPECT_EQ(timed, 0);
    step(15);
    EXPECT_EQ(timed, 15);
    // Skipping two seconds ends the timed tween at 60, while the other has counted 15 + 15 steps
    // and stands at 30.
    runtime.skip(2000);
    step(15);
    EXPECT_EQ(timed, 60);
    EXPECT_EQ(counted, 30);
    EXPECT_EQ(heard, "t");
}

}  // namespace
}  // namespace engine
