/*
 * Checks how long event listeners live when they are tied to a popup that comes and goes on the
 * stage. The tests send events by hand, add or remove the popup between them, and read from a
 * shared call counter whether the handler ran. One-time waits, lasting stage listeners and the
 * registry of handlers are covered in turn, each with its own rule for when it ends.
 */
#include "engine/display/Stage.h"
#include "framework/util/EventManager.h"
#include "support/EngineTest.h"

namespace {

using engine::Event;
using framework::EventManager;

// The popup starts off the stage, so a test that needs it there must add it first. That choice
// matters, because a wait begun off the stage is not ended by a removal.
class EventManagerTest : public support::EngineTest {
protected:
    static std::size_t listeners() {
        return engine::Link::countActive(engine::Link::Kind::listener);
    }
    engine::Handle waitFor(engine::EventType type) {
        return EventManager::instantEvent(owner, *popup, type, [this] { ++calls; });
    }

    engine::Owner owner;
    std::shared_ptr<engine::Sprite> popup = engine::make<engine::Sprite>();
    int calls = 0;
};

TEST_F(EventManagerTest, AWaitLeavesNoListenerBehindHoweverItEnds) {
    // Pairs a way to end the wait with the calls expected from it. The last one cancels twice,
    // which must do no harm.
    const auto endings = std::to_array<std::pair<std::function<void(engine::Handle)>, int>>({
        {[&](auto) { popup->dispatchEvent(Event::COMPLETE); }, 1},
        {[&](auto) { popup->removeFromParent(); }, 0},
        {[](auto wait) { wait.cancel(), wait.cancel(); }, 0},
    });
    for (const auto& [end, expected] : endings) {
        calls = 0;
        engine::stage().addChild(popup);
        // Taken after the popup is added but before the wait begins, so that any difference comes
        // from the wait alone.
        const auto before = listeners();
        end(waitFor(Event::COMPLETE));
        EXPECT_EQ(listeners(), before);
        popup->dispatchEvent(Event::COMPLETE);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_FALSE(EventManager::instantEvent(owner, nullptr, Event::COMPLETE, [] {}).active());
}

TEST_F(EventManagerTest, ARemovalCanItselfBeWaitedFor) {
    engine::stage().addChild(popup);
    // Removal normally ends a wait, but here it is the awaited event, so it must count once. The
    // second removal finds no wait.
    waitFor(Event::REMOVED_FROM_STAGE);
    popup->removeFromParent();
    engine::stage().addChild(popup)->removeFromParent();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, HearsWhatAPopupSendsAsItLeaves) {
    engine::stage().addChild(popup);
    // Added before the wait, so CLOSE is sent while the removal is still being handled, and the
    // wait must not have ended by then.
    popup->listen(*popup, Event::REMOVED_FROM_STAGE, [&] { popup->dispatchEvent(Event::CLOSE); });
    waitFor(Event::CLOSE);
    popup->removeFromParent();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, AWaitBegunOffTheStageOutlastsARemoval) {
    waitFor(Event::COMPLETE);
    engine::stage().addChild(popup)->removeFromParent();
    popup->dispatchEvent(Event::COMPLETE);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, AStageListenerStartsWhenItsTargetArrivesAndThenStays) {
    EventManager::stageEvent(owner, *popup, Event::SELECT, [&] { ++calls; });
    engine::stage().dispatchEvent(Event::SELECT);
    EXPECT_EQ(calls, 0);

    engine::stage().addChild(popup);
    EventManager::stageEvent(owner, *popup, Event::SELECT, [&] { calls += 10; });
    popup->removeFromParent();
    engine::stage().dispatchEvent(Event::SELECT);
    // The first listener adds 1 and the second 10, so 11 shows that each ran once, even with the
    // popup gone again.
    EXPECT_EQ(calls, 11);
}

TEST_F(EventManagerTest, TheRegistryHoldsAHandlerOnce) {
    auto handler = std::make_shared<const engine::Handler>([&] { ++calls; });
    const auto add = [&](bool weak = false) {
        EventManager::addEventListener(owner, *popup, Event::OPEN, handler, false, 0, weak);
    };
    const auto heard = [&] {
        calls = 0;
        popup->dispatchEvent(Event::OPEN);
        return calls;
    };
    add(), add();
    EXPECT_EQ(heard(), 1);

    EventManager::removeAll(*popup);
    add();
    EXPECT_EQ(heard(), 0) << "its record stays";

    EventManager::removeEventListener(*popup, Event::OPEN, handler);
    add(true);
    EXPECT_EQ(heard(), 1);
    // The lambda holds the handler by reference, so this drops the test's only owner. A weak entry
    // must not keep it alive.
    handler.reset();
    EXPECT_EQ(heard(), 0);
}

}  // namespace
