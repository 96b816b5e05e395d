#pragma once

#include <cstdint>
#include <optional>

#include "engine/event/EventDispatcher.h"
#include "framework/Framework.h"
#include "framework/SaveObject.h"

namespace engine {
class Store;
}

namespace framework {

/// The save object, the state of the current run and the run clock. Reach it as Framework::data().
class GameData {
public:
    static constexpr const char* VERSION = "1.3.4";
    static constexpr double frame_rate = 1;  ///< multiplies every per-frame movement of a run
    static constexpr engine::EventType CHANGE_PAUSE = "CHANGE_PAUSE";

    GameData();

    /// Always the same object: change its fields in place, then call memorySave.
    SaveObject& memoryLoad() { return save_; }
    /// Writes at most once in 10 s. What has to wait is written within 10 s, or on leaving the app.
    void memorySave();
    void memorySave(const SaveObject& save);
    void memoryReset();

    /// True until the first-time flag of that number is set.
    bool isEnable(unsigned flag) const;
    void saveEnable(unsigned flag, bool value = true);

    void gameInit();

    bool pause() const { return pause_; }
    void setPause(bool paused);
    int get_gold() const { return get_gold_; }
    void setGetGold(int gold);
    int get_gem() const { return get_gem_; }
    void setGetGem(int gem);

    /// Advances the run clock by the time since the last call, unless that was a stall or a pause.
    static std::uint32_t updateTime();
    /// The run clock, in ms.
    static std::uint32_t getTimer();
    static void setTime(std::uint32_t ms);

    /// Sends CHANGE when the run's gold or gems are set, and CHANGE_PAUSE when the pause is.
    engine::EventDispatcher dispatcher;

    int get_bonus_gold = 0;
    bool isNotReward = false;  ///< every can slot was full at the start of the run
    bool isNotExp = false;     ///< this run's chicks add no experience
    bool isRecive = false;     ///< the run's one continue offer is used up, or not made
    int new_can = -1;          ///< the slot filled at the last game over
    unsigned count_item = 0;   ///< timed items picked up in this run
    double pow = 0;
    double bps = 0;
    bool option_mute = false;

private:
    void write();
    void writeLater();

    engine::Store& store_;
    SaveObject save_;
    std::optional<std::int64_t> lastWrite_;
    engine::Handle delayedWrite_;
    bool pause_ = false;
    int get_gold_ = 0;
    int get_gem_ = 0;
};

}  // namespace framework
