/*
 * Plays effects and music through SDL_mixer channels, the first four kept for music and the rest
 * for effects. Loading fills one of two maps: decoded chunks for effects, and the file's own bytes
 * for music, which each playing decodes through its own OggStream. A playing is known by its voice
 * number, looked up in the channel table, so a voice whose channel was taken over is simply not
 * found. The table outlives a closed device, which lets music go on after resume().
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms
constexpr int kNoFormatChanges = 0;
constexpr int kForever = -1;

// Rounds onto the mixer's scale: with its maximum of 128, 0.5 gives 64 and 1.7 gives 128. NaN
// fails the comparison and so gives 0.
int toMixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

/// Runs on the audio thread.
void fillFromStream(int /*channel*/, void* samples, int size, void* stream) {
    static_cast<OggStream*>(stream)->read(
        {static_cast<char*>(samples), static_cast<std::size_t>(size)});
}

}  // namespace

MixerAudio::MixerAudio() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No channel has a stream yet, so resume() attaches nothing here and can run before silence_
    // is made.
    resume();
    if (!open_) return;
    // The chunk points into zeros_ without copying, so zeros_ must live at least as long as
    // silence_.
    silence_ = {Mix_QuickLoad_RAW(zeros_.data(), static_cast<Uint32>(zeros_.size())),
                Mix_FreeChunk};
}

MixerAudio::~MixerAudio() {
    // The device closes first, so the audio thread no longer uses any chunk or stream when they
    // are freed. The chunks go before Mix_Quit().
    suspend();
    effects_.clear();
    silence_.reset();
    if (!started_) return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::load(std::string_view name, Kind kind) {
    if (has(name)) return;
    std::string bytes = readSoundFile(name, kind);
    if (kind == Kind::music) {
        // Streams read these bytes in place. The nodes of a map do not move, so loading more music
        // does not disturb a track that is playing.
        music_.emplace(name, std::move(bytes));
    } else if (!add(name, bytes)) {
        throw AssetError(soundFile(name), Mix_GetError());
    }
}

bool MixerAudio::add(std::string_view name, std::string_view bytes) {
    const bool wasOpen = open_;
    resume();  // the mixer decodes only for an open device
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!wasOpen) suspend();
    // An effect that already has this name is replaced, and freeing its chunk stops any channel
    // still playing it.
    if (chunk) effects_[std::string(name)] = {chunk, Mix_FreeChunk};
    return chunk != nullptr;
}

bool MixerAudio::has(std::string_view name) const {
    return effects_.contains(name) || music_.contains(name);
}

Audio::Voice MixerAudio::play(std::string_view name, int loops, double volume) {
    if (const auto effect = effects_.find(name); effect != effects_.end()) {
        // With the device closed an effect is dropped, while music below still gets its channel
        // and stream and starts at resume().
        if (!open_) return Voice::none;
        const int channel = claim(kMusicChannels, kChannels, volume);
        Mix_PlayChannel(channel, effect->second.get(), loops);
        return channels_[channel].voice;
    }
    const auto track = music_.find(name);
    if (track == music_.end()) return Voice::none;
    const int channel = claim(0, kMusicChannels, volume);
    channels_[channel].stream = std::make_unique<OggStream>(track->second, loops);
    if (open_) attachStream(channel);
    return channels_[channel].voice;
}

bool MixerAudio::isPlaying(Voice voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && isBusy(channel);
}

void MixerAudio::setVolume(Voice voice, double volume) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    // Kept even while the device is closed; attachStream() applies it when the device opens again.
    channels_[channel].volume = toMixerVolume(volume);
    if (open_) Mix_Volume(channel, channels_[channel].volume);
}

void MixerAudio::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel >= 0) release(channel);
}

void MixerAudio::suspend() {
    // Closing ends all mixer channels, but the streams stay in the table at the place they had
    // reached.
    if (std::exchange(open_, false)) Mix_CloseAudio();
}

void MixerAudio::resume() {
    if (open_ || !started_) return;
    open_ = Mix_OpenAudioDevice(OggStream::kRate, AUDIO_S16SYS, OggStream::kChannels, kBufferFrames,
                                nullptr, kNoFormatChanges) == 0;
    if (!open_) return;
    // Opening the device gives the mixer its own default number of channels, so this must come
    // before anything is attached.
    Mix_AllocateChannels(kChannels);
    for (int channel = 0; channel < kMusicChannels; ++channel) {
        if (channels_[channel].stream) attachStream(channel);
    }
}

int MixerAudio::channelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    // Free channels hold Voice::none too, so without the first test that value would match one of
    // them.
    if (voice == Voice::none || found == channels_.end()) return -1;
    return static_cast<int>(found - channels_.begin());
}

bool MixerAudio::isBusy(int channel) const {
    // A music channel loops silence without end, so the mixer would call it playing for ever; only
    // its stream knows when the track is over.
    if (const auto& stream = channels_[channel].stream) return !stream->hasEnded();
    return open_ && Mix_Playing(channel) != 0;
}

// Voices are numbered upwards, so the smallest is the oldest. If four busy channels hold 7, 5, 9
// and 6, the second is taken; an idle channel ends the search at once.
int MixerAudio::claim(int first, int last, double volume) {
    int chosen = first;
    for (int channel = first; channel < last; ++channel) {
        const bool idle = !isBusy(channel);
        if (idle || channels_[channel].voice < channels_[chosen].voice) chosen = channel;
        if (idle) break;
    }
    release(chosen);
    channels_[chosen].voice = Voice{++voices_};
    // The voice must be stored first, because setVolume() finds the channel by it.
    setVolume(channels_[chosen].voice, volume);
    return chosen;
}

// Halting waits for the audio thread and unhooks the stream, which is then safe to free.
void MixerAudio::release(int channel) {
    if (open_) Mix_HaltChannel(channel);
    channels_[channel] = {};
}

void MixerAudio::attachStream(int channel) {
    Mix_Volume(channel, channels_[channel].volume);
    // The mixer drops a channel's effects when its playing ends; the endless loop keeps the stream
    // hooked in until the channel is halted.
    Mix_PlayChannel(channel, silence_.get(), kForever);
    Mix_RegisterEffect(channel, fillFromStream, nullptr, channels_[channel].stream.get());
}

}  // namespace engine
