#pragma once

#include <functional>
#include <string_view>

#include "engine/symbol/Clip.h"
#include "progress/CustomData.h"
#include "run/pet/PlayerEvent.h"

namespace run {

class BlockBase;
class BlockMapGpu;
class Item;

/// The player: it runs, jumps, drills, catches and dies. It lives in the map's coordinates, and
/// its speeds are in points a frame. The art faces left, so a negative scaleX faces right.
class PetGpu : public engine::Sprite {
public:
    /// At 0 the first unguarded hit ends the run.
    static constexpr int MAX_HP = 0;

    /// Loads the pet's animations and sends COMPLETE on dispatcher(), the first time only.
    static void loadBundle();
    static engine::EventDispatcher& dispatcher();
    /// Edges that only touch count.
    static bool hitTestRect(const engine::Rect& a, const engine::Rect& b) { return a.touches(b); }
    /// The clip that blinks, looked for in each level's first clip only; may be null.
    static engine::Clip* findEye(const engine::Clip& clip);

    /// From here on it falls and collides.
    void init();
    void initMap(BlockMapGpu& blockMap) { map = &blockMap; }
    // Whether it takes input.
    void start() { isStart = true; }
    void pause() { isStart = false; }

    /// Shows the pet and the drill of customData.
    void updateCustom();
    /// Takes the idle pose.
    void updateStay();

    bool isFree() const { return _isFree; }
    /// Makes it invulnerable for a while.
    void setFree(double ms = 10000);
    void damage(std::string_view kind = {});
    void gameover(std::string_view kind = {});
    void revive();

    /// Keeps the books at each death, and then calls what it is given, once.
    std::function<void(std::function<void()>)> dieAction = [](const auto& done) { done(); };

    int hp = 0;  ///< -1 when dead
    progress::CustomData customData;
    engine::Rect rect;  ///< the hit box
    std::shared_ptr<engine::Clip> mc;
    std::string_view die_type;  ///< "die", "die_fire" or "die_spike"
    double dx = 0;
    double dy = 0;

private:
    enum Side { left = -1, none = 0, right = 1 };

    /// The drill counter while the stick is held against nothing: the next contact hits at once.
    static constexpr unsigned kDrillReady = 9999;

    // Steering.
    void initEvent();
    void onControllerNone();
    void onControllerJump() { jump(); }
    void onControllerMove();
    void move(double amount);
    void face(Side side);
    bool faces(Side side) const { return (scaleX > 0) == (side == left); }
    void jump();
    void endJump();

    // Physics.
    void onEnterframe();
    void sweepFrom(double startX);
    void keepOnScreen();
    void landAt(double groundY);
    void onBlock();
    void collide(BlockBase& cell);
    void smash(BlockBase& cell);
    bool isBuriedBy(const BlockBase& cell) const;
    bool isCrushedBy(const BlockBase& cell) const;
    bool isNearMiddleOf(const BlockBase& cell) const;
    void updateRect() { rect = rect_init.moved(x, y); }

    // Drilling.
    void drill(BlockBase& cell, Side side);
    void setDrillInterval();
    void onDrill();
    void onDrillComplete();

    // Pick-ups.
    void onItem();
    bool take(Item& item);

    // Looks.
    void buildClip();
    bool shows(std::string_view sequence) const { return mc->currentLabel() == sequence; }
    void show(std::string_view sequence);
    void updateWalk();
    void onTimer();
    void findCustom(const engine::Clip& clip) const;
    engine::Clip* drillClip() const;

    BlockMapGpu* map = nullptr;
    engine::Rect rect_init;
    bool isStart = false;
    bool flag_jump = false;
    bool isHit = false;   ///< the drill touched a cell in this frame
    unsigned delay = 10;  ///< frames toward the next drill hit
    /// Closed for a moment after a break, so as not to run into the hole.
    Side drill_course = none;
    bool _isFree = false;
    engine::Handle interval_drill;
    engine::Handle interval_free;
    engine::Handle timer;  ///< the blink of invulnerability
};

}  // namespace run
