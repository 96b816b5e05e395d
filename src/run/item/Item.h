#pragma once

#include <optional>

#include "engine/display/Sprite.h"
#include "run/LiveList.h"

namespace run {

/// A pick-up: it pops up, drifts and falls.
class Item : public engine::Sprite {
public:
    static constexpr int COIN = 0;
    static constexpr int MAGNET = 1;
    static constexpr int POWERUP = 2;
    static constexpr int GIANT = 3;
    static constexpr int DOUBLE = 4;
    static constexpr int GEM = 5;
    static constexpr int BALL = 6;

    static LiveList<Item>& list();
    /// For the caller to place and add to the map; null for an unknown type.
    static std::shared_ptr<Item> createItem(int itemType = COIN);
    /// The type that a box or a new stage gives. The first runs bring in one at a time.
    static int getRandomItem();
    static int getStartRandomItem();
    static void removeAll();

    /// Begins a life.
    virtual void init();
    void remove() { removeFromParent(); }

    const int type;
    double dx = 0;
    double dy = 0;
    double gravity = 0;
    std::optional<engine::Rect> rect;  ///< what can be touched; none before its first move

protected:
    /// The hit box reaches this share of the picture's size beyond its right and bottom edges.
    static constexpr double kHitOverhang = 0.125;
    /// Under a cell and nearer than the root of this to its centre, an item is crushed.
    static constexpr double kCrushSquaredDistance = 1000;

    explicit Item(int itemType) : type(itemType) {}

    /// Keeps it within the sides of the stage, given its bounds.
    virtual void keepInside(const engine::Rect& box);
    /// Its own rules, after each move.
    virtual void collide() {}
    /// Brings the hit box along after the item was pushed away from `before`.
    void moveRectFrom(engine::Point before);

private:
    void onEnterframe();
};

}  // namespace run
