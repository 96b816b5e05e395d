#pragma once

#include <array>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/OggStream.h"

struct Mix_Chunk;

namespace engine {

/// SDL_mixer. Its own music player has room for one track, and ours must overlap: so each track
/// gets an ordinary channel that loops silence, and a stream that writes over the silence.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    bool isOpen() const { return open_; }

    void load(std::string_view name, Kind kind) override;
    bool add(std::string_view name, std::string_view bytes) override;
    bool has(std::string_view name) const override;

    Voice play(std::string_view name, int loops, double volume) override;
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;

    /// Closes the device, because a paused one still wakes to be fed silence.
    void suspend() override;
    void resume() override;

private:
    static constexpr int kMusicChannels = 4;
    static constexpr int kChannels = kMusicChannels + 32;

    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        Voice voice = Voice::none;
        int volume = 0;
        std::unique_ptr<OggStream> stream;
    };

    /// -1 when it has none.
    int channelOf(Voice voice) const;
    bool isBusy(int channel) const;
    /// Frees a channel from `first` up to `last`: an idle one, or else the longest in use.
    int claim(int first, int last, double volume);
    void release(int channel);
    void attachStream(int channel);

    bool started_ = false;
    bool open_ = false;
    std::map<std::string, Chunk, std::less<>> effects_;
    std::map<std::string, std::string, std::less<>> music_;
    std::array<std::uint8_t, 4096> zeros_{};
    Chunk silence_;
    std::array<Channel, kChannels> channels_;
    std::uint64_t voices_ = 0;
};

}  // namespace engine
