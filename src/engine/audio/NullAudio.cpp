/*
 * Keeps just the names of sounds, after putting loaded files through the same checks as the mixer.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/OggStream.h"

namespace engine {

void NullAudio::load(std::string_view name, Kind kind) {
    readSoundFile(name, kind);
    names_.emplace(name);
}

bool NullAudio::add(std::string_view name, std::string_view bytes) {
    if (bytes.empty()) return false;
    names_.emplace(name);
    return true;
}

bool NullAudio::has(std::string_view name) const {
    // With an error code, exists() answers false on a file system error and does not throw.
    std::error_code ignored;
    return names_.contains(name) || std::filesystem::exists(soundFile(name), ignored);
}

}  // namespace engine
