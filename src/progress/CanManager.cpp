/*
 * Keeps rewards in four saved slots and moves each through a wait until it is opened. A record
 * without a time has not started its wait; otherwise the time is the moment the wait ends, and
 * getState compares it with the server clock. The action method takes one step at a time: it
 * starts the wait, sells the rest of it for gems, or opens the can.
 */
#include "progress/CanManager.h"

#include <algorithm>
#include <cmath>

#include "framework/GameData.h"
#include "framework/TimeSync.h"
#include "framework/util/ValueEvent.h"
#include "mobile/LocalNotificationManager.h"
#include "progress/Buffs.h"
#include "progress/FirstTime.h"
#include "progress/GoldManager.h"

namespace progress {
namespace {

using framework::CanRecord;
using framework::Framework;
using framework::TimeSync;

constexpr double kSecondsPerGold = 108;
constexpr double kSecondsPerGem = 360;
constexpr std::uint32_t kShortestWaitMs = 6000;
constexpr unsigned kFirstRewardFlag = 4;

std::vector<std::optional<CanRecord>>& slots() {
    auto& ar_can = Framework::data().memoryLoad().ar_can;
    if (!ar_can) {
        ar_can.emplace();
        Framework::data().memorySave();
    }
    return *ar_can;
}

// Null covers an index out of range, a slot past the end of a list that has not grown to kSlots
// yet, and an emptied slot, so callers need one check.
CanRecord* canIn(int slot) {
    auto& cans = slots();
    if (slot < 0 || slot >= CanManager::kSlots || slot >= std::ssize(cans)) return nullptr;
    return cans[slot] ? &*cans[slot] : nullptr;
}

int firstEmptySlot() {
    for (int slot = 0; slot < CanManager::kSlots; ++slot) {
        if (!canIn(slot)) return slot;
    }
    return -1;
}

}  // namespace

CanManager& CanManager::getInstance() {
    return engine::shared<CanManager>();
}

int CanManager::push(int gold, int gem, int type) {
    const int slot = firstEmptySlot();
    if (slot < 0) return slot;
    // The slots before this one are filled, so it lies at most one past the end and growing by one
    // is enough.
    if (slot == std::ssize(slots())) slots().emplace_back();
    slots()[slot] = CanRecord{gold, gem, type};
    Framework::data().memorySave();
    return slot;
}

const CanRecord* CanManager::getData(int slot) const {
    return canIn(slot);
}

std::string_view CanManager::getState(int slot) const {
    const auto* can = canIn(slot);
    if (!can) return STATE_EMPTY;
    if (!can->time) return STATE_EXIST;
    return *can->time > TimeSync::getTime() ? STATE_PROGRESS : STATE_COMPLETE;
}

bool CanManager::isFull() const {
    return firstEmptySlot() < 0;
}

std::uint32_t CanManager::getNeedTime(int slot) const {
    const auto* can = canIn(slot);
    if (!can) return 0;
    if (can->type == CanRecord::kTutorial) return kShortestWaitMs;
    // For example, 10 gold and 1 gem give (1080 + 360) * 1000 = 1440000 ms before the buffs and
    // the speed level.
    std::uint32_t ms = toUint32((can->gold * kSecondsPerGold + can->gem * kSecondsPerGem) * 1000);
    ms = toUint32(CanTime::func(ms));
    ms /= Framework::data().memoryLoad().item_can_speed.value_or(1);
    return std::max(ms, kShortestWaitMs);
}

// The price grows a little slower than the wait: 7 gems for an hour, 116 for a day.
int CanManager::getNeedGem(double seconds) const {
    // Keeps 0 and 1 away from the logarithm below, which would be minus infinity or a zero
    // divisor.
    if (seconds < 2) return 1;
    const double whole = toUint32(seconds);
    return toInt32(whole / (std::log2(whole) * 20.5) * 0.45) + 1;
}

void CanManager::action(int slot) {
    // Read once, so that a can whose wait starts here is not also opened by the checks below.
    const auto state = getState(slot);
    if (state == STATE_EXIST) startProgress(slot);
    if (state == STATE_PROGRESS) openEarly(slot);
    if (state == STATE_COMPLETE) getReward(slot);
}

void CanManager::setPremium(int slot) {
    auto* can = canIn(slot);
    if (!can) return;
    can->premium = true;
    Framework::data().memorySave();
}

void CanManager::remove(int slot) {
    if (!canIn(slot)) return;
    // The emptied slot stays in the list, so the other cans keep their numbers.
    slots()[slot].reset();
    Framework::data().memorySave();
}

void CanManager::startProgress(int slot) {
    const std::uint32_t wait = getNeedTime(slot);
    // Saves the end rather than the length, so later buffs do not change a wait already running.
    canIn(slot)->time = TimeSync::getTime() + wait;
    Framework::data().memorySave();
    if (wait > kShortestWaitMs) mobile::LocalNotificationManager::alwaysCan(wait, slot);
}

void CanManager::openEarly(int slot) {
    auto& purse = GoldManager::getInstance();
    const int price = getNeedGem((*canIn(slot)->time - TimeSync::getTime()) / 1000);
    if (purse.gem() < price) return;
    purse.addGem(-price);
    getReward(slot);
}

void CanManager::getReward(int slot) {
    logFirstTime(kFirstRewardFlag, "firstReward");
    framework::ValueEvent opened(engine::Event::COMPLETE, slot);
    dispatchEvent(opened);
    remove(slot);
    mobile::LocalNotificationManager::removeAlwayCan();
}

}  // namespace progress
