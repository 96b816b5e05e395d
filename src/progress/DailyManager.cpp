/*
 * Once the server time is known, counts the local day unless it was the last one counted, then
 * reports it as a goal.
 */
#include "progress/DailyManager.h"

#include "engine/time/Clock.h"
#include "framework/GameData.h"
#include "framework/TimeSync.h"
#include "progress/GoalEvents.h"

namespace progress {
namespace {

constexpr int kSaturday = 6;

void countToday() {
    auto& data = framework::Framework::data();
    auto& save = data.memoryLoad();
    const auto today = engine::localDate(framework::TimeSync::getTime());
    // Month and day in one number: a month value of 2 and day 3 give 303.
    const int key = (today.month + 1) * 100 + today.day;
    if (save.time_daily == key) return;
    save.time_daily = key;
    ++save.count_daily;
    if (today.weekday == kSaturday) ++save.count_saturday;
    data.memorySave();
    GoalEvents::send(GoalEvents::DAILY);
}

}  // namespace

void DailyManager::init() {
    framework::TimeSync::initEvent(countToday);
}

}  // namespace progress
