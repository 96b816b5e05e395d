#pragma once

#include <string_view>

#include "engine/display/Image.h"

namespace run {

class PetGpu;

/// A mode that a pick-up turns on for a number of unpaused frames.
class TimedMode : public engine::Owner {
public:
    /// Hooks the countdown, for one run.
    void init();
    /// Turns the mode off without its end effects, and unhooks the countdown.
    void remove();
    /// A mode that is on starts again: durations never add up.
    void modeOn(PetGpu& pet);
    /// Turns the mode off with its end effects.
    void modeOff(PetGpu& pet);

    bool active() const { return active_; }
    /// Frames left.
    double time() const { return time_; }

protected:
    using TimeBuff = double (*)(double frames);

    /// `upgradeKind` sets its duration.
    TimedMode(std::string_view upgradeKind, TimeBuff buff) : kind_(upgradeKind), buff_(buff) {}

    virtual void begin(PetGpu& pet) = 0;
    virtual void end(PetGpu& /*pet*/) {}
    /// Keeps the effect picture on the pet.
    virtual void place(engine::Image& /*effect*/, const PetGpu& /*pet*/) const {}

    /// Shows a picture, centred, for as long as the mode is on.
    void showEffect(std::string_view texture, double scale);
    void countDown();

private:
    void turnOff();

    std::string_view kind_;
    TimeBuff buff_;
    std::shared_ptr<PetGpu> player_;
    std::shared_ptr<engine::Image> effect_;
    double time_ = 0;
    bool active_ = false;
};

}  // namespace run
