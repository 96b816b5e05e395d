/*
 * Draws a block as four quarter images, each chosen from the two sides and the diagonal that meet
 * at its corner. The images are made on the first display and afterwards only change texture, so a
 * tile can be given another kind.
 */
#include "run/block/LinkTile.h"

namespace run {

namespace {

using Pieces = BlockResourceManager;

constexpr int kInnerCorner = 4;
/// By quarter.
constexpr engine::Point kPlaces[] = {
    {0, 0}, {0, Pieces::h}, {Pieces::w, Pieces::h}, {Pieces::w, 0}};

// No join gives 0, second alone 1, first alone 2, both 3, and both without the diagonal 4.
int joinCode(bool first, bool second, bool diagonal) {
    return first && second && !diagonal ? kInnerCorner : 2 * first + second;
}

}  // namespace

void LinkTile::init(int blockKind) {
    kind = blockKind;
    display();
}

void LinkTile::display(const Joins& joins) {
    // The first side runs left, down, right, up round the quarters, and this order must match
    // posTypeToIndex: a top left quarter joined only upwards has code 1 and takes piece 8.
    show(image_lt, Pieces::lt, joinCode(joins.left, joins.up, joins.upLeft));
    show(image_lb, Pieces::lb, joinCode(joins.down, joins.left, joins.downLeft));
    show(image_rb, Pieces::rb, joinCode(joins.right, joins.down, joins.downRight));
    show(image_rt, Pieces::rt, joinCode(joins.up, joins.right, joins.upRight));
}

void LinkTile::show(engine::Image*& image, Pieces::Quarter quarter, int code) {
    const engine::Texture& piece = Pieces::getPiece(kind, quarter, code);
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
