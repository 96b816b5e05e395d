/*
 * Fits a drawing to a box and limits touches to what the drawing covers.
 */
#include "engine/display/Picture.h"

#include "engine/image/Drawing.h"

namespace engine {

Picture::Picture(std::shared_ptr<const Drawing> drawing, Detail detail)
    : Shape(drawing->area().width, drawing->area().height),
      drawing_(std::move(drawing)),
      detail_(detail) {
    // Puts the drawing's own origin on the object's: with x = -10 and width 40 the anchor is 0.25,
    // and the box starts at -10 again.
    anchor = {-drawing_->area().x / boxWidth, -drawing_->area().y / boxHeight};
}

void Picture::paint(Canvas& canvas, const Paint& paint) const {
    if (!box().empty()) canvas.drawing(paint, box(), *drawing_, detail_);
}

const DisplayObject* Picture::contentAt(Point local, bool /*forTouch*/) const {
    const Rect own = box();
    if (!own.contains(local)) return nullptr;
    // Slices stretch unevenly, so the linear mapping below would not fit them.
    if (drawing_->slices()) return this;
    const Rect& area = drawing_->area();
    const Point inDrawing{area.x + (local.x - own.x) / own.width * area.width,
                          area.y + (local.y - own.y) / own.height * area.height};
    return drawing_->covers(inDrawing) ? this : nullptr;
}

}  // namespace engine
