#include "run/block/LinkTile.h"

namespace run {

namespace {

using Pieces = BlockResourceManager;

constexpr int kInnerCorner = 4;
/// By quarter.
constexpr engine::Point kPlaces[] = {
    {0, 0}, {0, Pieces::h}, {Pieces::w, Pieces::h}, {Pieces::w, 0}};

}  // namespace

void LinkTile::init(int blockKind) {
    kind = blockKind;
    display();
}

void LinkTile::display(const Joins& joins) {
    show(Pieces::lt, joins.left, joins.up, joins.upLeft);
    show(Pieces::lb, joins.down, joins.left, joins.downLeft);
    show(Pieces::rb, joins.right, joins.down, joins.downRight);
    show(Pieces::rt, joins.up, joins.right, joins.upRight);
}

void LinkTile::show(Pieces::Quarter quarter, bool first, bool second, bool diagonal) {
    const int code = first && second && !diagonal ? kInnerCorner : 2 * first + second;
    const engine::Texture& piece = Pieces::getPiece(kind, quarter, code);
    engine::Image*& image = images_[quarter];
    if (image) {
        image->texture = piece;
        return;
    }
    image = addChild(engine::make<engine::Image>(piece)).get();
    image->setPosition(kPlaces[quarter]);
    // A point of overlap keeps the backdrop from showing between quarters at any scale.
    image->boxWidth += 1;
    image->boxHeight += 1;
}

}  // namespace run
