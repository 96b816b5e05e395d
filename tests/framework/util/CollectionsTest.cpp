/*
 * Exercises five small helpers: an object pool, a queue of calls, a holder of tweens, a finder of
 * numbered child sprites and array shuffling. Each test builds its own objects, drives them
 * through a short script and compares the resulting lists, where the order of the elements matters
 * as much as their presence. The tween test also steps the engine's frames, since its values
 * change only as time passes.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/util/ArrayFunc.h"
#include "framework/util/ContinualObject.h"
#include "framework/util/FuncManager.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/TweenManager.h"
#include "support/EngineTest.h"

namespace {

using framework::ArrayFunc;
using testing::ElementsAre;
using CollectionsTest = support::EngineTest;

TEST_F(CollectionsTest, APoolReusesTheLongestWaitingAndIgnoresStrayReturns) {
    framework::ObjectPool<int> pool;
    EXPECT_EQ(pool.getInstance(), nullptr);
    pool.onCreate = [] { return std::make_shared<int>(); };
    const auto a = pool.getInstance(), b = pool.getInstance(), c = pool.getInstance();

    // Equal in value to the pooled ints, which also start at 0, so the pool has to tell its own
    // objects apart by address.
    const int stranger = 0;
    pool.returnInstance(*b);
    pool.returnInstance(*a);
    pool.returnInstance(*b);
    pool.returnInstance(stranger);
    EXPECT_THAT(pool.deactiveList(), ElementsAre(b, a));
    // The list is first in, first out: b went back before a, so b comes out first and joins the
    // active list behind c.
    EXPECT_EQ(pool.getInstance(), b);
    EXPECT_THAT(pool.activeList(), ElementsAre(c, b));

    pool.returnInstance(*b);
    EXPECT_THAT(pool.deactiveList(), ElementsAre(a, b));
    pool.dispose();
    pool.returnInstance(*c);
    EXPECT_TRUE(pool.activeList().empty() && pool.deactiveList().empty());
}

TEST_F(CollectionsTest, QueuedCallsRunOneAtATimeAndMayDriveTheirOwnQueue) {
    framework::FuncManager queue;
    std::vector<int> ran;
    const auto note = [&](int n) { ran.push_back(n); };
    queue.push(note, 1);
    // Runs as the second call: next() inside it runs note(2) at once, remove() drops the waiting
    // note(4), and only then is 3 noted. The third next() below finds an empty queue and does
    // nothing.
    queue.push([&] { queue.next(), queue.remove(), note(3); });
    queue.push(note, 2);
    queue.push(note, 4);

    queue.next();
    EXPECT_EQ(queue.length(), 3U);
    queue.next();
    queue.next();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(CollectionsTest, HeldTweensAreDroppedWhenDoneAndStoppedTogether) {
    engine::Owner owner;
    framework::TweenManager held;
    double value = 0;
    held.push(owner.tween({0, 1, engine::frames(2)}, [](double) {}));
    held.push(owner.tween({0, 8, engine::frames(8)}, [&](double now) { value = now; }));
    step(4);
    EXPECT_EQ(held.list().size(), 1U);
    held.remove();
    step(4);
    // The tween moves by 1 a frame, so it stood at 4 when it was stopped.
    EXPECT_EQ(value, 4);
}

TEST_F(CollectionsTest, NumberedChildrenComeInTheOrderOfTheirNumbers) {
    struct Slot : engine::Sprite {
        int num = 0;
    };
    const auto box = engine::make<engine::Sprite>();
    const auto add = [](engine::Sprite& parent, const char* name) {
        const auto slot = parent.addChild(engine::make<Slot>());
        slot->name = name;
        return slot.get();
    };
    const auto group = box->addChild(engine::make<engine::Sprite>());
    group->seeThrough = true;
    Slot* ten = add(*box, "slot10");
    Slot* two = add(*group, "slot2");
    Slot* zero = add(*box, "slot0");
    for (const char* other : {"slotA", "slot3x", "shot1"}) add(*box, other);

    // With a count, each number from 0 to 2 gets a place, and the missing slot1 leaves a null.
    // Without one, as below, the list has no gaps and 10 sorts after 2, by number and not as text.
    EXPECT_THAT(framework::ContinualObject<Slot>(*box, "slot", 3), ElementsAre(zero, nullptr, two));
    framework::ContinualObject<Slot> slots(*box, "slot");
    EXPECT_THAT(slots, ElementsAre(zero, two, ten));

    slots.remove(2);
    EXPECT_THAT(slots, ElementsAre(zero, ten));
    EXPECT_THAT((std::array{zero->num, two->num, ten->num}), ElementsAre(0, 0, -1));
}

TEST_F(CollectionsTest, AShuffleGivesEveryOrderAndNothingElse) {
    EXPECT_TRUE(ArrayFunc::shuffle(ArrayFunc::continual(0)).empty());
    std::set<std::vector<int>> orders;
    // A fair shuffle misses one of the six orders in 100 tries less than once in ten million runs.
    for (int i = 0; i < 100; ++i) orders.insert(ArrayFunc::shuffle(ArrayFunc::continual(3)));
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(0, 1, 2)));
}

}  // namespace
