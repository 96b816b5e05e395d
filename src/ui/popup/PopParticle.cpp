/*
 * Rains up to max_count pieces, one step a frame. A frame may add a piece, and then moves those in
 * ar_mc, dropping a piece once it has shrunk to less than a point wide. Leaving the stage clears
 * both the children and the list.
 */
#include "ui/popup/PopParticle.h"

#include "engine/core/Random.h"
#include "engine/symbol/Library.h"
#include "framework/StageData.h"

namespace ui {
namespace {

constexpr int kFramesPerPiece = 5;  // on average
constexpr double kSlowestFall = 1;
constexpr double kFallSpread = 2;
constexpr double kBurstSpeed = 5;
constexpr double kSpin = 2;
constexpr double kShrink = 0.003;

}  // namespace

void PopParticle::setUp() {
    touchable = false;
    listen(*this, engine::Event::ENTER_FRAME, [this] {
        if (count_ < max_count && engine::randomBelow(kFramesPerPiece) == 0) addPiece();
        movePieces();
    });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] {
        removeChildren();
        ar_mc.clear();
    });
}

void PopParticle::addPiece() {
    ++count_;
    const auto clip = addChild(engine::instantiate("Res_mc_particle"));
    clip->gotoAndStop(1 + engine::randomBelow(clip->totalFrames()));
    const double speed = engine::random() * kFallSpread + kSlowestFall;
    const double r = engine::random() < 0.5 ? kSpin : -kSpin;
    clip->x = engine::random() * framework::StageData::stageWidth;
    ar_mc.push_back({clip, speed, r});
}

void PopParticle::movePieces() {
    // count_ never exceeds max_count, so the unsigned difference can't wrap. The extra speed fades
    // as pieces are made: 2.5 at 30 of 60, and 0 at 60.
    const double extra = static_cast<double>(max_count - count_) / max_count * kBurstSpeed;
    for (const auto& [clip, speed, r] : ar_mc) {
        clip->y += speed + extra;
        clip->rotation += r;
        clip->setScale(clip->scaleX - kShrink);
        if (clip->width() < 1) clip->removeFromParent();
    }
    // Erased after the loop, since erasing inside it would invalidate its iterator.
    std::erase_if(ar_mc, [](const Piece& piece) { return !piece.clip->parent(); });
}

}  // namespace ui
