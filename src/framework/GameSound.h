#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/event/Owner.h"
#include "framework/util/TweenManager.h"

namespace framework {

class SoundMaster;

/// The game's music and effects. It falls silent while the app is in the background.
class GameSound : public engine::Owner {
public:
    struct Asset {
        std::string_view name;
        engine::Audio::Kind kind = engine::Audio::Kind::effect;
    };

    GameSound();
    static GameSound& getInstance();

    /// Every sound that the game plays.
    static std::span<const Asset> assets();
    /// At start-up: loads them all, so that nothing is read while playing. Throws AssetError.
    static void init();

    // Starting a track that is already on does nothing.
    void bgm();
    void bgmStop();
    void bgmHappy();
    void bgmHappySlow();
    void bgmHappyStop();
    void bgmDark();
    /// Fades it out first.
    void bgmDarkStop();
    void fever_bgm();
    void feverStop();

    void attack() { effect("sound_attack"); }
    void knock() { effect("sound_knock"); }
    void hit() { effect("sound_hit"); }
    void hit2() { effect("sound_hit2"); }
    void boom() { effect("sound_boom"); }
    void levelup() { effect("sound_levelup"); }
    void levelup2() { effect("sound_zip5"); }
    void alert() { effect("sound_alert"); }
    void meteor() { effect("sound_meteor"); }
    void meteorHit() { effect("sound_meteor_hit"); }
    void cashreg() { effect("sound_cashreg"); }
    void cannot() { effect("sound_cannot"); }
    void chick() { effect("sound_chick"); }
    void jump() { effect("sound_jump"); }
    void grow() { effect("sound_grow"); }
    void key() { effect("sound_key"); }
    void coin() { effect("sound_coin"); }
    void gem() { effect("sound_gem"); }
    void gem2() { effect("sound_gem2"); }
    void s1() { effect("sound_s1"); }
    void item() { effect("sound_item"); }
    void btn1() { effect("sound_btn1", kButtonVolume); }
    void btn2() { effect("sound_btn2", kButtonVolume); }
    void healing() { effect("sound_healing"); }
    void small() { effect("sound_small"); }
    void box() { effect("sound_box"); }
    void giant() { effect("sound_giant", kGiantVolume); }
    void start() { effect("sound_start"); }
    void canOpen() { effect("soun_canOpen"); }
    /// The magnet is silent.
    void magnet() {}
    /// One of five squeaks.
    void die(double v = 1);

    // Each of these cuts off its own last playing.
    void jumphit(double v = 1);
    void applause();

private:
    using Slot = std::shared_ptr<SoundMaster>;
    static constexpr double kButtonVolume = 0.66;
    static constexpr double kGiantVolume = 2;

    static void effect(std::string_view name, double volume = 1);
    engine::Tween fade(Slot& slot, const engine::Motion& motion);

    Slot bgm_channel;
    Slot bgm_happy_channel;
    Slot bgm_dark_channel;
    Slot fever_channel;
    Slot jumphit_channel;
    Slot applause_channel;
    TweenManager tm;
};

}  // namespace framework
