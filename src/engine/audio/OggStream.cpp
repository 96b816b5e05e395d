/*
 * Decodes Ogg Vorbis data through vorbisfile, which reads it from memory by way of an SDL_RWops.
 * The constructor leaves file_ null unless the data opens and holds at least one sample; read()
 * then delivers samples, loops and the closing silence. While music plays, read() runs on the
 * audio thread, and the atomic ended_ is how the other side learns of the end. readSoundFile()
 * uses a short-lived stream to check a file.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_rwops.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kBytesPerSample = 2;
constexpr int kSigned = 1;

SDL_RWops* memory(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// SDL_RWseek gives the new offset, while vorbisfile expects 0 for success, hence the conversion in
// seek_func.
constexpr ov_callbacks kFromMemory{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(memory(source), into, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(memory(source), offset, whence) < 0 ? -1 : 0; },
    .close_func = [](void* source) { return SDL_RWclose(memory(source)); },
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(memory(source))); },
};

}  // namespace

OggStream::OggStream(std::string_view bytes, int loops) : loops_(loops) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return;
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(source, file.get(), nullptr, 0, kFromMemory) != 0) {
        // After a failed open the source still belongs to the caller. Once opened, ov_clear()
        // closes it through close_func.
        SDL_RWclose(source);
    } else if (ov_pcm_total(file.get(), -1) <= 0) {
        ov_clear(file.get());
    } else {
        file_ = std::move(file);
    }
}

OggStream::~OggStream() {
    if (file_) ov_clear(file_.get());
}

bool OggStream::hasDeviceFormat() const {
    const vorbis_info* format = file_ ? ov_info(file_.get(), -1) : nullptr;
    return format && format->rate == kRate && format->channels == kChannels;
}

// ov_read may give less than was asked, so this goes on until `out` is full. With 4096 bytes
// wanted, 1000 left in the file and one loop to go, it takes the 1000, rewinds on the 0 that
// follows, and takes 3096 from the start.
void OggStream::read(std::span<char> out) {
    bool rewound = false;  // a file that gives nothing must not be looped over for ever
    while (!out.empty() && !ended_) {
        const long count = file_ ? ov_read(file_.get(), out.data(), static_cast<int>(out.size()),
                                           kBigEndian, kBytesPerSample, kSigned, nullptr)
                                 : OV_EINVAL;
        if (count > 0) {
            out = out.subspan(static_cast<std::size_t>(count));
            rewound = false;
        } else if (count == 0 && loops_ > 0 && !rewound && ov_pcm_seek(file_.get(), 0) == 0) {
            --loops_;
            rewound = true;
        } else if (count != OV_HOLE) {
            // OV_HOLE reports a gap in the data, after which decoding can go on, so it just leads
            // to another try. A null file_ arrives here as OV_EINVAL.
            ended_ = true;
        }
    }
    std::fill(out.begin(), out.end(), 0);
}

std::filesystem::path soundFile(std::string_view name) {
    return assetPath(fmt::format("sound/{}.ogg", name));
}

std::string readSoundFile(std::string_view name, Audio::Kind kind) {
    const auto file = soundFile(name);
    std::string bytes = readAsset(file);
    const OggStream stream(bytes);
    if (!stream.isValid()) throw AssetError(file, "is not an Ogg Vorbis sound");
    // Effects may have another rate or channel count, since the mixer converts them when it
    // decodes them.
    if (kind == Audio::Kind::music && !stream.hasDeviceFormat()) {
        throw AssetError(file, fmt::format("music must be stereo at {} Hz", OggStream::kRate));
    }
    return bytes;
}

}  // namespace engine
