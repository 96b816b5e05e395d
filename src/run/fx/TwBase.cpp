/*
 * Sends a sprite from a place on the map to the gold counter's icon in half a second, then removes
 * it. The two axes have separate tweens, and only y gets a random easing.
 */
#include "run/fx/TwBase.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/symbol/Clip.h"
#include "framework/Framework.h"
#include "run/block/BlockMapGpu.h"

namespace run {

namespace {

namespace ease = engine::ease;

/// Each bends the path its own way, so that a stream of flights fans out.
constexpr std::array<engine::Easing, 3> kCurves{ease::regularOut, ease::linear, ease::regularIn};

}  // namespace

void TwBase::launch(engine::Point from) {
    const BlockMapGpu& map = *BlockMapGpu::getInstance();
    setPosition(from);
    setScale(1.3);
    map.spr_front->addChild(sharedOf(*this));
    if (const auto* icon = framework::Framework::root().find("icon_coin")) {
        // The icon's place is on the root, the sprite's on the map, so the scroll is taken off:
        // 300 with the map at -200 becomes 500.
        tw(icon->position() - map.position());
    }
}

void TwBase::tw(engine::Point to) {
    const engine::Duration flight = engine::seconds(0.5);
    tween(*this, &DisplayObject::x, {x, to.x, flight});
    tween(*this, &DisplayObject::y, {y, to.y, flight, engine::randomOf(kCurves)}).then([this] {
        removeFromParent();
    });
}

}  // namespace run
