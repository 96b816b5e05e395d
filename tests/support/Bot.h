#pragma once

namespace drive {
class Driver;
}

namespace support {

/// Plays a run with two fingers: drills what is beside it, and keeps out from under what falls.
class Bot {
public:
    explicit Bot(drive::Driver& driver) : driver_(driver) {}

    /// Plays until the pet is dead or the frames are used up, and lets go. True if it lives.
    bool play(int frames);

private:
    void decide();
    void escape(int column);
    void goTo(int column);
    /// -1 is left, 1 right, and 0 lets go of the stick.
    void steer(int way);
    void jump();

    drive::Driver& driver_;
    int held_ = 0;
    int heading_ = 1;
};

}  // namespace support
