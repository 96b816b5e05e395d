#pragma once

#include <cstdint>
#include <string_view>

#include "engine/event/EventDispatcher.h"
#include "framework/SaveObject.h"

namespace progress {

/// The slots in which a run's gold and gems wait to be paid. When a can opens it sends a
/// ValueEvent COMPLETE with the slot (an int) while the record is still there: the listener pays.
class CanManager : public engine::EventDispatcher {
public:
    static constexpr int kSlots = 4;

    // Also the frame labels of the clips that show a can.
    static constexpr std::string_view STATE_EMPTY = "empty";
    static constexpr std::string_view STATE_EXIST = "exist";  ///< its wait has not started
    static constexpr std::string_view STATE_PROGRESS = "progress";
    static constexpr std::string_view STATE_COMPLETE = "complete";

    static CanManager& getInstance();

    /// Returns the slot it filled, or -1 when all are full.
    int push(int gold, int gem, int type = framework::CanRecord::kOrdinary);
    /// Null for an empty slot. Good until the slots next change.
    const framework::CanRecord* getData(int slot) const;
    std::string_view getState(int slot) const;
    bool isFull() const;
    /// Any number of cans may wait at once, so one never holds up another.
    bool isProgress() const { return false; }

    /// The whole wait in ms, with the buffs and the speed level of this moment.
    std::uint32_t getNeedTime(int slot) const;
    /// The price of opening with that many seconds left.
    int getNeedGem(double seconds) const;

    /// Starts the wait, or opens the can: for gems, if there are enough, while it is waiting.
    void action(int slot);
    void setPremium(int slot);
    void remove(int slot);

private:
    void startProgress(int slot);
    void openEarly(int slot);
    void getReward(int slot);
};

}  // namespace progress
