/*
 * Keeps a slot's view in step with its record in the can manager. A tap collects a finished can
 * directly, or opens a popup whose COMPLETE leads to the same act(). When a can is opened, the
 * manager sends a COMPLETE carrying a slot number, and the slot with that number pays the reward.
 */
#include "ui/home/SlotCan.h"

#include "engine/display/InputEvent.h"
#include "framework/GameSound.h"
#include "framework/util/ValueEvent.h"
#include "progress/CanManager.h"
#include "progress/FirstTime.h"
#include "ui/fx/PayOut.h"
#include "ui/popup/PopCan.h"
#include "ui/widget/ViewTimer.h"

namespace ui {

using engine::Event;
using framework::Framework;
using progress::CanManager;

void SlotCan::setUp() {
    CanView::setUp();
    gotoAndStop(CanManager::STATE_EMPTY);
    fm = PayOut::create();
    listen(*this, engine::PointerEvent::CLICK, [this] { onTap(); });
    listen(CanManager::getInstance(), Event::COMPLETE, [this](Event& opened) {
        if (opened.as<framework::ValueEvent>().get<int>() == index) payReward();
    });
    listen(*this, Event::REMOVED_FROM_STAGE, [this] { fm->hide(); });
}

void SlotCan::init(int slot) {
    index = slot;
    const auto* record = CanManager::getInstance().getData(slot);
    // This is a copy, so changes in the manager show only after another init(), which is why act()
    // ends with one.
    data = record ? std::optional(*record) : std::nullopt;
    refresh();
    showPremium();
}

void SlotCan::refresh() {
    const std::string_view now = state();
    gotoAndStop(now);
    if (now == CanManager::STATE_EXIST) {
        showWait();
        child<Clip>("can").play();
    } else if (now == CanManager::STATE_PROGRESS) {
        showPrice();
        child<ViewTimer>("slotTimer").setTargteTime(data ? data->time.value_or(0) : 0);
        child<Clip>("can").gotoAndStop(1);
    } else if (now == CanManager::STATE_COMPLETE && prev_state != now) {
        // Runs on the change to complete, not on later refreshes in that state, which would repeat
        // the sound.
        child<Clip>("can").play();
        Framework::sound().chick();
    }
    prev_state = now;
}

void SlotCan::onTap() {
    const std::string_view now = state();
    if (!data || now == CanManager::STATE_EMPTY) return;

    if (now == CanManager::STATE_COMPLETE) {
        act();
        progress::takeFlag(kFirstCanFlag);
        return;
    }
    const auto popup = PopCan::create();
    popup->init(index, *data);
    listenOnce(*popup, Event::COMPLETE, [this] { act(); });
    // The can may have been thrown away.
    listenOnce(*popup, Event::REMOVED_FROM_STAGE, [this] { refresh(); });
}

void SlotCan::act() {
    CanManager::getInstance().action(index);
    init(index);
}

void SlotCan::payReward() {
    // The manager has to send COMPLETE while the record is still in place, since the reward is
    // read from it.
    const framework::CanRecord can = *CanManager::getInstance().getData(index);
    // Here gold is the number of tokens to fly, and rewardGold() the amount they stand for. A can
    // may hold gold and gems; both are queued before the one next().
    if (can.gold != 0)
        fm->add({.amount = can.rewardGold(), .from = position(), .tokens = can.gold});
    if (can.gem != 0) fm->add({.currency = Currency::gem, .amount = can.gem, .from = position()});
    fm->next();
}

}  // namespace ui
