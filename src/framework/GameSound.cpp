/*
 * Plays the game's music and effects through SoundMaster. Each music track has a slot, and a full
 * slot means that the track is on: loop fills an empty one and empty stops and clears it. Plain
 * effects keep no slot and may overlap, while jumphit and applause use one to cut off their last
 * playing. Fades are tweens that set the volume of whatever their slot holds at that moment.
 */
#include "framework/GameSound.h"

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameData.h"
#include "framework/SoundMaster.h"

namespace framework {
namespace {

using Slot = std::shared_ptr<SoundMaster>;

constexpr auto kMusic = engine::Audio::Kind::music;
// The music tracks have names of their own because both the load list and the bgm methods use
// them.
constexpr GameSound::Asset kRun{"sound_bgm", kMusic};
constexpr GameSound::Asset kHappy{"sound_bgm_happy", kMusic};
constexpr GameSound::Asset kDark{"sound_rock", kMusic};
constexpr GameSound::Asset kFever{"sound_bgm_fever", kMusic};

// clang-format off
constexpr GameSound::Asset kAssets[] = {
    kRun, kHappy, kDark, kFever,
    {"sound_attack"}, {"sound_knock"}, {"sound_hit"}, {"sound_hit2"}, {"sound_boom"},
    {"sound_levelup"}, {"sound_zip5"}, {"sound_alert"}, {"sound_meteor"}, {"sound_meteor_hit"},
    {"sound_cashreg"}, {"sound_cannot"}, {"sound_chick"}, {"sound_jumphit"}, {"sound_jump"},
    {"sound_die1"}, {"sound_die2"}, {"sound_die3"}, {"sound_die4"}, {"sound_die5"},
    {"sound_grow"}, {"sound_key"}, {"sound_coin"}, {"sound_gem"}, {"sound_gem2"},
    {"sound_applause"}, {"sound_s1"}, {"sound_item"}, {"sound_btn1"}, {"sound_btn2"},
    {"sound_healing"}, {"sound_small"}, {"sound_box"}, {"sound_giant"}, {"sound_start"},
    {"soun_canOpen"},
};
// clang-format on

constexpr int kEndlessLoops = 999999;
constexpr double kMusicVolume = 0.5;
constexpr double kFeverVolume = 1;
constexpr double kFadeInSeconds = 1;
constexpr double kFadeOutSeconds = 3;
constexpr int kSqueaks = 5;
constexpr double kSqueakVolume = 1.5;
constexpr double kJumpHitVolume = 0.5;

void loop(Slot& slot, const GameSound::Asset& track, double volume) {
    // A full slot is left alone, so a repeated call neither restarts the track nor changes its
    // volume.
    if (!slot) slot = SoundMaster::play(track.name, kEndlessLoops, volume);
}

void empty(Slot& slot) {
    // The slot is cleared before the sound is stopped, and the local pointer keeps the sound alive
    // until stop returns.
    if (const Slot sound = std::exchange(slot, nullptr)) sound->stop();
}

void replace(Slot& slot, std::string_view name, double volume) {
    // The old sound has to go first, since the assignment below would drop the only pointer kept
    // here for stopping it.
    empty(slot);
    slot = SoundMaster::play(name, 0, volume);
}

}  // namespace

GameSound::GameSound() {
    listen(engine::stage(), engine::Event::DEACTIVATE, [] {
        SoundMaster::volume(0);
        engine::audio().suspend();
    });
    listen(engine::stage(), engine::Event::ACTIVATE, [] {
        engine::audio().resume();
        // The mute option is read again on each return, so a muted game stays silent after coming
        // back.
        SoundMaster::volume(Framework::data().option_mute ? 0 : 1);
    });
}

GameSound& GameSound::getInstance() {
    return engine::shared<GameSound>();
}

std::span<const GameSound::Asset> GameSound::assets() {
    return kAssets;
}

void GameSound::init() {
    for (const Asset& asset : kAssets) engine::audio().load(asset.name, asset.kind);
    // Creates the instance now, so its stage listeners are in place before the first sound.
    getInstance();
}

void GameSound::bgm() {
    loop(bgm_channel, kRun, kMusicVolume);
}

void GameSound::bgmStop() {
    empty(bgm_channel);
}

void GameSound::bgmHappy() {
    loop(bgm_happy_channel, kHappy, kMusicVolume);
}

void GameSound::bgmHappySlow() {
    // loop would leave a playing track alone, but the fade would still pull it down to 0 and up
    // again, hence this check.
    if (bgm_happy_channel) return;
    // Starts silent, so nothing is heard at full volume before the first step of the fade.
    loop(bgm_happy_channel, kHappy, 0);
    fade(bgm_happy_channel, {0, kMusicVolume, engine::seconds(kFadeInSeconds)});
}

void GameSound::bgmHappyStop() {
    empty(bgm_happy_channel);
}

void GameSound::bgmDark() {
    loop(bgm_dark_channel, kDark, kMusicVolume);
}

void GameSound::bgmDarkStop() {
    if (!bgm_dark_channel) return;
    // The track is stopped only once the fade has applied its last value, 0. A cancelled fade does
    // not run this step.
    fade(bgm_dark_channel, {kMusicVolume, 0, engine::seconds(kFadeOutSeconds)}).then([this] {
        empty(bgm_dark_channel);
    });
}

void GameSound::fever_bgm() {
    loop(fever_channel, kFever, kFeverVolume);
}

void GameSound::feverStop() {
    empty(fever_channel);
}

void GameSound::die(double v) {
    // The number is added to 1 because the names start at sound_die1. kSqueaks must match the
    // count of these names in kAssets. With v at 0.5 the volume is 0.75.
    effect("sound_die" + std::to_string(1 + engine::randomBelow(kSqueaks)), kSqueakVolume * v);
}

void GameSound::jumphit(double v) {
    replace(jumphit_channel, "sound_jumphit", kJumpHitVolume * v);
}

void GameSound::applause() {
    replace(applause_channel, "sound_applause", 1);
}

void GameSound::effect(std::string_view name, double volume) {
    // The returned sound is not kept, so an effect cannot be stopped from here once it has
    // started.
    SoundMaster::play(name, 0, volume);
}

engine::Tween GameSound::fade(Slot& slot, const engine::Motion& motion) {
    // The slot is captured by reference and must therefore be a member, not a local. If it is
    // emptied in mid-fade, the remaining steps do nothing.
    return tm.push(tween(motion, [&slot](double volume) {
        if (slot) slot->setVolume(volume);
    }));
}

}  // namespace framework
