/*
 * Throws a pooled picture of a block into the air and moves it by hand on each frame: gravity
 * bends its path, its scale follows the frames left, and it leaves its parent when they run out.
 */
#include "run/fx/FxBlockGpu.h"

#include <string>

#include "engine/core/Random.h"
#include "framework/GameATF.h"
#include "framework/GpuMain.h"
#include "run/Pictures.h"
#include "run/Pooled.h"
#include "run/block/BlockMapGpu.h"

namespace run {

namespace {

constexpr int kLifeFrames = 210;
constexpr double kSpin = engine::toDegrees(0.3);
constexpr double kGravity = 0.9;
constexpr double kSpread = 5;
constexpr double kLeastLift = 10;

std::string textureOf(int kind) {
    return "img_block_" + std::to_string(kind);
}

}  // namespace

std::shared_ptr<FxBlockGpu> FxBlockGpu::create(double x, double y, int kind, double scale) {
    const auto piece = Pooled<FxBlockGpu>::create();
    piece->setPosition({x, y});
    piece->init(kind, scale);
    const auto* map = BlockMapGpu::getInstance();
    Sprite& layer = map ? *map->spr_front : framework::GpuMain::getInst();
    return layer.addChild(piece);
}

void FxBlockGpu::setUp() {
    touchable = false;
    img = addChild(centredPicture(textureOf(kind), 1.5)).get();
}

void FxBlockGpu::init(int blockKind, double scale) {
    _scale = scale;
    dx = (engine::random() * 2 * kSpread - kSpread) * scale;
    // Up is negative: a random value of 0.5 gives 0.5 * -10 - 10 = -15, before scaling.
    dy = (engine::random() * -kLeastLift - kLeastLift) * scale;
    setScale(scale);
    life = kLifeFrames;
    // A reused piece still carries the texture of its last kind, so a new one is fetched only when
    // the kind changes.
    if (std::exchange(kind, blockKind) != blockKind) {
        img->texture = framework::GameATF::texture(textureOf(kind));
    }
    listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
}

void FxBlockGpu::onEnterframe() {
    rotation += kSpin;
    dy += kGravity;
    x += dx;
    y += dy;
    // With 105 of 210 frames left the piece has half its starting scale. Without the cast the
    // integer division would give 0.
    setScale(static_cast<double>(life) / kLifeFrames * _scale);
    if (--life < 0) removeFromParent();
}

}  // namespace run
