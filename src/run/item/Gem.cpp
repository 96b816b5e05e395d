/*
 * Settles a gem against the cells and draws it. The base class moves it and renews its hit box,
 * then collide() tests that box against the cells, and touch() pushes the gem out, stops it or
 * removes it. The standing flag set there decides how paint() draws it.
 */
#include "run/item/Gem.h"

#include "run/Contact.h"
#include "run/Pictures.h"
#include "run/block/BlockBase.h"

namespace run {

namespace {
constexpr double kSpin = 5;
}

void Gem::setUp() {
    image_ = addChild(centredPicture("img_gem")).get();
    setScale(1.3);
}

void Gem::init() {
    Item::init();
    standing_ = false;
}

// At rest it is drawn upright on the foot of its hit box, which hangs well below a tilted picture.
void Gem::paint(engine::Canvas& canvas, const engine::Paint& paint) const {
    if (!standing_) return Item::paint(canvas, paint);
    const engine::Point foot =
        matrix().inverse().apply(engine::Point{rect->centre().x, rect->bottom()});
    const double height = image_->getBounds(image_).height;
    engine::Paint upright = paint;
    upright.matrix = paint.matrix * engine::Matrix{.tx = foot.x / 2, .ty = foot.y - height / 2};
    image_->paint(canvas, upright);
}

void Gem::collide() {
    standing_ = leaning_ = false;
    BlockBase::list().forEach([this](const BlockBase& cell) {
        if (rect->touches(cell.getRect())) touch(cell);
        return onStage();
    });
    // Only a gem in free flight turns; one at rest or leaning on a side keeps its angle.
    if (!standing_ && !leaning_) image_->rotation += kSpin;
}

void Gem::touch(const BlockBase& cell) {
    const engine::Rect box = cell.getRect();
    const engine::Point before = position();
    const Contact contact(box, *rect);
    if (contact.isUnder()) {
        // Centres 30 points apart give 900, which crushes it; 32 give 1024, which does not.
        if (contact.squaredDistance() < kCrushSquaredDistance) remove();
    } else if (contact.isOnTop() && dy > 0) {
        // Only a falling gem lands, so a cell's top does not stop one that is still popping up.
        y += pushOnTop(box, *rect);
        dy = 0;
        standing_ = true;
    } else if (contact.isRight() || contact.isLeft()) {
        x += contact.isRight() ? pushRight(box, *rect) : pushLeft(box, *rect);
        dx = 0;
        leaning_ = true;
    }
    moveRectFrom(before);
}

}  // namespace run
