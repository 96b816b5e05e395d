/*
 * Leads the pet from a hit to its outcome, and back to life. Each hit on a living pet makes it
 * bounce first; then invulnerability may end the matter, then a guard may absorb the hit, and only
 * then does it cost hp. Surviving, by guard or by hp, starts a spell of invulnerability, shown by
 * blinking.
 */
#include <string>

#include "run/RunState.h"
#include "run/fx/FxGuard.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kHitBounce = -20;
constexpr double kReviveBounce = -35;
constexpr double kFreeAfterHitMs = 5000;
constexpr double kBlinkMs = 100;
constexpr double kBlinkBrightness = 0.2;
constexpr double kDeathCryMs = 150;

template <class Guard>
bool guards(std::string_view kind) {
    if (!Guard::func(kind)) return false;
    FxGuard::create("buff_" + std::to_string(Guard::kId));
    return true;
}

bool isAbsorbed(std::string_view kind) {
    using namespace progress;
    // The first guard to accept ends the search, so one hit shows one effect at most.
    return guards<MeteorGuard>(kind) || guards<SpikeGuard>(kind) || guards<BlockGuard>(kind);
}

}  // namespace

// Even an invulnerable pet bounces, which is what gets it off the spikes.
void PetGpu::damage(std::string_view kind) {
    if (hp < 0) return;
    y -= rect_init.height;
    // Moved by hand, so that the hit box goes along with y before the next update.
    rect.y -= rect_init.height;
    dy = kHitBounce;
    sound().attack();
    if (_isFree) return;

    if (isAbsorbed(kind)) {
        setFree(kFreeAfterHitMs);
        return;
    }
    if (hp > 0) {
        setFree(kFreeAfterHitMs);
    } else {
        gameover(kind);
    }
    // From 1 it falls to 0 and the run goes on; from 0 it falls to -1, which is dead.
    --hp;
    dispatchEvent(PlayerEvent::DAMAGE);
}

void PetGpu::setFree(double ms) {
    _isFree = true;
    if (!timer.active()) timer = every(kBlinkMs, [this] { onTimer(); });
    // The latest call alone sets the end, while a blink already running is not restarted.
    interval_free.cancel();
    interval_free = after(ms, [this] {
        timer.cancel();
        _isFree = false;
        filter.reset();
    });
}

void PetGpu::onTimer() {
    if (filter) {
        filter.reset();
    } else {
        filter = engine::ColorMatrix::brightness(kBlinkBrightness);
    }
}

void PetGpu::gameover(std::string_view kind) {
    pause();
    const bool burnt = kind == PlayerEvent::kFire;
    mc->playSequence(burnt ? "die_fire" : "die", false);
    die_type = burnt ? "die_fire" : kind == PlayerEvent::kSpike ? "die_spike" : "die";
    after(kDeathCryMs, [] { sound().die(); });
    // The answer may come after the pet is gone, so it is held weakly.
    dieAction([weak = weakOf(*this)] {
        if (const auto self = weak.lock()) self->dispatchEvent(PlayerEvent::GAMEOVER);
    });
}

void PetGpu::revive() {
    hp = 0;
    show("none_stay");
    setFree();
    flag_jump = true;
    dy = kReviveBounce;
    start();
    sound().chick();
    sound().grow();
}

}  // namespace run
