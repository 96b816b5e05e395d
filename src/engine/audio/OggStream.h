#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/Audio.h"

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file in memory piece by piece, to 16-bit samples.
class OggStream {
public:
    // What the device is opened with. Music must have it too, since it is not converted.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// The bytes must outlive the stream.
    explicit OggStream(std::string_view bytes, int loops = 0);
    ~OggStream();

    bool isValid() const { return file_ != nullptr; }
    bool hasDeviceFormat() const;

    /// Fills all of `out`: over the loop's seam without a gap, and with silence after the end.
    void read(std::span<char> out);
    /// Safe to ask while another thread reads.
    bool hasEnded() const { return ended_; }

private:
    std::unique_ptr<OggVorbis_File> file_;
    int loops_;
    std::atomic<bool> ended_ = false;
};

std::filesystem::path soundFile(std::string_view name);

/// The bytes of a sound that can be played as that kind; throws AssetError.
std::string readSoundFile(std::string_view name, Audio::Kind kind);

}  // namespace engine
