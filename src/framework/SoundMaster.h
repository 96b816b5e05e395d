#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/event/EventDispatcher.h"

namespace framework {

/// One playing sound, heard at its own volume times the global one. Dropping it stops nothing.
class SoundMaster {
public:
    SoundMaster(engine::Audio::Voice channel, double ownVolume)
        : channel_(channel), volume_(ownVolume) {}

    /// Null when there is no such sound.
    static std::shared_ptr<SoundMaster> play(std::string_view name, int loops = 0,
                                             double ownVolume = 1);
    /// Once the sound has arrived, play() finds it under that name.
    static void initExternalMP3(const std::string& name, const std::string& address);

    static double volume();
    /// Clamped to 0..1.
    static void volume(double global);
    /// Sends CHANGE when the global volume is set.
    static engine::EventDispatcher& dispatcher();

    void setVolume(double ownVolume);
    void stop();

private:
    engine::Audio::Voice channel_;
    double volume_;
};

}  // namespace framework
