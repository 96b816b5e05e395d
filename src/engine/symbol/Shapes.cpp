/*
 * Builds the shape for a picture, quad or text node and gives it its size and anchor; placement is
 * left to the caller.
 */
#include "engine/symbol/Shapes.h"

#include "engine/display/Picture.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

std::shared_ptr<TextField> makeText(const Definition& definition, Detail detail) {
    auto field = std::make_shared<TextField>(0, 0, definition.textStyle, detail);
    field->padding = definition.padding;
    field->inputLength = static_cast<std::size_t>(definition.inputLength);
    // A leading '@' marks a key, which is passed on without the sign.
    if (definition.text.starts_with('@')) {
        field->setKey(definition.text.substr(1));
    } else {
        field->setText(definition.text);
    }
    return field;
}

}  // namespace

std::shared_ptr<Shape> makeShape(const Definition& definition, Detail detail) {
    std::shared_ptr<Shape> shape;
    if (definition.kind == Definition::Kind::picture) {
        shape = std::make_shared<Picture>(definition.drawing, detail);
    } else if (definition.kind == Definition::Kind::quad) {
        // Stays 0 by 0 unless a size below or a width and height track gives it one.
        shape = std::make_shared<Quad>(0, 0, definition.color);
    } else {
        // Any other kind ends up here, so clips and instances must be kept out by the caller.
        shape = makeText(definition, detail);
    }
    if (definition.size) {
        shape->boxWidth = definition.size->x;
        shape->boxHeight = definition.size->y;
        shape->centre();
    }
    // Follows centre(), so that an anchor in the definition wins.
    shape->anchor = definition.anchor.value_or(shape->anchor);
    return shape;
}

}  // namespace engine
