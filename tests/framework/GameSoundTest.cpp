/*
 * Plays the game's sounds into a fake speaker and checks what can be heard. GameSound's operations
 * go through SoundMaster to the speaker, whose heard() lists the sounds now playing with their
 * loudness, in the order they were started. The tests cover overlapping, fading over steps, the
 * global volume, silence in the background and a sound fetched over HTTP.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/net/CurlClient.h"
#include "framework/GameSound.h"
#include "framework/SoundMaster.h"
#include "support/DataTest.h"
#include "support/FakeAudio.h"
#include "support/LoopbackServer.h"

namespace {

using framework::GameSound;
using framework::SoundMaster;
using support::FakeAudio;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = FakeAudio::Heard;

class GameSoundTest : public support::DataTest {
protected:
    GameSoundTest() {
        // The fake must be in place before init(), so that the sounds are loaded into it and its
        // names can be compared with what is played.
        engine::provide<engine::Audio>(speaker);
        GameSound::init();
    }

    std::vector<Heard> heard() const { return speaker->heard(); }
    static GameSound& sound() { return framework::Framework::sound(); }

    std::shared_ptr<FakeAudio> speaker = std::make_shared<FakeAudio>();
};

TEST_F(GameSoundTest, ItsOperationsPlayExactlyTheSoundsThatAreLoaded) {
    std::set<std::string, std::less<>> played;
    engine::shared<engine::Trace>().observer = [&](auto, auto name) { played.emplace(name); };
    using S = GameSound;
    for (const auto play :
         {&S::bgm,    &S::bgmHappy,  &S::bgmDark, &S::fever_bgm, &S::attack,   &S::knock,
          &S::hit,    &S::hit2,      &S::boom,    &S::levelup,   &S::levelup2, &S::alert,
          &S::meteor, &S::meteorHit, &S::cashreg, &S::cannot,    &S::chick,    &S::jump,
          &S::grow,   &S::key,       &S::coin,    &S::gem,       &S::gem2,     &S::applause,
          &S::s1,     &S::item,      &S::btn1,    &S::btn2,      &S::healing,  &S::small,
          &S::box,    &S::giant,     &S::start,   &S::canOpen}) {
        (sound().*play)();
    }
    // jumphit takes a strength, so its pointer type does not fit the list above.
    sound().jumphit();
    for (int i = 0; i < 60; ++i) sound().die();
    // Equality works both ways: it fails for a loaded sound that nothing plays and for a played
    // name that was not loaded.
    EXPECT_EQ(played, speaker->names);
    // The list has 34 operations; with one jumphit and sixty calls of die that makes 95, one start
    // per call.
    EXPECT_EQ(speaker->started, 95U);
}

TEST_F(GameSoundTest, MusicPlaysOnceAndSomeEffectsCutThemselvesOff) {
    for (const double strength : {1.0, 0.5}) {
        sound().bgm();
        sound().jumphit(strength);
        sound().btn1();
    }
    // The second bgm changes nothing, the second jumphit replaces the first at 0.5 × 0.5 = 0.25,
    // and the two btn1 overlap.
    EXPECT_THAT(heard(), ElementsAre(Heard("sound_bgm", 0.5), Heard("sound_btn1", 0.66),
                                     Heard("sound_jumphit", 0.25), Heard("sound_btn1", 0.66)));
    sound().bgmStop();
    EXPECT_EQ(heard().size(), 3U);
}

TEST_F(GameSoundTest, TracksFadeInAndOut) {
    // Stopping a track that is not playing has to be harmless.
    sound().bgmDarkStop();
    sound().bgmDark();
    sound().bgmHappySlow();
    step(30);
    EXPECT_THAT(heard(), ElementsAre(Heard("sound_rock", 0.5), Heard("sound_bgm_happy", 0.25)));

    sound().bgmHappyStop();
    sound().bgmDarkStop();
    step(90);
    sound().bgmDark();
    // After 90 steps of fading out, rock is at half its 0.5. Calling bgmDark during the fade
    // neither restarts nor rescues it; once the fade has ended, the same call starts it again at
    // full loudness.
    EXPECT_THAT(heard(), ElementsAre(Heard("sound_rock", 0.25)));
    step(90);
    EXPECT_THAT(heard(), IsEmpty());
    sound().bgmDark();
    EXPECT_THAT(heard(), ElementsAre(Heard("sound_rock", 0.5)));
}

TEST_F(GameSoundTest, TheGlobalVolumeIsClampedAndScalesWhatPlays) {
    sound().giant();
    // The giant's own loudness is 2, so 0.25 gives 0.5. Values of 1.4 and -0.2 are clamped to 1
    // and 0.
    for (const auto& [set, loudness] : {std::pair{0.25, 0.5}, {1.4, 2}, {-0.2, 0}}) {
        SoundMaster::volume(set);
        EXPECT_THAT(heard(), ElementsAre(Heard("sound_giant", loudness)));
    }
    sound().bgm();
    EXPECT_EQ(heard().back(), Heard("sound_bgm", 0));
}

TEST_F(GameSoundTest, TheBackgroundIsSilentAndMuteOutlastsIt) {
    // The muted pass leaves the volume at 0, so the 1 after the second return must come from the
    // option and not from a remembered volume.
    for (const bool mute : {true, false}) {
        data().option_mute = mute;
        engine::stage().deactivate();
        EXPECT_EQ(SoundMaster::volume(), 0);
        EXPECT_TRUE(speaker->suspended);
        engine::stage().activate();
        EXPECT_EQ(SoundMaster::volume(), mute ? 0 : 1);
        EXPECT_FALSE(speaker->suspended);
    }
}

TEST_F(GameSoundTest, AnExternalSoundPlaysOnceItHasArrived) {
    support::LoopbackServer server;
    server.answer("/jingle.mp3", "notes");
    engine::provide<engine::HttpClient>(std::make_shared<engine::CurlClient>());
    SoundMaster::initExternalMP3("jingle", server.address() + "/jingle.mp3");
    EXPECT_EQ(SoundMaster::play("jingle"), nullptr);
    // play() gives null until the download is in, so it is tried again after further steps.
    EXPECT_TRUE(support::stepUntil([&] { step(); }, [] { return !!SoundMaster::play("jingle"); }));
}

}  // namespace
