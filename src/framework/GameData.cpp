/*
 * Keeps the save object, the figures of the current run and a run clock. Changes to the save pass
 * through memorySave, which either writes at once or arms a single delayed write; leaving the app
 * writes too. Setters for gold, gems and pause send an event on each call, even if the value is
 * the same.
 */
#include "framework/GameData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "engine/store/DataFolder.h"
#include "engine/time/Clock.h"

namespace framework {
namespace {

using engine::Event;

constexpr int kWriteIntervalMs = 10'000;
constexpr std::uint32_t kStallMs = 100;
constexpr int kLastStepWithoutContinue = 2;

struct RunClock {
    std::uint32_t time = 0;
    std::uint32_t time_now = 0;
};

}  // namespace

GameData::GameData()
    : store_(engine::store("drill.GameData")),
      save_(SaveObject::fromJson(store_.data().value("data", nlohmann::json()))) {
    const auto writeOnLeaving = [this] {
        // lastWrite_ is empty until the first write and after a reset, so leaving the app then
        // stores nothing.
        if (lastWrite_) write();
    };
    const engine::ListenOptions late{.priority = engine::DataFolder::kFlushPriority + 1};
    dispatcher.listen(engine::stage(), Event::DEACTIVATE, writeOnLeaving, late);
    dispatcher.listen(engine::stage(), Event::EXITING, writeOnLeaving, late);
}

void GameData::memorySave() {
    // The first save writes at once. After a write at 0 ms, a save at 4,000 waits until about
    // 14,000, but another at 12,000 writes directly and cancels that timer.
    if (!lastWrite_ || engine::clock().millis() - *lastWrite_ > kWriteIntervalMs) {
        write();
    } else {
        writeLater();
    }
}

void GameData::memorySave(const SaveObject& save) {
    save_ = save;
    memorySave();
}

void GameData::memoryReset() {
    save_ = {};
    // Forgetting the last write and cancelling the pending one keeps both the timer and the exit
    // handlers from storing again what is cleared here. The next memorySave writes at once.
    lastWrite_.reset();
    delayedWrite_.cancel();
    store_.clear();
}

void GameData::write() {
    // Cancelled first, so that writeLater can arm a new timer if the flush below fails.
    delayedWrite_.cancel();
    lastWrite_ = engine::clock().millis();
    store_.data()["data"] = save_.toJson();
    if (!store_.flush()) writeLater();
}

void GameData::writeLater() {
    // The pending write stores whatever save_ holds when it fires, so later changes need no timer
    // of their own.
    if (delayedWrite_.active()) return;
    delayedWrite_ = dispatcher.after(kWriteIntervalMs, [this] { write(); });
}

bool GameData::isEnable(unsigned flag) const {
    return flag >= save_.newMark.size() || save_.newMark[flag] != true;
}

void GameData::saveEnable(unsigned flag, bool value) {
    // The list grows on demand: flag 5 on a list of 3 makes it 6 long.
    if (flag >= save_.newMark.size()) save_.newMark.resize(std::size_t{flag} + 1);
    save_.newMark[flag] = value;
    memorySave();
}

void GameData::gameInit() {
    setGetGold(0);
    setGetGem(0);
    get_bonus_gold = 0;
    new_can = -1;
    count_item = 0;
    // True for a tutori that is set and at most 2; false when it is unset or 3 and above.
    isRecive = save_.tutori && *save_.tutori <= kLastStepWithoutContinue;
}

void GameData::setPause(bool paused) {
    pause_ = paused;
    dispatcher.dispatchEvent(CHANGE_PAUSE);
}

void GameData::setGetGold(int gold) {
    get_gold_ = gold;
    dispatcher.dispatchEvent(Event::CHANGE);
}

void GameData::setGetGem(int gem) {
    get_gem_ = gem;
    dispatcher.dispatchEvent(Event::CHANGE);
}

std::uint32_t GameData::updateTime() {
    auto& run = engine::shared<RunClock>();
    const auto time_prev =
        std::exchange(run.time_now, static_cast<std::uint32_t>(engine::clock().millis()));
    // A gap of 99 ms counts in full, one of 100 adds nothing, yet time_now has moved on either
    // way. Unsigned subtraction survives the wrap: from 4294967290 to 10 is 16.
    if (const std::uint32_t gap = run.time_now - time_prev; gap < kStallMs) run.time += gap;
    return run.time;
}

std::uint32_t GameData::getTimer() {
    return engine::shared<RunClock>().time;
}

void GameData::setTime(std::uint32_t ms) {
    engine::shared<RunClock>().time = ms;
}

}  // namespace framework
