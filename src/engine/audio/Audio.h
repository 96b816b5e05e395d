#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The device's loudspeaker. The sound NAME is the asset "sound/NAME.ogg".
class Audio {
public:
    /// An effect is decoded once; music stays compressed in memory and is decoded as it plays.
    enum class Kind { effect, music };
    /// One playing of a sound. It is never reused, so a finished one is harmless to keep.
    enum class Voice : std::uint64_t { none };

    virtual ~Audio() = default;

    /// Throws AssetError.
    virtual void load(std::string_view name, Kind kind) = 0;
    /// Adds an effect from the bytes of a sound file; false when they cannot be decoded.
    virtual bool add(std::string_view name, std::string_view bytes) = 0;
    virtual bool has(std::string_view name) const = 0;

    /// Plays it 1 + `loops` times. A volume above 1 counts as 1.
    virtual Voice play(std::string_view name, int loops, double volume) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void stop(Voice voice) = 0;

    /// For the background: effects end, music waits, and nothing uses the processor.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

/// The real loudspeaker, or a silent one when there is no audio device. Give it to the app with
/// provide<Audio>() before any sound is loaded.
std::shared_ptr<Audio> openAudio();

/// What the app was given, or else a silent one.
Audio& audio();

/// A sound that the app's Audio has.
struct Sound {
    std::string name;

    Audio::Voice play(int loops, double volume) const { return audio().play(name, loops, volume); }
};

}  // namespace engine
