#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/event/Owner.h"
#include "progress/BuffManager.h"
#include "progress/Wrap.h"

namespace progress {

/// A buff reads the table of the last BuffManager::init.
template <int Id>
struct Buff {
    static constexpr int kId = Id;  ///< "buff_" and this is the key of its description
    static int stacks() { return BuffManager::isBuff(Id); }
    static bool active() { return stacks() > 0; }
};

template <int Id>
struct TenthMore : Buff<Id> {
    /// Without an argument, the factor itself.
    static double func(double amount = 1) { return Buff<Id>::active() ? amount * 1.1 : amount; }
};
using GoldPercent = TenthMore<8>;
using GemPercent = TenthMore<12>;
using GiantTime = TenthMore<16>;
using GoldDoubleTime = TenthMore<18>;
using DrillTime = TenthMore<19>;
using MagnetTime = TenthMore<20>;

template <int Id, int ItemType, int DelayMs>
struct StartDrop : Buff<Id> {
    /// Asks for the pick-up, by its item type, after the delay: unless `run` has ended by then.
    static void func(engine::Owner& run, std::function<void(int)> createItem) {
        if (!Buff<Id>::active()) return;
        run.after(DelayMs, [drop = std::move(createItem)] { drop(ItemType); });
    }
};
using StartGiant = StartDrop<2, 3, 200>;
using StartMagnet = StartDrop<5, 1, 400>;
using StartDouble = StartDrop<3, 4, 600>;
using StartBall = StartDrop<4, 6, 800>;

/// Absorbs one hit a run, of its own kind of damage.
template <int Id, const std::string_view& Damage>
class Guard : public Buff<Id> {
public:
    static void init() { engine::shared<Charge>().left = Buff<Id>::active(); }
    static bool func(std::string_view damage) {
        return damage == Damage && std::exchange(engine::shared<Charge>().left, false);
    }

private:
    struct Charge {
        bool left = false;
    };
};
inline constexpr std::string_view kBlockDamage = "block";
inline constexpr std::string_view kSpikeDamage = "spike";
inline constexpr std::string_view kFireDamage = "fire";
using BlockGuard = Guard<6, kBlockDamage>;
using SpikeGuard = Guard<14, kSpikeDamage>;
using MeteorGuard = Guard<15, kFireDamage>;

class DoubleJump : public Buff<1> {
public:
    /// Jumps made since the last landing.
    static int count() { return engine::shared<Jumps>().count; }
    static bool checkDoubleJump() { return active() && count() <= 1; }
    static void useJump() {
        if (active()) ++engine::shared<Jumps>().count;
    }
    static void endJump() { engine::shared<Jumps>().count = 0; }

private:
    struct Jumps {
        int count = 0;
    };
};

struct PetSpeed : Buff<7> {
    static double func() { return 1 + 0.1 * stacks(); }
};

struct CanTime : Buff<13> {
    static double func(double ms) { return ms * (1 - 0.1 * stacks()); }
};

struct BallCount : Buff<17> {
    static unsigned func(unsigned hits) { return active() ? toUint32(hits * 1.5) : hits; }
};

struct BonusGold {
    /// The order of the sum decides how the bonus rounds.
    static double share() {
        return 0.01 * Buff<BuffManager::kDrillShareId>::stacks() + 0.05 * Buff<10>::stacks() +
               0.1 * Buff<11>::stacks();
    }
    static bool active() { return share() > 0; }
    static int func(int gold) { return toInt32(gold * share()); }
};

}  // namespace progress
