#pragma once

#include <set>

#include "engine/audio/Audio.h"

namespace engine {

/// Plays nothing, but knows the same sounds, and refuses the same files, as a real loudspeaker.
class NullAudio final : public Audio {
public:
    void load(std::string_view name, Kind kind) override;
    bool add(std::string_view name, std::string_view bytes) override;
    /// Also true of a file in the sound folder that was never loaded.
    bool has(std::string_view name) const override;

    Voice play(std::string_view, int, double) override { return Voice::none; }
    bool isPlaying(Voice) const override { return false; }
    void setVolume(Voice, double) override {}
    void stop(Voice) override {}
    void suspend() override {}
    void resume() override {}

private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace engine
