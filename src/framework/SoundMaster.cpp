/*
 * Plays named sounds and keeps their loudness in step with one global volume. Mix is the shared
 * state: the sounds already looked up, the voices started by play(), and the global volume. play()
 * scales a sound's own volume as it starts, and a later change of the global one goes through the
 * playing list, so it also reaches voices whose caller kept no pointer.
 */
#include "framework/SoundMaster.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "framework/LinkageManager.h"

namespace framework {
namespace {

constexpr std::size_t kLargestDownload = 8 << 20;

struct Mix {
    double volume = 1;
    engine::EventDispatcher dispatcher;
    std::map<std::string, std::shared_ptr<engine::Sound>, std::less<>> sounds;
    std::vector<std::shared_ptr<SoundMaster>> playing;
};

Mix& mix() {
    return engine::shared<Mix>();
}

const engine::Sound* findSound(std::string_view name) {
    auto& sounds = mix().sounds;
    if (const auto found = sounds.find(name); found != sounds.end()) return found->second.get();
    const auto sound = LinkageManager::getSound(name);
    // Only hits are stored, so a name that is missing now can be found once its download has been
    // added.
    return sound ? sounds.emplace(name, sound).first->second.get() : nullptr;
}

}  // namespace

std::shared_ptr<SoundMaster> SoundMaster::play(std::string_view name, int loops, double ownVolume) {
    const engine::Sound* sound = findSound(name);
    if (!sound) return nullptr;
    engine::trace(engine::Trace::Channel::sound, name);

    auto& playing = mix().playing;
    // Finished voices are dropped here and nowhere else, so the list shrinks only when another
    // sound starts.
    std::erase_if(playing,
                  [](const auto& old) { return !engine::audio().isPlaying(old->channel_); });
    return playing.emplace_back(
        std::make_shared<SoundMaster>(sound->play(loops, ownVolume * volume()), ownVolume));
}

void SoundMaster::initExternalMP3(const std::string& name, const std::string& address) {
    engine::http().send(engine::appOwner(), {.url = address, .maxBytes = kLargestDownload},
                        [name](const engine::HttpReply& reply) {
                            if (reply.ok) engine::audio().add(name, reply.body);
                        });
}

double SoundMaster::volume() {
    return mix().volume;
}

void SoundMaster::volume(double global) {
    mix().volume = std::clamp(global, 0.0, 1.0);
    // volume_ stays unscaled, so repeated changes do not add up: own 0.5 at global 0.4 is heard at
    // 0.2.
    for (const auto& sound : mix().playing) sound->setVolume(sound->volume_);
    dispatcher().dispatchEvent(engine::Event::CHANGE);
}

engine::EventDispatcher& SoundMaster::dispatcher() {
    return mix().dispatcher;
}

void SoundMaster::setVolume(double ownVolume) {
    volume_ = ownVolume;
    engine::audio().setVolume(channel_, ownVolume * volume());
}

void SoundMaster::stop() {
    engine::audio().stop(channel_);
}

}  // namespace framework
