/*
 * Checks sound playback on SDL's dummy driver, so no sound card is needed. One test reads the
 * decoder directly; the others load and play named sounds through the device backend or the silent
 * one and ask whether a voice still plays or whether the mixed output holds more than silence. The
 * fixture chooses the driver before a device is opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/NullAudio.h"
#include "framework/GameSound.h"
#include "support/AssetErrors.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using engine::Audio;
using support::failsOver;

class AudioTest : public support::EngineTest {
protected:
    AudioTest() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    /// Waits until the mixer puts out something other than silence.
    static bool sounds() {
        std::atomic<bool> heard = false;
        // The callback runs on the mixer's thread, so the flag is atomic and reaches the
        // captureless lambda through the user pointer.
        Mix_SetPostMix(
            [](void* flag, Uint8* bytes, int size) {
                if (std::count(bytes, bytes + size, 0) < size) {
                    *static_cast<std::atomic<bool>*>(flag) = true;
                }
            },
            &heard);
        const bool result = support::stepUntil([] {}, [&] { return heard.load(); });
        // Unhooked before heard goes out of scope, since the callback holds its address.
        Mix_SetPostMix(nullptr, nullptr);
        return result;
    }
};

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndEndsInSilence) {
    const std::string bytes = engine::readSoundFile("sound_coin", Audio::Kind::effect);
    const auto decode = [&](int loops) {
        engine::OggStream stream(bytes, loops);
        std::string samples;
        // Reading two bytes at a time finds the end without a partly filled buffer to trim.
        for (std::array<char, 2> sample{1, 1};;) {
            stream.read(sample);
            if (stream.hasEnded()) {
                EXPECT_THAT(sample, testing::Each(0));
                return samples;
            }
            samples.append(sample.begin(), sample.end());
        }
    };
    const std::string once = decode(0);
    EXPECT_GT(once.size(), bytes.size());
    // The count is of repeats: 0 plays once and 2 plays three times. A plain comparison keeps a
    // mismatch from printing the whole sample data.
    EXPECT_TRUE(decode(2) == once + once + once);
}

TEST_F(AudioTest, TracksOverlapAndSurviveAFloodOfEffects) {
    Audio& audio = engine::provide(engine::openAudio());
    framework::GameSound::init();
    const auto first = audio.play("sound_bgm", 1, 1);
    const auto second = audio.play("sound_rock", 1, 1);
    std::vector<Audio::Voice> effects;
    for (int i = 0; i < 33; ++i) effects.push_back(audio.play("sound_applause", 999, 0));

    EXPECT_FALSE(audio.isPlaying(effects[0])) << "the oldest gives way";
    // The voice has already given way to the 33rd effect; stopping it again must not silence its
    // successor, so 32 still play.
    audio.stop(effects[0]);
    EXPECT_EQ(std::ranges::count_if(effects, [&](auto v) { return audio.isPlaying(v); }), 32);
    EXPECT_TRUE(audio.isPlaying(first) && audio.isPlaying(second));
    audio.stop(first);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(sounds());
}

TEST_F(AudioTest, TheBackgroundClosesTheDeviceAndMusicComesBack) {
    engine::MixerAudio audio;
    audio.load("sound_bgm", Audio::Kind::music);
    audio.load("sound_coin", Audio::Kind::effect);
    const auto music = audio.play("sound_bgm", 1, 0);
    const auto coin = audio.play("sound_coin", 999, 0);

    audio.suspend();
    audio.load("sound_gem", Audio::Kind::effect);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(audio.play("sound_coin", 0, 1), Audio::Voice::none);
    // The music started at 0. A volume set during the suspension must hold after it, or the next
    // sounds() would hear nothing, as the coin does not come back.
    audio.setVolume(music, 2);

    audio.resume();
    EXPECT_FALSE(audio.isPlaying(coin));
    EXPECT_TRUE(sounds());
    audio.stop(music);
    audio.play("sound_gem", 999, 1);
    EXPECT_TRUE(sounds());
}

TEST_F(AudioTest, WithNoDeviceItIsSilentButKnowsTheSounds) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    Audio& audio = engine::provide(engine::openAudio());
    framework::GameSound::init();
    EXPECT_TRUE(audio.has("sound_coin"));
    EXPECT_FALSE(audio.has("sound_none"));
    EXPECT_EQ(audio.play("sound_bgm", 0, 1), Audio::Voice::none);
}

TEST_F(AudioTest, BothBackendsNameABadFile) {
    const support::TempFolder folder;
    folder.write("sound/mono.ogg", engine::readAsset(engine::soundFile("sound_coin")));
    folder.write("sound/noise.ogg", "OggS and no more");
    folder.write("sound/empty.ogg", "");
    engine::shared<engine::Assets>().folder = folder.path();

    engine::MixerAudio real;
    engine::NullAudio silent;
    for (Audio* audio : std::to_array<Audio*>({&real, &silent})) {
        for (const std::string name : {"absent", "noise", "empty"}) {
            EXPECT_THAT([&] { audio->load(name, Audio::Kind::effect); }, failsOver(name + ".ogg"));
        }
        // The same coin file loads as an effect elsewhere, but as music it is refused for not
        // being stereo.
        EXPECT_THAT([&] { audio->load("mono", Audio::Kind::music); }, failsOver("stereo"));
    }
}

}  // namespace
